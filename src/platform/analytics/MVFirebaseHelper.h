#pragma once

#include <string_view>

#include "platform/analytics/GoldExpendFrom.h"

namespace morvek {

/// Where the game reports what the player does. No service is attached: events go nowhere and the
/// remote switches are fixed. To attach one, forward them to the calls of platform/java/JavaCalls.h.
class MVFirebaseHelper {
public:
    static void initFirebaseHelper() { isInitialized_ = true; }

    static bool getCheckInterstitialLevelEnable() { return true; }
    static bool getCheckInterstitialLevelEnableTwo() { return true; }
    static bool getCheckNewRuleScoreEnabel() { return false; }
    static bool getCheckGameAdAvailable() { return false; }

    static void firebaseEvents(std::string_view /*name*/) {}
    static void firebaseSelectContentEvents(std::string_view /*contentType*/, std::string_view /*item*/) {}
    static void firebasePostScore(int /*score*/, int /*stage*/) {}
    static void firebasePurchasedLevel(int /*stage*/) {}
    static void firebaseEarnVirtualCurrency(GoldExpendFrom, int /*amount*/) {}
    static void firebaseSpendVirtualCurrency(GoldExpendFrom, int /*amount*/) {}
    static void levelStart(int /*stage*/) {}
    static void levelEnd(int /*stage*/, int /*passed*/) {}

private:
    static inline bool isInitialized_ = false;
};

}  // namespace morvek
