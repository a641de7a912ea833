/*
 * Draws a line through `points` in dashes that can crawl along it. startAnimation sets a timer
 * that calls update, which moves `phase`, the shift of the pattern as a percentage of one dash and
 * gap. draw turns that into a length and lays out the dashes from there, so a growing phase moves
 * them towards the first point.
 */
#include "ui/kit/extra/MVDashLine.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr const char* kCrawlTimer = "crawl";

/// No screen could tell more dashes than this apart on one segment, so it is drawn solid.
constexpr double kMostDashes = 10000;

}  // namespace

bool MVDashLine::init(float pixels, float dash, float gap, float percentPerSecond) {
    lineWidth = pixels;
    length = dash;
    stipple = gap;
    speed = percentPerSecond;
    return true;
}

bool MVDashLine::init(Vec2 from, Vec2 to, float pixels, float dash, float gap, float percentPerSecond) {
    points = {from, to};
    return init(pixels, dash, gap, percentPerSecond);
}

void MVDashLine::startAnimation() {
    schedule(kCrawlTimer, 0, [this](float dt) { update(dt); });
}

void MVDashLine::stopAnimation() { unschedule(kCrawlTimer); }

void MVDashLine::update(float dt) {
    phase = std::fmod(phase + speed * dt, 100.f);
    // fmod keeps the sign, so a negative speed can leave the phase below 0: 10 - 30 = -20 becomes
    // 80.
    if (phase < 0) phase += 100;
}

void MVDashLine::draw(Renderer& renderer, const DrawState& state) {
    const double cycle = static_cast<double>(length) + stipple;
    if (length <= 0 || cycle <= 0) return;
    // A negative gap makes the cycle shorter than the dash; the limit keeps dashes from
    // overlapping.
    const double dash = std::min<double>(length, cycle);
    const float thickness = lineWidth / Director::shared().view().scale();

    double intoCycle = cycle * phase / 100;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 way = points[i] - points[i - 1];
        const double distance = way.length();
        if (distance <= 0) return;

        const auto pointAt = [&](double walked) {
            const auto share = static_cast<float>(std::clamp(walked / distance, 0.0, 1.0));
            return state.transform.apply(points[i - 1] + way * share);
        };
        const auto stroke = [&](double from, double to) {
            renderer.drawLine({}, pointAt(from), pointAt(to), thickness);
        };

        // Counting the dashes, where a pen would creep from one to the next, ends however small they are.
        const double cycles = (intoCycle + distance) / cycle;
        if (cycles > kMostDashes) {
            stroke(0, distance);
        } else {
            // The first dash may begin before the segment, and pointAt cuts it: at 5 into the
            // cycle, a dash of 6 runs from -5 to 1 and is drawn from 0 to 1.
            for (int k = 0; k < cycles; ++k) stroke(k * cycle - intoCycle, k * cycle - intoCycle + dash);
        }
        // Carries the pattern round the corner: with a cycle of 10, a segment of 25 begun at 0
        // leaves the next one starting 5 into the cycle.
        intoCycle = std::fmod(intoCycle + distance, cycle);
    }
}
