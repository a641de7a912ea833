/*
 * Decides when a rewarded spin is on offer and moves the screen between idle, watching a video and
 * spinning. checkRefreshView is the hub: it reads the profile, picks the face of the wheel and
 * starts two one-second timers, which lead back to it when a new day or the end of a cool-down
 * arrives. A press leads to a video, its completion to the spin, and an uncompleted video back to
 * idle. currentState and the menu lock keep dismissal and unasked refreshes out of the way
 * meanwhile.
 */
#include "rewards/wheel/LuckySpinLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "foundation/date/MVDate.h"
#include "foundation/date/MVDateKitHelper.h"
#include "platform/ads/MVAdController.h"
#include "platform/analytics/MVFirebaseHelper.h"
#include "rewards/wheel/WheelArt.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr float kSlideTime = 0.45f;
constexpr int kShadeOpacity = 127;
constexpr const char* kDailyTick = "daily";
constexpr const char* kCoolDownTick = "coolDown";

}  // namespace

// The order matters: the scenery creates the content node and menu that the header and wheel are
// placed in, and the refresh positions its button by the finished wheel.
bool LuckySpinLayer::init() {
    loadSheet(kWheelSheet);
    setIgnoresAnchorForPosition(false);
    setTouchEnabled(true);

    buildScenery();
    buildHeader();
    buildWheel();
    checkRefreshView();
    report("Display");
    return true;
}

void LuckySpinLayer::report(const char* item) {
    MVFirebaseHelper::firebaseSelectContentEvents("LuckySpin", item);
}

void LuckySpinLayer::onEnter() {
    Layer::onEnter();
    MVAdController::dismissBannerAd();
    observeVideoAds(this);
    observe(kNotificationMVDateKitDidLoadServerTime, [this] { didLoadServerTime(); });
    observe(kNotificationMVDateKitLoadServerTimeFailed, [this] { didLoadServerTimeFailed(); });
}

void LuckySpinLayer::onExit() {
    stopObserving();
    Layer::onExit();
}

void LuckySpinLayer::showInNode(Node* parent, int zOrder, bool animated) {
    if (isShowing || isDismissing) return;
    isShowing = true;
    layerIsLock();
    setTag(kTag);
    parent->place(this, parent->toLocal(center()), zOrder);
    if (!animated) return showActionDone();

    for (Sprite* picture : {bgSprite, houseSprite}) {
        picture->setOpacity(0);
        picture->run(fadeIn(kSlideTime));
    }
    shadeLayer->run(fadeTo(kSlideTime, kShadeOpacity));
    // The centre lies at half the height, so a start at 1.5 times the height is one full screen
    // above it.
    contentNode->setY(1.5f * height());
    contentNode->run(sequence(
        {ease(easing::exponentialOut, moveTo(kSlideTime, center())), call([this] { showActionDone(); })}));
}

void LuckySpinLayer::showActionDone() {
    // Without animation no fade has run, so the final shade is set here for both paths.
    shadeLayer->setOpacity(kShadeOpacity);
    layerIsUnlock();
    isShowing = false;
}

void LuckySpinLayer::closeButtonAction() {
    playEffect(EffectButton);
    dismiss();
}

void LuckySpinLayer::dismiss(bool animated) {
    if (isShowing || isDismissing || currentState != LuckySpinIdle) return;
    // Stays set during the slide, so that timers and ad callbacks which still arrive change
    // nothing in the view.
    isDismissing = true;
    layerIsLock();
    if (!animated) return dismissActionDone();

    bgSprite->run(fadeOut(kSlideTime));
    houseSprite->run(fadeOut(kSlideTime));
    shadeLayer->run(fadeOut(kSlideTime));
    contentNode->run(
        sequence({ease(easing::exponentialIn, moveTo(kSlideTime, {width() / 2, 1.5f * height()})),
                  call([this] { dismissActionDone(); })}));
}

void LuckySpinLayer::dismissActionDone() {
    isDismissing = false;
    showTopBanner();
    unloadSheet(kWheelSheet);
    TextureCache::remove(kWheelPicture);
    TextureCache::remove(kWheelCoverPicture);
    // Comes last, because the parent may hold the last reference to this layer.
    removeFromParent();
}

// Without a cached video the hub shows loading until videoAdsDidCache brings control back here.
// When the profile refuses a spin, the button must be built before the cover, which disables it.
void LuckySpinLayer::checkRefreshView() {
    if (isDismissing) return;

    if (profile().checkCanWatchingAdsOfDailyBonus()) {
        if (MVAdController::isVideoAdAvailable()) {
            showSpinButton();
        } else {
            showLoadingSprite();
            MVAdController::prepareVideos();
        }
        showBottomNormal();
        hiddenSpinUnalbleSprite();
    } else {
        showSpinButton();
        showSpinUnableSprite();
        // Last, since a cool-down that ends this very moment refreshes again.
        hasSpinsLeftToday() ? showBottomForTime() : showBottomNormal();
    }
    startUpdateDailyBonus();
}

bool LuckySpinLayer::hasSpinsLeftToday() {
    return profile().getRouletteVideoAdsPlayCount() < profile().getRoletteVideoAdsMaxNum();
}

void LuckySpinLayer::startUpdateDailyBonus() {
    // The flag is set before the first direct update, since that may call checkRefreshView and so
    // return here; otherwise the two would call each other without end.
    if (std::exchange(didStartDailyBonusTimes, true)) return;
    schedule(kDailyTick, 1, [this](float) { updateDailyBonusTimes(); });
    updateDailyBonusTimes();
}

void LuckySpinLayer::stopUpdateDailyBonus() {
    didStartDailyBonusTimes = false;
    unschedule(kDailyTick);
}

void LuckySpinLayer::updateDailyBonusTimes() {
    // The check clears the day's counters, and goes on doing so until the new day is begun here.
    if (!profile().checkVideoAdsStateOfDay() || currentState != LuckySpinIdle) return;
    profile().setVideoAdsStateCoolTime();
    checkRefreshView();
}

void LuckySpinLayer::startUpdateWatchVideoTimes() {
    didStartWatchVideoTimes = true;
    schedule(kCoolDownTick, 1, [this](float) { updateWatchVideoTimes(); });
    // Runs after scheduling, as it may find the time already over and must then be able to cancel
    // the timer.
    updateWatchVideoTimes();
}

void LuckySpinLayer::stopUpdateWatchVideoTimes() {
    didStartWatchVideoTimes = false;
    unschedule(kCoolDownTick);
}

void LuckySpinLayer::updateWatchVideoTimes() {
    // The profile holds the moment at which the cool-down ends: with an end at 1000 and a clock at
    // 940, 60 seconds remain.
    const double remaining = profile().getRouletteVideoAdsCoolTimes() - MVDate::now()->getSecondsSince1970();
    if (remaining <= 0) {
        // Stop first: the refresh may start a new countdown, which a later stop would cancel.
        stopUpdateWatchVideoTimes();
        checkRefreshView();
    } else if (refreshTimesLayer) {
        refreshTimesLayer->updateTimes(remaining);
    }
}

void LuckySpinLayer::watchVideoButtonAction() {
    playEffect(EffectButton);
    // If no video can be shown, state, lock and button stay as they were, and the player can press
    // again.
    if (!MVAdController::showVideoAd()) return;

    // A video may fail without ever showing, and must not pass for the last one, which was paid.
    didCompleteVideo = false;
    currentState = LuckySpinWatchingVideo;
    if (!std::exchange(didLogPressVideo, true)) report("Press_Video");
    showLoadingSprite();
    layerIsLock();
}

void LuckySpinLayer::retryButtonAction() {
    playEffect(EffectButton);
    MVAdController::prepareVideos();
    showLoadingSprite();
}

void LuckySpinLayer::videoAdsDidShow() {
    didCompleteVideo = false;
    currentState = LuckySpinWatchingVideo;
}

void LuckySpinLayer::videoAdsCompleted() {
    // A leaving screen would be gone before its wheel had stopped.
    if (isDismissing || std::exchange(didCompleteVideo, true)) return;
    // Precedes the spin, because a draw without result ends at once and rebuilds the hub, which
    // this face would then replace.
    showSpinSprite();
    startSpinAction();
    MVFirebaseHelper::firebaseEvents("LuckySpinVideo");
    report("VideoCompleted");
}

void LuckySpinLayer::videoAdsDidDismiss() {
    // After a completed video the spin owns the lock and the state, and bonusActionDone releases
    // both.
    if (didCompleteVideo || isDismissing) return;
    layerIsUnlock();
    checkRefreshView();
    currentState = LuckySpinIdle;
}

void LuckySpinLayer::videoAdsDidCache() {
    if (mayRefreshUnasked()) checkRefreshView();
}

void LuckySpinLayer::didLoadServerTimeFailed() {
    if (mayRefreshUnasked()) showRetryButton();
}
