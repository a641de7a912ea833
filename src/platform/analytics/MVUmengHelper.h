#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/analytics/GoldExpendFrom.h"

namespace morvek {

/// Where the game reports page views and events with details. No service is attached, so they go nowhere.
class MVUmengHelper {
public:
    using Attributes = std::map<std::string, std::string>;

    static void beginLogPageView(const char* /*name*/) {}
    static void endLogPageView(const char* /*name*/) {}

    static void event(const char* /*name*/, const char* /*label*/ = nullptr) {}
    static void event(const char* /*name*/, const Attributes&) {}
    static void beginEvent(const char* /*name*/, const char* /*label*/ = nullptr) {}
    static void endEvent(const char* /*name*/, const char* /*label*/ = nullptr) {}
    static void goldExpendEvent(GoldExpendFrom, int /*amount*/) {}

    static void updateOnlineConfig(bool) {}
    static std::optional<std::string> getConfigParams(const char* /*name*/) { return std::nullopt; }
};

}  // namespace morvek
