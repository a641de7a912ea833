#pragma once

#include "engine/io/Http.h"
#include "foundation/date/MVDate.h"

namespace morvek {

/// Posted with the MVDate as its object.
inline constexpr const char* kNotificationMVDateKitDidLoadServerTime =
    "kNotificationMVDateKitDidLoadServerTime";
inline constexpr const char* kNotificationMVDateKitLoadServerTimeFailed =
    "kNotificationMVDateKitLoadServerTimeFailed";

/// Asks the three time servers of the settings in turn, until one answers, and posts the outcome. A
/// server without an address counts as one that failed.
class MVDateKitHelper : public engine::Ref {
public:
    static MVDateKitHelper* sharedDateKitHelper();

    /// Null unless `text` is a JSON object with the time in milliseconds.
    static MVDate* parseDate(const char* text);

    /// Ignored while an earlier request is still under way.
    void requestServerTime(float timeout);
    bool isLoadingServerTime() const { return isLoading_; }

    /// Each enters the chain at that server.
    void requestServerTime1() { request(1, &MVDateKitHelper::requestServerTimeCompleted1); }
    void requestServerTime2() { request(2, &MVDateKitHelper::requestServerTimeCompleted2); }
    void requestServerTime3() { request(3, &MVDateKitHelper::requestServerTimeCompleted3); }

private:
    using Completion = void (MVDateKitHelper::*)(const engine::HttpResponse&);
    static constexpr int kServerCount = 3;

    void request(int server, Completion completion);
    void requestServerTimeCompleted1(const engine::HttpResponse& response);
    void requestServerTimeCompleted2(const engine::HttpResponse& response);
    void requestServerTimeCompleted3(const engine::HttpResponse& response);
    /// Takes a server's answer, and tells whether the chain needs no further server.
    bool settle(int server, const engine::HttpResponse& response);

    bool isLoading_ = false;
    bool isPending_[kServerCount] = {};
    float timeout_ = 20;
};

}  // namespace morvek
