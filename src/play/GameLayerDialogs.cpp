// The pause panel, the two shops, and what the back key does over each dialog.

#include "audio/GameSound.h"
#include "engine/scene/Director.h"
#include "play/GameLayer.h"
#include "play/panels/AlertLayer.h"
#include "rewards/gift/OpenGiftBoxLayer.h"
#include "rewards/props/BuyToolsLayer.h"
#include "rewards/store/StoreAlertLayer.h"

using namespace engine;

// Opens the panels that can lie over the board and decides what the back key does. A key release
// goes first to backOutOfDialog, which closes or protects an open dialog, and only if none is
// there does it open the pause panel. Dialogs are found by their tags, not by stored pointers, so
// a handler has to allow for one that is already gone.
void GameLayer::cancelTouches() { Director::shared().input().cancelTouches(); }

void GameLayer::showPauseLayer() {
    showPanel<PauseLayer>(kPauseTag, kPauseZ, [] { return PauseLayer::create(); })->setDelegate(this);
}

void GameLayer::showBuyToolsLayer(PropID id) {
    showPanel<BuyToolsLayer>(kBuyToolsTag, kBuyToolsZ, [id] {
        return BuyToolsLayer::create(id);
    })->setDelegate(this);
}

void GameLayer::buyToolsLayerBuyAction(PropID id) {
    if (auto* offer = childByTag<BuyToolsLayer>(kBuyToolsTag)) offer->dismiss();
    bottomLayer->updatePropCount(id, true);
}

void GameLayer::topInfoLayer_goldButtonAction() {
    playSound(EffectSelectStar);
    showStoreAlertLayer();
}

void GameLayer::showStoreAlertLayer() {
    showDialog<StoreAlertLayer>(kStoreTag, [this] {
        StoreAlertLayer* store = StoreAlertLayer::create(kScreenName);
        store->showInNode(this);
        return store;
    });
}

// Shows changed gold in both places that display it. A gold continue also calls it, right after
// paying and while the alert is still open.
void GameLayer::didGetMagicFish() {
    topInfoLayer->updateGoldNumberLabel();
    if (auto* alert = childByTag<AlertLayer>(kAlertTag)) alert->updateGoldNumbers();
}

bool GameLayer::onBackKey(KeyPhase phase) {
    // Only the release of the key acts. A running prop tutorial or an exit under way swallows it.
    if (phase != KeyPhase::Up || isPropGuideActive || isLeaving) return true;
    if (!backOutOfDialog() && !bottomLayer->getIsLocked()) showPauseLayer();
    return true;
}

// True means a dialog took the key, even if it stayed open, and this keeps the pause panel from
// opening over it. False means none of these was there.
bool GameLayer::backOutOfDialog() {
    // These want their own button pressed.
    for (const int tag :
         {kGuideToolsTag, kGuideTag, kPropUnlockTag, kMysteryBoxTag, kSuccessTag, kRateUsTag}) {
        if (childByTag(tag)) return true;
    }

    // The first match wins, so the order matters. The store can be opened from the alert for want
    // of gold: the first press then closes the store, and the alert is left for the next.
    if (auto* store = childByTag<StoreAlertLayer>(kStoreTag)) {
        store->dismiss();
    } else if (auto* alert = childByTag<AlertLayer>(kAlertTag)) {
        // Once the video has been completed the key no longer closes the alert, though it still
        // counts as handled.
        if (!alert->getDidVideoCompleted()) alert->keybackDismiss();
    } else if (auto* offer = childByTag<BuyToolsLayer>(kBuyToolsTag)) {
        offer->dismiss();
    } else if (childByTag(kPickGiftTag)) {  // NOLINT(bugprone-branch-clone): each dialog has its own line
        // A box must be picked.
    } else if (auto* gift = childByTag<OpenGiftBoxLayer>(kOpenGiftTag)) {
        if (!gift->getIsLock() && !gift->getDidStartUpdate()) gift->dismiss();
    } else if (magicStarLayer) {
        // A colour must be chosen.
    } else if (auto* lock = childByTag<LayerAlertBase>(kMysteryLockTag)) {
        lock->dismiss();
    } else if (auto* pause = childByTag<PauseLayer>(kPauseTag)) {
        pause->dismissAction();
    } else {
        return false;
    }
    return true;
}
