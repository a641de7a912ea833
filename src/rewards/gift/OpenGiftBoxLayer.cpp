/*
 * Shows the coins from a picked gift box and lets the player collect them or watch a video for a
 * different sum. Once the entrance has ended the box opens and the rewards fade in. Collecting
 * pays the bonus; a completed video fills one step of a saved row and pays shortly after. Both
 * ways meet in showGoldRewards, which flies the coins, updates the counter, posts the news and
 * dismisses the panel. videoState follows the ad's callbacks, while isLock holds back the close
 * button.
 */
#include "rewards/gift/OpenGiftBoxLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "effects/CoinFlight.h"
#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "foundation/resolution/Art.h"
#include "platform/ads/MVAdController.h"
#include "platform/analytics/MVFirebaseHelper.h"
#include "rewards/RewardNotifications.h"
#include "rewards/gift/GiftArt.h"
#include "rewards/gift/VideoGiftBox.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr int kSteps = VideoGiftBox::kSteps;
constexpr int kCoinZ = 4;
constexpr float kPercentPerSecond = 40;
constexpr const char* kProgressTimer = "progress";

// The profile has the gold at once; the counter on the panel catches up later, in showGoldRewards.
void pay(int coins, GoldExpendFrom source) {
    profile().addGoldNumber(coins);
    MVFirebaseHelper::firebaseEarnVirtualCurrency(source, coins);
}

}  // namespace

bool OpenGiftBoxLayer::initWithBonus(int pickedIndex, int bonus) {
    if (!LayerAlertBase::init()) return false;
    loadResources();
    touchedIndex = pickedIndex;
    coins = bonus;
    animationType = AlertAnimationTop;

    // A save that holds a full row has not had its prize: the next video pays it.
    countAtOpen = std::clamp(profile().getVideoCountOfGiftBox(), 0, kSteps - 1);
    profile().setVideoCountOfGiftBox(countAtOpen);
    reloadCurrentPercentage();

    buildView();
    return true;
}

void OpenGiftBoxLayer::loadResources() { loadGiftArt(); }

void OpenGiftBoxLayer::unloadResources() { unloadGiftArt(); }

void OpenGiftBoxLayer::report(const char* item) {
    MVFirebaseHelper::firebaseSelectContentEvents("GiftBox", item);
}

void OpenGiftBoxLayer::onEnter() {
    LayerAlertBase::onEnter();
    observeVideoAds(this);
    report("Display_OpenGiftBox");
}

void OpenGiftBoxLayer::onEnterFinished() {
    LayerAlertBase::onEnterFinished();
    startGiftBoxAnimateAction();
}

void OpenGiftBoxLayer::onExit() {
    stopObserving();
    LayerAlertBase::onExit();
}

void OpenGiftBoxLayer::dismissActionDone() {
    LayerAlertBase::dismissActionDone();
    unloadResources();
}

void OpenGiftBoxLayer::closeButtonAction() {
    if (isLock) return;
    playSound(EffectButton);
    dismiss();
}

// Goes by the count at opening, since the saved count has been raised, and perhaps reset to 0, by
// the time this is paid. On an earlier step a bonus of 3 pays 6.
int OpenGiftBoxLayer::getVideoRewardsNumber() const {
    return countAtOpen == kSteps - 1 ? VideoGiftBox::kLastStepCoins : 2 * coins;
}

void OpenGiftBoxLayer::startGiftBoxAnimateAction() {
    layerIsLock();
    if (boxArmature) boxArmature->play("Open", false);
    // The rewards appear 0.66 s into the opening clip, and the looping clip takes over at 1.66 s.
    run(sequence({delay(0.66f), call([this] { giftBoxOpenAction(); }), delay(1),
                  call([this] { showGiftBoxOpening(); })}));
}

void OpenGiftBoxLayer::giftBoxOpenAction() {
    rewardsNode->run(fadeIn(0.2f));
    playSound(EffectOpenGiftBox);
    // The buttons answer from the end of the entrance, so a choice may have been made by now.
    isLock = isRewardTaken();
    // While a video plays the menu stays locked; videoAdsDidDismiss unlocks it.
    if (videoState != VideoState::Playing) layerUnlock();
}

void OpenGiftBoxLayer::showGiftBoxOpening() {
    if (boxArmature) boxArmature->play("AlwaysOpening", true);
}

void OpenGiftBoxLayer::collectButtonAction() {
    playSound(EffectButton);
    // Leaving Idle also keeps a newly cached video from renewing the offer.
    videoState = VideoState::CollectPressed;
    checkShowPickGiftBoxRewards();
}

void OpenGiftBoxLayer::checkShowPickGiftBoxRewards() {
    if (isRewardTaken()) return;
    // Set before the payment, so that the close button is refused while the coins fly.
    collected = isLock = true;
    profile().addOpenGiftBoxCount(1);
    report("Press_Claim");
    pay(coins, GoldFromGiftBox);
    showGoldRewards(collectSlot());
}

void OpenGiftBoxLayer::videoButtonAction() {
    if (isRewardTaken()) return;
    playSound(EffectButton);
    // No video could be shown, so the player gets the offer and the collect button back.
    if (!MVAdController::showVideoAd()) return offerAgain();
    videoState = VideoState::Playing;
    report("Press_Watch");
    layerIsLock();
}

void OpenGiftBoxLayer::offerAgain() {
    videoState = VideoState::Idle;
    checkRefreshView();
    showCollectButton();
}

void OpenGiftBoxLayer::videoAdsDidShow() { videoState = VideoState::Playing; }

void OpenGiftBoxLayer::videoAdsDidDismiss() {
    // Still Playing means that no completion has arrived: the video earned nothing and is offered
    // again. After a completion the state is Completed and the offer stays away.
    if (videoState == VideoState::Playing) offerAgain();
    if (!isDismissing) layerUnlock();
}

void OpenGiftBoxLayer::videoAdsDidCache() {
    // A video that arrives while the progress bar is filling must not bring the offer back.
    if (videoState == VideoState::Idle && !didStartUpdate) offerAgain();
}

void OpenGiftBoxLayer::videoAdsCompleted() {
    videoState = VideoState::Completed;
    // A leaving panel would fill a step and be gone before it had paid.
    if (isRewardTaken() || isDismissing) return;
    videoRewarded = isLock = true;
    layerIsLock();

    profile().addOpenGiftBoxCount(1);
    // The step is saved now, but the coins follow 0.3 s later in checkShowExtraCoins.
    profile().addVideoCountOfGiftBox(1);
    checkCurrentProgress();
    after(0.3f, [this] { checkShowExtraCoins(); });

    MVFirebaseHelper::firebaseEvents("VideoGiftBox");
    report("Video_Completed");
}

void OpenGiftBoxLayer::checkShowExtraCoins() {
    // Kept in a local because the count is reset below, before the payment needs to know its
    // source.
    const bool isRowFull = profile().getVideoCountOfGiftBox() >= kSteps;
    if (isRowFull) {
        showAmazingSprite();
        profile().setVideoCountOfGiftBox(0);
    } else {
        showDescriptionText();
    }
    pay(getVideoRewardsNumber(), isRowFull ? GoldFromGiftBox : GoldFromGiftBoxVideo);
    // The video's coins set off one point left of its button's middle.
    showGoldRewards(videoSlot() - artPoint(1, 0));
}

void OpenGiftBoxLayer::showGoldRewards(Vec2 from) {
    showCollectUnableSprite();
    showVideoUnableSprite();
    // The last of the eight coins leaves at 7 x 0.07 = 0.49 s and lands at 1.29 s, so the counter
    // changes at 1.56 s, after all are in.
    flyCoins(bgNode, from, goldNode->iconPosition(), kCoinZ,
             {.coins = 8, .interval = 0.07f, .flightTime = 0.8f});
    run(sequence({delay(1.56f), call([this] { updateGoldLable(); }), delay(0.6f),
                  call([this] { rewardsActionDone(); })}));
}

void OpenGiftBoxLayer::updateGoldLable() { goldNode->setAmount(profile().getGoldNumber()); }

void OpenGiftBoxLayer::rewardsActionDone() {
    // Other gold counters hear of the payment only here, about 2.16 s after the coins set off.
    Notifications::post(kNotificationDidGetMagicFish);
    dismiss();
}

void OpenGiftBoxLayer::reloadCurrentPercentage() {
    targetPercentage = static_cast<float>(profile().getVideoCountOfGiftBox()) * 100 / kSteps;
}

void OpenGiftBoxLayer::checkCurrentProgress() {
    reloadCurrentPercentage();
    // With the bar already at its target no timer starts, and the step's box is not refreshed
    // either.
    if (progressBar->percentage() < targetPercentage) startUpdateProgress();
}

void OpenGiftBoxLayer::startUpdateProgress() {
    didStartUpdate = true;
    // An interval of 0 runs the timer on every frame.
    schedule(kProgressTimer, 0, [this](float seconds) { updateProgress(seconds); });
}

void OpenGiftBoxLayer::stopUpdateProgress() {
    didStartUpdate = false;
    unschedule(kProgressTimer);
}

void OpenGiftBoxLayer::updateProgress(float seconds) {
    const float percentage = progressBar->percentage() + kPercentPerSecond * seconds;
    progressBar->setPercentage(std::min(percentage, targetPercentage));
    // Tests the value before clamping: from 59.5 a frame of 0.016 s gives 60.14, so with a target
    // of 60 the bar stops at exactly 60 and the timer ends.
    if (percentage < targetPercentage) return;
    stopUpdateProgress();
    refreshGiftBoxState();
}

void OpenGiftBoxLayer::refreshGiftBoxState() {
    // The clamp in initWithBonus keeps this index between 0 and kSteps - 1. The saved count would
    // not do, as it has already moved on.
    VideoGiftBox* box = giftBoxes[countAtOpen];
    box->setRewardsNumber(coins);
    box->showNormalSprite();
    box->setBoxState(GiftBoxJustEarned);
    box->showLineLight();
}
