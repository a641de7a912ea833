// The store's free-coins row: its button, cool-down and daily limit, and the reward for a video.

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/resolution/Art.h"
#include "platform/ads/MVAdController.h"
#include "platform/analytics/MVFirebaseHelper.h"
#include "platform/java/JavaCalls.h"
#include "rewards/store/StoreAlertLayer.h"
#include "ui/kit/LoadingFace.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr int kVideoReward = 3;
constexpr const char* kVideoTick = "videoTick";
// The live button, the cool-down and the loading face all use this spot, so that one can take
// another's place.
constexpr float kButtonX = 530;
constexpr float kButtonY = 819;

/// A dimmed button is blank, since a countdown or the loading face is written over it.
Node* videoItemNode(bool dim) {
    Sprite* button = frameSprite("Store/videoBtnBg.png");
    if (dim) {
        button->setColor({100, 100, 100});
        return button;
    }
    Sprite* icon = frameSprite("Store/videoIcon.png");
    Sprite* word = frameSprite("StoreText/watch.png");
    // The gap between icon and word is wider in Thai. It is part of the row's width, so icon and
    // word stay centred on the button together.
    const float wordX = icon->width() + art(MVLanguageHelper::getCurrentLanguage() == LanguageThai ? 20 : 5);
    Node* row = group({wordX + word->width(), std::max(icon->height(), word->height())});
    row->place(icon, {0, row->height() / 2}, 1, anchors::kLeft);
    row->place(word, {wordX, row->height() / 2}, 1, anchors::kLeft);
    return stacked(button, row, artPoint(0, 4));
}

}  // namespace

void StoreAlertLayer::showVideoAdsNode() {
    discard(videoAdsNode);
    videoAdsNode = bgNode->place(panelOn(frameSprite("Store/watchingVideoBG.png")), fromTop(821), kContentZ);
    const float y = videoAdsNode->height() / 2 + art(5);
    videoAdsNode->place(frameSprite("CommonResource/gold.png"), {art(93), y}, 1);
    videoAdsNode->place(frameSprite("StoreText/freeCoin.png"), {art(131), y}, 1, anchors::kLeft);
    // The row itself holds only the gold picture and the caption. What stands at its right is
    // chosen here and placed on the panel or in the menu.
    checkShowVideoAdsView();
}

void StoreAlertLayer::checkShowVideoAdsView() {
    // Clears all three faces, then shows one. The order of the tests matters: with a count of 5
    // and a limit of 5, the button appears even while a cool-down is running.
    hiddenVideoAdsButton();
    hiddenVideoAdsButtonUnable();
    hiddenLoading();

    // At the daily limit the button stays, to say so when it is pressed.
    if (profile().getShopVideoAdsCount() >= profile().getShopVideoAdsMaxNum()) return showVideoAdsButton();
    if (!profile().checkCanWatchingAdsOfShop()) return showVideoAdsButtonUnable();
    if (MVAdController::isVideoAdAvailable()) return showVideoAdsButton();
    showLoading();
    // When a video has been cached, videoAdsDidCache returns to this choice and the button can
    // replace the loading face.
    MVAdController::prepareVideos();
}

void StoreAlertLayer::showVideoAdsButton() {
    discard(videoAdsButton);
    videoAdsButton =
        MVMenuItemSprite::createWithFace([] { return videoItemNode(false); }, [this] { videoAdsAction(); });
    // Put into the layer's menu, so that layerIsLock disables it together with the close button.
    menu->place(videoAdsButton, fromTop(kButtonX, kButtonY), 1);
    // The button is rebuilt many times, but its display is reported once for each dialog.
    if (!std::exchange(didReportVideoDisplay, true)) report("Display_Video");
}

void StoreAlertLayer::showLoading() {
    discard(loadingNode);
    loadingNode =
        bgNode->place(loadingFace(videoItemNode(true), 5, 6), fromTop(kButtonX, kButtonY), kControlsZ);
}

void StoreAlertLayer::showVideoAdsButtonUnable() {
    discard(videoAdsButtonUnable, videoTimeLabel);
    videoAdsButtonUnable = bgNode->place(videoItemNode(true), fromTop(kButtonX, kButtonY), kControlsZ);
    const double left = profile().getShopVideoAdsCoolTimes() - Clock::current().now();
    videoTimeLabel = bgNode->place(timeNumber(countdownText(left)), fromTop(kButtonX, 814), kNoticeZ);
    // Needs the label made above, because the first update runs at once and returns early without
    // one.
    startVideoUpdateTimes();
}

void StoreAlertLayer::hiddenVideoAdsButton() { conceal(videoAdsButton); }

void StoreAlertLayer::hiddenVideoAdsButtonUnable() {
    conceal(videoAdsButtonUnable);
    conceal(videoTimeLabel);
}

void StoreAlertLayer::hiddenLoading() { conceal(loadingNode); }

void StoreAlertLayer::startVideoUpdateTimes() {
    // One tick serves however often the cool-down face is rebuilt; it writes to whichever label is
    // current.
    if (std::exchange(isUpdatingVideoTimes, true)) return;
    schedule(kVideoTick, 1, [this](float) { videoUpdateTimes(); });
    videoUpdateTimes();
}

void StoreAlertLayer::stopVideoUpdateTimes() {
    unschedule(kVideoTick);
    // Besides allowing a restart, this lets videoAdsDidCache refresh the row again.
    isUpdatingVideoTimes = false;
}

void StoreAlertLayer::videoUpdateTimes() {
    if (!videoTimeLabel) return;
    const double left = profile().getShopVideoAdsCoolTimes() - Clock::current().now();
    if (left <= 0) {
        // Stopped before the row is chosen, so that a new cool-down face could start its own tick.
        stopVideoUpdateTimes();
        checkShowVideoAdsView();
    } else {
        videoTimeLabel->setString(countdownText(left));
    }
}

void StoreAlertLayer::showVideoPlayLimit() {
    discard(videoPlayLimitSprite);
    videoPlayLimitSprite = bgNode->place(frameSprite("StoreText/videoPlayLimit.png"), fromTop(750), kNoticeZ);
    videoPlayLimitSprite->setOpacity(100);
    videoPlayLimitSprite->setScale(0.8f);
    const Vec2 rise = artPoint(0, 25);
    // The notice rises 25 art pixels in 0.2 seconds while it grows, another 25 in one second, then
    // fades for half a second: 1.7 seconds in all. A further press discards it and starts over.
    videoPlayLimitSprite->run(sequence({
        ease(easing::sineIn, together({fadeIn(0.2f), scaleTo(0.2f, 1), moveBy(0.2f, rise)})),
        moveBy(1, rise),
        fadeOut(0.5f),
        call([this] { videoPlayLimitActionDone(); }),
    }));
}

void StoreAlertLayer::videoPlayLimitActionDone() { discard(videoPlayLimitSprite); }

void StoreAlertLayer::videoAdsAction() {
    playSound(EffectButton);
    if (profile().getShopVideoAdsCount() >= profile().getShopVideoAdsMaxNum()) return showVideoPlayLimit();
    // When no video could be shown, state and button stay as they were and the player can press
    // again.
    if (!MVAdController::showVideoAd()) return;
    report("Press_Video");
    // A video that fails is never reported as shown.
    videoAdsDidShow();
    // Prevents a second press for the same video. The button is not enabled again but replaced by
    // checkShowVideoAdsView, after a dismissal without reward or once the coins have flown.
    videoAdsButton->setEnabled(false);
}

void StoreAlertLayer::videoAdsDidShow() {
    // Arms one reward for this video; videoAdsCompleted ignores any completion until this has been
    // reset.
    didRewardVideo = false;
    videoState = kVideoStarted;
}

void StoreAlertLayer::videoAdsCompleted() {
    if (std::exchange(didRewardVideo, true)) return;
    videoState = kVideoPaying;
    // Coins, daily count and cool-down are all stored before the animation, so
    // goldRewardsActionDone chooses the row from the new values. Three coins are credited although
    // ten are drawn in flight.
    profile().addGoldNumber(kVideoReward);
    profile().addShopVideoAdsCount(1);
    profile().setNextVideoAdsCoolTimesOfShop();
    MVFirebaseHelper::firebaseEarnVirtualCurrency(GoldFromStoreVideo, kVideoReward);
    showGoldRewardsAction(false);
    report("VideoCompleted");
}

void StoreAlertLayer::videoAdsDidDismiss() {
    // After a reward the row is left alone, since goldRewardsActionDone rebuilds it and resets the
    // state.
    if (didRewardVideo) return;
    checkShowVideoAdsView();
    videoState = kVideoIdle;
}

void StoreAlertLayer::videoAdsDidCache() {
    // A video cached during playback or payment must not redraw the row. During a cool-down
    // nothing is needed, because its last tick asks for availability anyway.
    if (videoState == kVideoIdle && !isUpdatingVideoTimes) checkShowVideoAdsView();
}

void StoreAlertLayer::freeAction() {
    playSound(EffectButton);
    showFreeMagicFishWall();
}
