/*
 * Lets the player touch one of three boxes and decides the bonus by a weighted draw, not by which
 * box was touched. A touch reaches giftBoxAction, which draws, reports the result to the delegate
 * and starts the exit. The isShowing and isDismissing flags keep entrance and exit apart, and
 * didPick makes the pick final.
 */
#include "rewards/gift/PickGiftBoxLayer.h"

#include "audio/GameSound.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "foundation/resolution/Art.h"
#include "platform/analytics/MVFirebaseHelper.h"
#include "rewards/gift/GiftArt.h"
#include "rewards/gift/GiftBoxSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr int kBoxCount = 3;
constexpr int kShadeOpacity = 204;
constexpr float kEntranceTime = 0.3f;
constexpr float kExitTime = 0.2f;

}  // namespace

bool PickGiftBoxLayer::init() {
    loadGiftArt();
    setIgnoresAnchorForPosition(false);
    setTouchEnabled(true);

    shade = ColorLayer::create(kBlack, kShadeOpacity);
    addChild(shade);
    place(captionSprite("VideoGiftLayer/pickGiftBox"), {width() / 2, height() - art(430)});
    // The boxes stand at 204, 386 and 568 art pixels, and each passes its own index back when
    // touched.
    for (int i = 0; i < kBoxCount; ++i) {
        auto* box = GiftBoxSprite::createWithNormal([this](int index) { giftBoxAction(index); }, i);
        boxes.push_back(place(box, {art(204 + 182 * static_cast<float>(i)), height() - art(583)}));
    }

    MVFirebaseHelper::firebaseSelectContentEvents("GiftBox", "Display_PickGiftBox");
    return true;
}

void PickGiftBoxLayer::showInNode(Node* parent, int zOrder) {
    if (isShowing || isDismissing) return;
    isShowing = true;
    parent->place(this, parent->toLocal(windowSize().center()), zOrder);
    shade->setOpacity(0);
    shade->run(fadeTo(kEntranceTime, kShadeOpacity));
    after(kEntranceTime, [this] { showActionDone(); });
}

void PickGiftBoxLayer::showActionDone() {
    shade->stopAllActions();
    shade->setOpacity(kShadeOpacity);
    // Cleared before the call below, since dismiss refuses while it is set.
    isShowing = false;
    // A quick player has picked already, while the exit was still refused.
    if (didPick) dismiss();
}

void PickGiftBoxLayer::dismiss() {
    if (isShowing || isDismissing) return;
    isDismissing = true;
    shade->run(fadeOut(kExitTime));
    after(kExitTime, [this] { dismissActionDone(); });
}

void PickGiftBoxLayer::dismissActionDone() {
    // Removal comes last, so no member is touched after the parent lets go of the layer.
    isDismissing = false;
    removeFromParent();
}

void PickGiftBoxLayer::giftBoxAction(int touchedIndex) {
    if (didPick) return;
    playSound(EffectButton);
    const int drawn = randomBonus();
    // Leaves didPick unset, so the player can touch again.
    if (drawn == kNothingDrawn) return;

    didPick = true;
    boxes[drawn]->setTouchedIndex(touchedIndex);
    // The touched index says where the player pressed; the bonus belongs to the drawn box, which
    // may be another one.
    if (delegate) delegate->pickGiftBoxLayerSelectedItemAction(touchedIndex, boxes[drawn]->getBonusNum());
    dismiss();
}

int PickGiftBoxLayer::randomBonus() { return drawAmong({boxes.begin(), boxes.end()}); }
