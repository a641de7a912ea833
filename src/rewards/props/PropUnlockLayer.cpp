/*
 * Announces a newly unlocked prop and lets the player collect it. The unlock is written to the
 * profile while init runs, before the panel is laid out, so it does not depend on the button. The
 * button only posts a notification with the prop's id and closes the panel. Nothing here adds to
 * the number of props held.
 */
#include "rewards/props/PropUnlockLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "effects/HeldArmature.h"
#include "engine/core/Notifications.h"
#include "foundation/resolution/Art.h"
#include "foundation/values/MVNumber.h"
#include "ui/kit/MVMenuItemSprite.h"
#include "ui/kit/Pieces.h"
#include "ui/props/PropKind.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kSheet = "Game/PropUnlockLayer";
enum ZOrder { kStarZ = 1, kWellZ, kContentZ };

}  // namespace

bool PropUnlockLayer::init(PropID id) {
    if (!LayerAlertBase::init()) return false;
    // Has to come before layOut, which takes its frames from these sheets.
    loadResources();
    propID = id;
    animationType = AlertAnimationTop;

    unlockHolding();
    layOut();
    after(0.2f, playUnlockEffect);
    return true;
}

Sprite* PropUnlockLayer::getBGSprite() { return sweptBackdrop("Game/PropUnlockLayerBG.webp"); }

void PropUnlockLayer::loadResources() {
    loadSheet(kPropsSheet);
    loadSheet(kSheet);
}

// The prop sheet stays loaded; only the sheet of this panel is released.
void PropUnlockLayer::unloadResoreces() { unloadSheet(kSheet); }

// Marks the unlock as shown and the guide as done along with the state, so the three agree. It can
// be const because it alters the profile's record and not the layer. A prop without a record is
// left alone.
void PropUnlockLayer::unlockHolding() const {
    PropData* prop = profile().getPropWithID(propID);
    if (!prop) return;
    prop->setDidShowUnlock(true);
    prop->setDidGuide(true);
    prop->setPropState(PropUnlocked);
}

void PropUnlockLayer::layOut() {
    Node* ribbon =
        bgNode->place(frameSprite("CommonResource/challengeTipstitleBG.png"), belowTop(55), kContentZ);
    ribbon->place(captionSprite("PropUnlockLayer/propUnlock"),
                  {ribbon->width() / 2, ribbon->height() - art(56)});

    const Vec2 pictureSpot = belowTop(253);
    const Vec2 textSpot = belowTop(455);
    // Star, text well and content have rising z values, so the star turns behind the picture and
    // the caption lies on its well.
    bgNode->place(HeldArmature::create(ArmatureRotateStar, HeldArmature::kLoop), pictureSpot, kStarZ);
    bgNode->place(frameSprite("PropUnlockLayer/propTextBG.png"), textSpot, kWellZ);
    // For an unknown prop the picture and text are left out, but the panel and its button still
    // appear.
    if (const PropKind* kind = findPropKind(propID)) {
        bgNode->place(frameSprite(kind->bigPicture), pictureSpot, kContentZ);
        bgNode->place(captionSprite(kind->unlockText), textSpot, kContentZ);
    }
    // Here x is measured from the right of the visible area, while y still follows the panel.
    bgNode->place(frameSprite("PropUnlockLayer/propX3.png"), {visibleSize.width - art(172), belowTop(295).y},
                  kContentZ);

    menu->place(MVMenuItemSprite::createWithFace(buttonNode, [this] { claimButtonAction(); }), belowTop(596));
}

Node* PropUnlockLayer::buttonNode() {
    return stacked(frameSprite("PropUnlockLayer/buttonBg.png"), captionSprite("PropUnlockLayer/collect"),
                   artPoint(0, 6));
}

void PropUnlockLayer::claimButtonAction() {
    // Ignores taps during the entrance and once the panel is closing, so a quick second tap does
    // not post the notification again.
    if (isShowing || isDismissing) return;
    playGameSoundEffect(EffectButton);
    // The id travels as an int wrapped in MVNumber, so a receiver has to cast it back to PropID.
    Notifications::post(NotificationPropIsUnlcok, MVNumber::create(static_cast<int>(propID)));
    dismiss(true);
}

void PropUnlockLayer::dismissActionDone() {
    LayerAlertBase::dismissActionDone();
    unloadResoreces();
}
