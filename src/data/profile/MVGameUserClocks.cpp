// The parts of the profile that follow the clock: daily limits, cool-downs and the store's periods.

#include <algorithm>

#include "data/profile/MVGameUser.h"
#include "engine/core/Clock.h"
#include "foundation/date/MVDate.h"
#include "foundation/util/Saturate.h"
#include "platform/ads/MVAdController.h"

using namespace morvek;

namespace {

constexpr double kMinute = 60;
constexpr double kStorePeriod = 86400;

double now() { return engine::Clock::current().now(); }

}  // namespace

bool MVGameUser::checkVideoAdsStateOfDay() {
    if (now() < videoAdCoolTimeOfDay) return false;
    shopVideoAdsCoolTimes = rouletteVideoAdsCoolTimes = 0;
    shopVideoAdsCount = rouletteVideoAdsPlayCount = openGiftBoxCount = 0;
    return true;
}

void MVGameUser::setVideoAdsStateCoolTime() { videoAdCoolTimeOfDay = MVDate(now()).nextMidnight(); }

bool MVGameUser::startNewDayIfDue() {
    const bool isDue = checkVideoAdsStateOfDay();
    if (isDue) setVideoAdsStateCoolTime();
    return isDue;
}

bool MVGameUser::checkCanWatchingAdsOfDailyBonus() const {
    return rouletteVideoAdsPlayCount < roletteVideoAdsMaxNum && now() >= rouletteVideoAdsCoolTimes;
}

void MVGameUser::addRouletteVideoAdsPlayCount(int count) {
    rouletteVideoAdsPlayCount =
        std::min(saturatingAdd(rouletteVideoAdsPlayCount, count), roletteVideoAdsMaxNum);
}

void MVGameUser::setRouletteVideoAdsCoolTimes() {
    rouletteVideoAdsCoolTimes = now() + kMinute * MVAdController::getRouletteVideoAdCoolTime();
}

int MVGameUser::getShopVideoAdsMaxNum() const {
    // The count stops at the configured maximum, so a lower one must be the limit too, or the count would
    // never reach it. A configuration that names none, or more than a day allows, leaves the profile's.
    const int configured = MVAdController::getShopVideoAdPlayMaxNumber();
    return configured >= 1 && configured < kDailyVideoLimit ? configured : kDailyVideoLimit;
}

bool MVGameUser::checkCanWatchingAdsOfShop() const {
    return shopVideoAdsCount < getShopVideoAdsMaxNum() && now() >= shopVideoAdsCoolTimes;
}

void MVGameUser::addShopVideoAdsCount(int count) {
    shopVideoAdsCount = std::min(saturatingAdd(shopVideoAdsCount, count), getShopVideoAdsMaxNum());
}

void MVGameUser::setNextVideoAdsCoolTimesOfShop() {
    shopVideoAdsCoolTimes = now() + kMinute * MVAdController::getShopVideoAdCoolTime();
}

bool MVGameUser::canChangeStateShowSpecialScale() const {
    // An end more than a period ahead means that the clock was put back.
    const double left = specialSaleTimes - now();
    return left <= 0 || left > kStorePeriod;
}

void MVGameUser::setSpecialScaleTimes() {
    const bool hadPeriod = std::trunc(specialSaleTimes) != 0;
    if (hadPeriod) isNormalStrore = !isNormalStrore && std::abs(now() - specialSaleTimes) < kStorePeriod;
    specialSaleTimes = now() + kStorePeriod;
}
