// The two timed offers, the gift box and the mystery box. Each comes at most once in a stage.

#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "menus/guide/GuideLayer.h"
#include "platform/ads/MVAdController.h"
#include "platform/analytics/MVFirebaseHelper.h"
#include "play/GameLayer.h"
#include "rewards/gift/OpenGiftBoxLayer.h"
#include "rewards/gift/PickGiftBoxLayer.h"
#include "rewards/mystery/MysteryBoxLayer.h"
#include "rewards/mystery/MysteryBoxLockLayer.h"

using namespace engine;
using namespace morvek;

namespace {

// Runs two limited offers during a stage. The gift box waits on a timer that a removal by hand
// starts, while the mystery box is shown at once when a stage opens with nothing newer to
// introduce. For both, a flag in gameData is set as the offer appears and a tagged action on this
// layer takes it away again, so stopping that tag ends the offer early. A tap leads to a panel,
// and the gift goes on from picking a box to opening it.
constexpr int kFirstGiftBoxStage = 3;
constexpr int kGiftBoxesPerDay = 25;
/// From a move to the gift box.
constexpr float kGiftBoxWait = 15;
constexpr float kOfferTime = 7;
constexpr int kFirstMysteryBoxStage = 5;

}  // namespace

// The gift box

bool GameLayer::checkGiftBox() const {
    if (gameData->getStage() < kFirstGiftBoxStage) return false;
    // The day has to roll over before the count is read, or yesterday's 25 boxes would still block
    // today's first one. The method is const, yet this can change the profile.
    profile().startNewDayIfDue();
    return profile().getOpenGiftBoxCount() < kGiftBoxesPerDay;
}

void GameLayer::startCheckGiftBoxEnable() {
    // Removals by hand come here again and again, so a window already running is left alone and
    // the 15 seconds are not started afresh.
    if (isPropGuideActive || gameData->getDidShowGiftBox() || !checkGiftBox() || isGiftBoxWindowRunning())
        return;
    // Wait, show and hide are one action under one tag: the box appears at 15 seconds and goes at
    // 22, and stopping the tag cancels whatever part is still to come.
    run(sequence({delay(kGiftBoxWait), call([this] { showGiftBox(); }), delay(kOfferTime),
                  call([this] { stopCheckGiftBoxEnable(); })}),
        kGiftBoxTimer);
}

void GameLayer::showGiftBox() {
    // The attempt may have been lost during the wait. The box is then dropped without being marked
    // as shown.
    if (gameData->getIsGameOver()) return stopCheckGiftBoxEnable();
    gameData->setDidShowGiftBox(true);
    topInfoLayer->showGiftBox();
}

void GameLayer::stopCheckGiftBoxEnable() {
    stopAction(kGiftBoxTimer);
    topInfoLayer->hiddenGiftBox();
}

void GameLayer::giftBoxButtonAction() {
    showPickGiftBoxLayer();
    stopCheckGiftBoxEnable();
}

// The guided way to the same panel. introduceNovelty has already marked the gift box as shown, so
// no timed offer follows in that stage.
void GameLayer::showGuideGifxBoxLayer() {
    showDialog<GuideLayer>(kGuideTag, [this] {
        GuideLayer* guide = GuideLayer::createWithType(GuideGiftBox);
        guide->setDelegate(this);
        guide->showInNodeForGiftBox(this);
        return guide;
    });
}

void GameLayer::guideLayer_GiftBoxItemAction() {
    if (auto* guide = childByTag<GuideLayer>(kGuideTag)) guide->dismiss();
    showPickGiftBoxLayer();
}

void GameLayer::showPickGiftBoxLayer() {
    showPanel<PickGiftBoxLayer>(kPickGiftTag, kPickGiftZ, [] {
        return PickGiftBoxLayer::create();
    })->setDelegate(this);
}

void GameLayer::pickGiftBoxLayerSelectedItemAction(int touchedIndex, int bonus) {
    // The index and bonus travel on as plain values, so the opening panel does not depend on the
    // picking panel, which is dismissed next.
    showOpenGiftBoxLayer(touchedIndex, bonus);
    if (auto* boxes = childByTag<PickGiftBoxLayer>(kPickGiftTag)) boxes->dismiss();
    MVFirebaseHelper::firebaseSelectContentEvents("GiftBox", "Pick");
}

void GameLayer::showOpenGiftBoxLayer(int touchedIndex, int bonus) {
    showPanel<OpenGiftBoxLayer>(kOpenGiftTag, kOpenGiftZ,
                                [=] { return OpenGiftBoxLayer::create(touchedIndex, bonus); });
}

// The mystery box

void GameLayer::showMysteryBox() {
    const int stage = gameData->getStage();
    // The stored level is the earliest stage for the next box: with 8 stored, stage 7 shows
    // nothing and stage 8 does. Stages below 5 are refused whatever is stored.
    if (gameData->getDidShowMysteryBox() || stage < kFirstMysteryBoxStage ||
        stage < profile().getLevelForMysteryBox()) {
        return;
    }
    gameData->setDidShowMysteryBox(true);
    topInfoLayer->showMysteryBoxSprite();
    after(
        kOfferTime, [this] { hiddenMysteryBox(); }, kMysteryBoxTimer);
}

void GameLayer::hiddenMysteryBox() {
    stopAction(kMysteryBoxTimer);
    topInfoLayer->hiddenMysteryBoxAction();
}

// Called from starLayerGameOver after passStage, so after a pass the stage read here is already
// the next one. With 6 stored, passing stage 6 stores 7 and refills with 7. Losing stage 7 with 6
// stored also stores 7, but refills with the old 6.
void GameLayer::advanceMysteryBoxCycle() const {
    MVGameUser& user = profile();
    const int stage = gameData->getStage();
    int level = user.getLevelForMysteryBox();
    if (level < stage) {
        user.setLevelForMysteryBox(stage);
        user.setNeedCheckMysteryBox(true);
        // Only a pass counts at once.
        if (!gameData->getIsGameOver()) level = stage;
    }
    user.refillMysteryBoxIfDue(level);
}

void GameLayer::mysteryBoxItemAction() {
    // Only the timer is stopped, so the 7 second limit no longer hides the box once it has been
    // tapped.
    stopAction(kMysteryBoxTimer);
    showMysteryBoxLayer();
}

void GameLayer::mysteryBoxLockItemAction() {
    stopAction(kMysteryBoxTimer);
    showMysteryBoxLockLayer();
}

void GameLayer::showMysteryBoxLayer() {
    showPanel<MysteryBoxLayer>(kMysteryBoxTag, kMysteryZ,
                               [] { return MysteryBoxLayer::create(kScreenName); });
}

void GameLayer::showMysteryBoxLockLayer() {
    showPanel<MysteryBoxLockLayer>(kMysteryLockTag, kMysteryZ,
                                   [] { return MysteryBoxLockLayer::create(kScreenName); });
}

void GameLayer::mysteryBoxLayerDismissDone() {
    // The gold and the props are read again here, as the box may have changed either.
    topInfoLayer->updateGoldNumberLabel();
    for (const PropID id : kAllProps) bottomLayer->updatePropCount(id, false);
    if (!MVAdController::isDisplayingBannerAd()) showTopBanner();
}
