/*
 * Offers one prop in three packs and carries out the purchase. init lays out the panel, the
 * buttons and one BuyToolCellNode per pack; a tap on a row comes back with its index to
 * buyCellButtonAction, which takes the gold, adds the props and announces the purchase. The gold
 * counter follows notifications, including the one this layer posts, so it is not updated directly
 * after a purchase. Opening the store is left to the delegate.
 */
#include "rewards/props/BuyToolsLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "effects/HeldArmature.h"
#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "foundation/resolution/Art.h"
#include "platform/ads/MVAdController.h"
#include "platform/analytics/MVFirebaseHelper.h"
#include "rewards/RewardNotifications.h"
#include "ui/kit/GoldCounter.h"
#include "ui/kit/MenuItemNormalSprite.h"
#include "ui/kit/Pieces.h"
#include "ui/props/PropKind.h"

using namespace engine;
using namespace morvek;

namespace {

enum ZOrder { kStarZ, kContentZ, kPictureZ };

}  // namespace

bool BuyToolsLayer::init(PropID id) {
    if (!LayerAlertBase::init()) return false;
    loadResources();
    curPropID = id;
    animationType = AlertAnimationTop;

    Node* titleBar = bgNode->place(frameSprite("CommonResource/titleBG.png"), belowTop(55), kContentZ);
    // The panel is the store's, which has one row more.
    bgNode->place(frameSprite("BuyToolsLayer/footer.png"), belowTop(816), kContentZ);
    // Comes before the prop lookup, so the panel can be closed even when the prop is unknown and
    // no packs appear.
    showButtons();
    if (const PropKind* kind = findPropKind(id)) {
        showProp(*kind, titleBar);
        showPacks();
    }
    return true;
}

Sprite* BuyToolsLayer::getBGSprite() { return sweptBackdrop(kStorePanelPicture); }

Vec2 BuyToolsLayer::backgroundPosition() const {
    return LayerAlertBase::backgroundPosition() - Vec2{0, art(74, 74, 64)};
}

void BuyToolsLayer::loadResources() {
    loadSheet(kPropsSheet);
    loadSheet(kBuyToolsSheet);
    loadSheet(kPriceSheet);
}

// Releases only the offer's own sheet; the prop and price sheets loaded with it stay loaded.
void BuyToolsLayer::unloadResources() { unloadSheet(kBuyToolsSheet); }

void BuyToolsLayer::showButtons() {
    const auto [right, top] = visibleSize;
    menu->place(MenuItemNormalSprite::create(redefineNodeRect("CommonResource/closeBtn.png", false),
                                             [this] { closeButtonAction(); }),
                {right - art(34), top - art(32)});
    shopButton = menu->place(MenuItemNormalSprite::create(storeNode(14), [this] { shopButtonAction(); }),
                             {right - art(60), shopButtonY(art(200, 230, 240))});
    goldLabel = addStoreNumber(shopButton, profile().getGoldNumber());
}

float BuyToolsLayer::shopButtonY(float abovePanel) const {
    // On the shortest screens there is no room that high, and it takes the place of the scene's own counter.
    const float panelTop = backgroundPosition().y + visibleSize.height / 2;
    const float room = height() - art(47) - panelTop;
    // Takes the wanted height or the room there is, whichever is less, then moves down by the
    // banner. With 180 of room, a wish for 200 becomes 180.
    return visibleSize.height + std::min(abovePanel, room) - bannerHeight();
}

void BuyToolsLayer::showProp(const PropKind& kind, Node* titleBar) {
    titleBar->place(captionSprite(kind.offerTitle), {titleBar->width() / 2, titleBar->height() - art(66)});
    bgNode->place(HeldArmature::create(ArmatureRotateStar, HeldArmature::kLoop), belowTop(233), kStarZ);
    bgNode->place(frameSprite(kind.bigPicture), belowTop(233), kPictureZ);
    bgNode->place(captionSprite(kind.offerText), belowTop(360), kContentZ);
}

void BuyToolsLayer::showPacks() {
    PropData* prop = profile().getPropWithID(curPropID);
    // Without the player's record of the prop there are no prices to show, so no rows are made.
    if (!prop) return;
    for (int i = 0; i < BuyToolCellNode::kPackCount; ++i) {
        BuyToolCellNode* cell = BuyToolCellNode::create(i, prop, [this, i] { buyCellButtonAction(i); });
        // Rows are 117 art pixels apart, at 455, 572 and 689 below the top. A row's place in the
        // array equals the index its callback captures.
        cellNodeArray.push_back(bgNode->place(cell, belowTop(455 + 117.f * i), kContentZ));
    }
}

void BuyToolsLayer::onEnter() {
    LayerAlertBase::onEnter();
    // Gold can change through a purchase or a gain elsewhere; both lead to the same refresh of the
    // counter.
    for (const char* goldChanged : {kNotificationDidPurchaseProduct, kNotificationDidGetMagicFish})
        observe(goldChanged, [this] { didGetMagicFish(); });
}

void BuyToolsLayer::onExit() {
    // The observers capture this layer, so they must not outlast its time on stage.
    stopObserving();
    LayerAlertBase::onExit();
}

void BuyToolsLayer::updateGoldLabel() { goldLabel->setString(std::to_string(profile().getGoldNumber())); }

void BuyToolsLayer::adjutstPosition() {
    // Drops a move still under way, so that two moves do not pull at the button. Only y changes,
    // worked out again from the current banner height.
    shopButton->stopAllActions();
    shopButton->run(moveTo(0.5f, {shopButton->x(), shopButtonY(art(230, 230, 240))}));
}

void BuyToolsLayer::cellNodeLock() {
    for (BuyToolCellNode* cell : cellNodeArray) cell->lockAction();
}

void BuyToolsLayer::buyCellButtonAction(int index) {
    // Taps during the entrance or exit buy nothing. The index check covers an array replaced by a
    // shorter one.
    if (isShowing || isDismissing || index >= std::ssize(cellNodeArray)) return;
    const BuyToolCellNode* cell = cellNodeArray[index];
    const int price = cell->getMagicFishPrices();
    MVGameUser& user = profile();
    // Gold equal to the price is enough and leaves 0. With less, the tap acts as the shop button,
    // which plays its own sound, so this return comes before the sound below.
    if (user.getGoldNumber() < price) return shopButtonAction();

    playGameSoundEffect(EffectButton);
    user.addGoldNumber(-price);
    user.addPropCountNumber(curPropID, cell->getRewardsNum());
    const PropKind* kind = findPropKind(curPropID);
    MVFirebaseHelper::firebaseSpendVirtualCurrency(kind ? kind->goldUse : GoldUnknown, price);
    // Posted after both profile changes, so observers read the new balance.
    Notifications::post(kNotificationDidPurchaseProduct);
    if (delegate) delegate->buyToolsLayerBuyAction(curPropID);
}

void BuyToolsLayer::shopButtonAction() {
    playGameSoundEffect(EffectButton);
    // Without a delegate the button only makes its sound.
    if (delegate) delegate->buyToolsLayerShowShopLayer();
}

void BuyToolsLayer::closeButtonAction() {
    playGameSoundEffect(EffectButton);
    dismiss(true);
}

void BuyToolsLayer::dismissActionDone() {
    LayerAlertBase::dismissActionDone();
    unloadResources();
}
