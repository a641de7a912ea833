/*
 * Shows the welcome gift and credits its gold. Building the panel loads its sheet, places pictures
 * and buttons, and then pays the gift. Pressing either button only tells the delegate where the
 * coins lie and locks the panel, which stays up until it is dismissed from outside. The sheet is
 * unloaded when the dismissal has ended.
 */
#include "menus/main/NewUserLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "foundation/resolution/Art.h"
#include "platform/analytics/MVFirebaseHelper.h"
#include "ui/kit/MVMenuItemSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kSheet = "MainMenu/newUserLayer";

void creditGift() {
    // The flag is kept in the profile, so a panel built again neither adds gold nor reports it: a
    // balance of 50 becomes 150 once and stays there.
    if (profile().getDidRewardsGoldOfNewUser()) return;
    MVFirebaseHelper::firebaseEarnVirtualCurrency(GoldFromNewUserGift, NewUserLayer::kGiftGold);
    profile().addGoldNumber(NewUserLayer::kGiftGold);
    profile().setDidRewardsGoldOfNewUser(true);
}

Node* sureFace(float scale) {
    Node* face =
        stacked(frameSprite("newUserLayer/sureButton.png"), captionSprite("newUserLayer/sure"), {0, art(6)});
    face->setScale(scale);
    return face;
}

}  // namespace

bool NewUserLayer::init() {
    loadSheet(kSheet);
    if (!LayerAlertBase::init()) return false;
    setAnimationType(AlertAnimationTop);
    addPictures();
    addButtons();
    // Comes after the early return, so a panel whose base failed to set up pays nothing.
    creditGift();
    return true;
}

Sprite* NewUserLayer::getBGSprite() { return sweptBackdrop("MainMenu/NewUserLayerBG.pvr.ccz"); }

void NewUserLayer::addPictures() {
    Sprite* light = bgNode->place(frameSprite("CommonResource/circleLight.png"), belowTop(120), 1);
    light->run(forever(rotateBy(5, 360)));

    Sprite* heap = bgNode->place(frameSprite("newUserLayer/goldBig.png"), belowTop(100), 2);
    // The anchor puts the point 28% across this picture on the heap's centre, so more of it
    // reaches to the right.
    heap->place(frameSprite("newUserLayer/rewards.png"), heap->center(), 1, {0.28f, 0.5f});

    bgNode->place(frameSprite("newUserLayer/specialTitleBG.png"), belowTop(263), 3);
    bgNode->place(captionSprite("newUserLayer/welcome"), belowTop(238), 3);
    bgNode->place(captionSprite("newUserLayer/giftForYou"), belowTop(353), 2);
}

void NewUserLayer::addButtons() {
    const auto collect = [this] { closeButtonAction(); };
    // Makes a new node at each call, because the normal and pressed faces cannot be the same node.
    const auto cross = [] { return redefineNodeRect("CommonResource/closeBtn.png", false); };
    menu->place(MVMenuItemSprite::createWithNormal(cross(), cross(), collect),
                {visibleSize.width - art(68), visibleSize.height - art(65)}, 1);
    menu->place(MVMenuItemSprite::createWithData(sureFace(1), sureFace(kPressedScale), collect, 20, false,
                                                 ItemsActionWobble),
                belowTop(450), 1);
}

void NewUserLayer::closeButtonAction() {
    playSound(EffectButton);
    // The point is given in world coordinates, since the delegate flies the coins in a different
    // node.
    if (delegate) delegate->newUserLayerCollectGoldAction(bgNode->toWorld(belowTop(53)));
    layerIsLock();
}

void NewUserLayer::dismissActionDone() {
    LayerAlertBase::dismissActionDone();
    // Pairs with the load in init, and waits until the panel has gone because its pictures come
    // from this sheet.
    unloadSheet(kSheet);
}
