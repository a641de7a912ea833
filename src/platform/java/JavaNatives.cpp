/*
 * Forwards what the Java side reports to the game's ad, rating, score and point-wall code. Each
 * report is wrapped in a task for MainThread::run, with its arguments copied into the task, so the
 * game objects are touched there and not on the caller's thread. The one question,
 * isVideoAdsSoundEnable, is answered directly on the caller's thread.
 */
#include "platform/java/JavaNatives.h"

#include "data/DataSource.h"
#include "engine/core/MainThread.h"
#include "engine/core/Notifications.h"
#include "foundation/util/Saturate.h"
#include "platform/ads/MVPointWallHandler.h"
#include "platform/ads/MVVideoAdCallback.h"

using namespace engine;

namespace morvek::natives {
namespace {

constexpr int kGamesBeforeAskingAgain = 5;

// The five video reports differ in just the callback they name. The number is cast without a range
// check, so the callbacks must cope with values outside the enum.
void reportVideo(void (*event)(MVVideoAdsPlatform), int network) {
    MainThread::run([=] { event(static_cast<MVVideoAdsPlatform>(network)); });
}

}  // namespace

void setBannerAdHeightInternal(float y, float height) {
    MainThread::run([=] { MVAdController::setBannerAdHeightInternal(y, height); });
}

void postWillShowBannerAdNotification() { MainThread::run(MVAdController::postWillShowBannerAdNotification); }

void postWillDismissBannerAdNotification() {
    MainThread::run(MVAdController::postWillDismissBannerAdNotification);
}

// The height is dropped: the notification carries no payload.
void didReceiveAd(float) {
    MainThread::run([] { Notifications::post(kNotificationDidReceiveAd); });
}

void videoAdsDidShow(int network) { reportVideo(MVVideoAdCallback::videoAdsDidShow, network); }

void videoAdsCompleted(int network) { reportVideo(MVVideoAdCallback::videoAdsCompleted, network); }

void videoAdsPlayFailed(int network) { reportVideo(MVVideoAdCallback::videoAdsPlayFailed, network); }

void videoAdsDidDismiss(int network) { reportVideo(MVVideoAdCallback::videoAdsDidDismiss, network); }

void videoAdsDidCache(int network) { reportVideo(MVVideoAdCallback::videoAdsDidCache, network); }

void didPressRateButton() {
    MainThread::run([] { appInfo().setDidRate(true); });
}

void didPressRateLaterButton() {
    MainThread::run([] {
        // Moves the threshold on from its old value and restarts the count: a threshold of 5
        // becomes 10, and the games played go back to 0.
        appInfo().setShowRatePlayTimes(
            saturatingAdd(appInfo().getShowRatePlayTimes(), kGamesBeforeAskingAgain));
        appInfo().setPlayGameTimes(0);
    });
}

void didSubmitScore(double score) {
    MainThread::run([=] { profile().setLeaderboardHighScore(score); });
}

void didGetFreeMagicFish(int points) {
    MainThread::run([=] { MVPointWallHandler::didRecievePoints(points, AdPlatformFreeMagicFishWall); });
}

// Without a data source the test stops at the null check and the answer is true.
bool isVideoAdsSoundEnable() {
    const DataSource* source = DataSource::existingDataSource();
    return !source || source->getAppSetting()->getIsSoundEffect();
}

}  // namespace morvek::natives
