#include "foundation/date/MVDateKitHelper.h"

#include "engine/core/Notifications.h"
#include "foundation/AppConfig.h"
#include "foundation/json/MVJSON.h"
#include "foundation/util/Saturate.h"

using namespace engine;

namespace morvek {

MVDateKitHelper* MVDateKitHelper::sharedDateKitHelper() {
    static auto& helper = immortal<MVDateKitHelper>();
    return &helper;
}

MVDate* MVDateKitHelper::parseDate(const char* text) {
    const auto* reply = dynamic_cast<Dictionary*>(MVJSON::create()->objectWithString(text));
    const auto* milliseconds = reply ? reply->get<MVNumber>("servertimestamp") : nullptr;
    return milliseconds ? MVDate::createWithSecondsSince1970(milliseconds->doubleValue() / 1000) : nullptr;
}

void MVDateKitHelper::requestServerTime(float timeout) {
    if (isLoading_) return;
    timeout_ = timeout;
    requestServerTime1();
}

void MVDateKitHelper::request(int server, Completion completion) {
    if (std::exchange(isPending_[server - 1], true)) return;
    isLoading_ = true;
    const std::string url = AppConfig::text("serverTimeUrl" + std::to_string(server));
    if (url.empty()) return (this->*completion)({});

    HttpClient& client = HttpClient::current();
    client.connectTimeout = client.readTimeout = std::max(1, saturate<int>(timeout_));
    client.send({.url = url}, std::bind_front(completion, this));
}

void MVDateKitHelper::requestServerTimeCompleted1(const HttpResponse& response) {
    if (!settle(1, response)) requestServerTime2();
}

void MVDateKitHelper::requestServerTimeCompleted2(const HttpResponse& response) {
    if (!settle(2, response)) requestServerTime3();
}

void MVDateKitHelper::requestServerTimeCompleted3(const HttpResponse& response) {
    if (settle(3, response)) return;
    isLoading_ = false;
    Notifications::post(kNotificationMVDateKitLoadServerTimeFailed);
}

bool MVDateKitHelper::settle(int server, const HttpResponse& response) {
    isPending_[server - 1] = false;
    if (!isLoading_) return true;

    MVDate* date = response.succeeded ? parseDate(response.body.c_str()) : nullptr;
    if (!date) return false;
    isLoading_ = false;
    Notifications::post(kNotificationMVDateKitDidLoadServerTime, date);
    return true;
}

}  // namespace morvek
