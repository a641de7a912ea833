/*
 * Builds the strip with its pause button and prop buttons, slides it in and out, and turns presses
 * and touches into delegate calls. A pressed prop that the player still holds starts a selection,
 * and a later touch outside the strip is handed to the delegate as that prop's target. The moving
 * flags guard this path: a new entrance, exit or selection is refused while an earlier movement is
 * still running. The entrance leaves the menu disabled, so layerIsUnlock has to follow before its
 * buttons respond.
 */
#include "play/bar/BottomLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "foundation/resolution/Art.h"
#include "ui/kit/MVMenuItemSprite.h"
#include "ui/kit/Pieces.h"
#include "ui/props/PropKind.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kTextSheet = "Game/BottomLayer/BottomText";
constexpr const char* kBarPicture = "Game/BottomLayer/BottomLayerBG.pvr.ccz";
constexpr float kRaisedBarScale = 2.15f;
constexpr int kButtonZ = 1;

}  // namespace

bool BottomLayer::init(MVGameData* currentGame) {
    loadResources();
    setIgnoresAnchorForPosition(false);
    setTouchEnabled(true);
    game = currentGame;

    Sprite* background = backdrop(kBarPicture);
    if (isBarRaised()) background->setScale(kRaisedBarScale);
    barNode = panelOn(background);
    barNode->setContentSize({width(), barNode->height()});
    // This resting position is also where showBottomAction ends its move, so the two must stay the
    // same.
    place(barNode, barNode->center());

    menu = Menu::create();
    barNode->addChild(menu);
    menu->place(MVMenuItemSprite::createWithFace([] { return frameSprite("BottomLayer/pause.png"); },
                                                 [this] { pauseAction(); }),
                pauseButtonPosition(), kButtonZ);
    for (const PropKind& kind : kPropKinds) showPropItem(kind.id);
    return true;
}

void BottomLayer::loadResources() {
    loadSheet(kPropsSheet);
    loadSheet(languageSheet(kTextSheet));
}

// The sheet name is worked out again from the language here, so it must come out as it did in
// loadResources.
void BottomLayer::unloadResources() {
    unloadSheet(kPropsSheet);
    unloadSheet(languageSheet(kTextSheet));
    TextureCache::remove(kBarPicture);
}

void BottomLayer::showBottomAction() {
    if (isShowing || isDismissing) return;
    isShowing = true;
    layerIsLock();
    barNode->setY(-height() / 2);
    barNode->run(ease(easing::exponentialOut, moveTo(0.8f, barNode->center())));
    // The timer repeats the length of the move; a shorter one would clear isShowing while the bar
    // still slides.
    after(0.8f, [this] { showActionDone(); });
}

void BottomLayer::dismissBottomActtion() {
    if (isShowing || isDismissing) return;
    isDismissing = true;
    layerIsLock();
    // A bar 200 high ends with its centre at y = -100, so its top edge just leaves the window.
    barNode->run(ease(easing::exponentialIn, moveTo(0.7f, {width() / 2, -barNode->height() / 2})));
    after(0.7f, [this] { dismissActionDone(); });
}

// The delegate hears of it while the bar is still in the scene. Removal comes last because it may
// release this layer.
void BottomLayer::dismissActionDone() {
    isDismissing = false;
    if (delegate) delegate->bottomLayerDidDismiss();
    unloadResources();
    removeFromParent();
}

// Disables the button menu alone. onTouchBegan does not look at the lock, so a prop can be aimed
// while the bar is locked.
void BottomLayer::layerIsLock() {
    menu->setEnabled(false);
    isLocked = true;
}

void BottomLayer::layerIsUnlock() {
    menu->setEnabled(true);
    isLocked = false;
}

PropSprite* BottomLayer::propItem(PropID id) const { return menu->childByTag<PropSprite>(id); }

PropSprite* BottomLayer::addPropButton(Menu* owner, PropID id, MenuItem::Callback callback) {
    const PropKind* kind = findPropKind(id);
    if (!kind) return nullptr;
    PropSprite* item =
        owner->place(PropSprite::create(id, std::move(callback)), kind->buttonPosition(), kButtonZ);
    // propItem and selectedItemOf find the button by this tag, each in its own menu.
    if (item) item->setTag(id);
    return item;
}

void BottomLayer::showPropItem(PropID id) {
    // The old button goes first, so that the menu does not hold two with one tag. During init
    // there is none yet.
    menu->removeChild(propItem(id));
    addPropButton(menu, id, [this, id] { propAction(id); });
}

void BottomLayer::updatePropCount(PropID id, bool animated) {
    PropSprite* item = propItem(id);
    if (!item) return;
    if (animated) {
        item->startPropCountIncreaseAction();
    } else {
        item->checkRefreshNumber();
    }
}

bool BottomLayer::canShowPropUnlock(PropID id) const {
    const PropData* prop = profile().getPropWithID(id);
    return isUnlockStage(prop) && !prop->getDidShowUnlock();
}

bool BottomLayer::canShowPropGuide(PropID id) const {
    const PropData* prop = profile().getPropWithID(id);
    return isUnlockStage(prop) && !prop->getDidGuide() && prop->getPropCount() > 0;
}

// The stage must match exactly: a prop with unlock level 12 passes at stage 12 and fails at 13. A
// null game or prop gives false, which also keeps the callers from reading through a null prop.
bool BottomLayer::isUnlockStage(const PropData* prop) const {
    return game && prop && prop->getUnlockLevel() == game->getStage();
}

void BottomLayer::pauseAction() {
    playSound(EffectButton);
    if (delegate) delegate->bottomPauseAction();
}

void BottomLayer::propAction(PropID id) {
    PropSprite* item = propItem(id);
    // Testing the banner here keeps showSelectedState from refusing after the button has already
    // been marked as selected.
    if (!item || isBannerMoving()) return;
    playSound(EffectButton);
    if (item->getCountNumber() > 0) {
        item->setIsSelected(true);
        showSelectedState(id);
    } else if (delegate) {
        delegate->bottomShowBuyToolsLayer(id);
    }
}

bool BottomLayer::onTouchBegan(const Touch& touch) {
    // Touches on the strip or during a banner movement are claimed without aiming. With no prop
    // selected, a touch elsewhere is left unclaimed.
    if (isBannerMoving() || barNode->containsWorldPoint(touch.location)) return true;
    for (const PropID id : kAllProps) {
        const PropSprite* item = propItem(id);
        if (!item || !item->getIsSelected()) continue;
        aim(id, touch.location);
        return true;
    }
    return false;
}

void BottomLayer::aim(PropID id, Vec2 location) {
    if (!delegate) return;
    switch (id) {
        case PropMagicFish: return delegate->bottomSelectedMagicFishTouche(location);
        case PropShuffle: return delegate->bottomSelectedShuffleTouche(location);
        case PropRockets: return delegate->bottomSelectedRocketsTouche(location);
        case PropBombs: return delegate->bottomSelectedBombsTouche(location);
        default: return;
    }
}
