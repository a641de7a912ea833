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

void MVDateKitHelper::request(int server) {
    if (std::exchange(isPending_[server - 1], true)) return;
    isLoading_ = true;
    const std::string url = AppConfig::text("serverTimeUrl" + std::to_string(server));
    if (url.empty()) return requestServerTimeCompleted(server, {});

    HttpClient& client = HttpClient::current();
    client.connectTimeout = client.readTimeout = std::max(1, saturate<int>(timeout_));
    client.send({.url = url}, [this, server](const HttpResponse& response) {
        requestServerTimeCompleted(server, response);
    });
}

void MVDateKitHelper::requestServerTimeCompleted(int server, const HttpResponse& response) {
    isPending_[server - 1] = false;
    if (!isLoading_) return;

    MVDate* date = response.succeeded ? parseDate(response.body.c_str()) : nullptr;
    if (!date && server < kServerCount) return request(server + 1);
    isLoading_ = false;
    Notifications::post(
        date ? kNotificationMVDateKitDidLoadServerTime : kNotificationMVDateKitLoadServerTimeFailed, date);
}

}  // namespace morvek
