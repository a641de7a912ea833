#include "foundation/date/MVDate.h"

#include "engine/core/Clock.h"
#include "foundation/coding/MVCoder.h"
#include "foundation/util/Saturate.h"

namespace morvek {
namespace {

/// The moment that the local clock shows `fields`, whether or not summer time holds then. In the hour
/// that comes twice, the fields' own flag decides.
std::time_t momentOf(const std::tm& fields) {
    std::tm kept = fields;
    const std::time_t moment = std::mktime(&kept);
    if (kept.tm_isdst == fields.tm_isdst) return moment;

    std::tm open = fields;
    open.tm_isdst = -1;
    return std::mktime(&open);
}

}  // namespace

MVDate* MVDate::createWithSinceDate(const MVDate* date, double seconds) {
    return createWithSecondsSince1970((date ? date->seconds_ : engine::Clock::current().now()) + seconds);
}

double MVDate::nextMidnight() const {
    // In one step: the way there, field by field, could lead through an hour that the clocks skip.
    std::tm fields = loadTimestruct();
    ++fields.tm_mday;
    fields.tm_hour = fields.tm_min = fields.tm_sec = 0;
    return static_cast<double>(momentOf(fields));
}

const std::tm& MVDate::loadTimestruct() const {
    if (!fields_) {
        const auto moment = saturate<std::time_t>(seconds_);
        if (!localtime_r(&moment, &fields_.emplace())) fields_.emplace();
    }
    return *fields_;
}

void MVDate::encodeWithCoder(MVCoder* coder) {
    if (coder) coder->encodeDoubleForKey(seconds_, "seconds");
}

void MVDate::initWithCoder(MVCoder* coder) {
    if (coder) moveTo(coder->decodeDoubleForKey("seconds", seconds_));
}

void MVDate::moveTo(double seconds) {
    seconds_ = seconds;
    fields_.reset();
}

void MVDate::setField(int std::tm::*field, int value) {
    std::tm fields = loadTimestruct();
    fields.*field = value;
    if (const std::time_t moment = momentOf(fields); moment != -1) moveTo(static_cast<double>(moment));
}

}  // namespace morvek
