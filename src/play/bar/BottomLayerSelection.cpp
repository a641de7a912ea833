// What the bar shows while a prop is being aimed: its shade, the banner, the highlighted copy of the
// button and a tutorial's pointing hand.

#include "audio/GameSound.h"
#include "effects/HeldArmature.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/resolution/Art.h"
#include "platform/ads/MVAdController.h"
#include "play/bar/BottomLayer.h"
#include "ui/kit/Pieces.h"
#include "ui/kit/TipBoard.h"
#include "ui/props/PropKind.h"

using namespace engine;
using namespace morvek;

namespace {

// Shade and banner content share the value 3 without competing, since one lies in barNode and the
// other in topNode.
enum ZOrder { kStarZ = 1, kContentZ = 3, kShadeZ = 3, kSelectionZ = 5, kHandZ = 10 };
constexpr int kTextTag = 100;
constexpr int kShadeOpacity = 180;
constexpr float kSelectTime = 0.3f;
constexpr float kCancelTime = 0.2f;
constexpr float kUsualTextInset = 242;

/// From the banner's right edge to the middle of its text, in art pixels.
float textInset(PropID id) {
    // The magic fish keeps one inset in every language, the one showTopTextSpriteMagicFish uses,
    // so its second text takes the place of the first. For other props a larger inset moves the
    // text left: 262 puts it 20 art pixels further left than 242.
    if (id == PropMagicFish) return kUsualTextInset;
    switch (MVLanguageHelper::getCurrentLanguage()) {
        case LanguageRussian:
        case LanguagePortuguese:
        case LanguageIndonesian: return 262;
        case LanguageVietnamese:
        case LanguageThai: return 252;
        default: return kUsualTextInset;
    }
}

}  // namespace

// Locks the bar, then brings in the shade, the banner and the highlighted copy together. The bar's
// own menu stays locked until a cancellation with unlockAfter or a call to layerIsUnlock.
void BottomLayer::showSelectedState(PropID id) {
    if (isBannerMoving()) return;
    topShowing = true;
    layerIsLock();

    barNode->removeChild(shadeLayer);
    shadeLayer = barNode->place(ColorLayer::create(kBlack, 0, barNode->contentSize()),
                                artPoint(0, isBarRaised() ? -11 : -5), kShadeZ, anchors::kBottomLeft);
    if (!topNode) showTopBackGround(id);
    showSelectedItem(id);
    if (delegate) delegate->bottomShowShadeLayer();

    shadeLayer->run(fadeTo(kSelectTime, kShadeOpacity));
    // The banner starts just above the window: with a window 1000 high and a banner 200 high, its
    // centre starts at 1100.
    topNode->setPosition({width() / 2, height() + topNode->height() / 2});
    topNode->run(ease(easing::exponentialOut, moveTo(kSelectTime, bannerRestingPlace())));
    after(kSelectTime, [this] { showSelectedstateActionDone(); });
}

void BottomLayer::showTopBackGround(PropID id) {
    // The id must belong to a known kind. Both ways into showSelectedState first look up the
    // prop's button, and addPropButton builds none without a kind.
    const PropKind& kind = *findPropKind(id);
    // The position is left empty because showSelectedState sets the starting place.
    topNode = place(panelOn(sweptBackdrop("Game/BottomLayer/BottomLayerTopBG.pvr.ccz")), {}, kSelectionZ);
    const Vec2 spot{art(134), topNode->height() - art(120)};
    topNode->place(frameSprite(kind.bigPicture), spot, kContentZ)->setScale(0.9f);

    // The star's rays are longer than the banner is high.
    Node* inside = ClippingNode::create(
        ColorLayer::create(kBlack, kOpaque, {topNode->width(), topNode->height() - art(8)}));
    topNode->place(inside, artPoint(0, 6), kStarZ, anchors::kBottomLeft);
    inside->place(HeldArmature::create(ArmatureRotateStar, HeldArmature::kLoop), spot);

    showTopText(kind.bannerText, textInset(id));
}

void BottomLayer::showTopText(const char* frame, float distanceFromRight) {
    // The tag finds the earlier text, so a new one replaces it instead of being drawn over it.
    topNode->removeChild(topNode->childByTag(kTextTag));
    const Vec2 corner{topNode->width(), topNode->height()};
    topNode->place(frameSprite(frame), corner - artPoint(distanceFromRight, 106), kContentZ)
        ->setTag(kTextTag);
}

void BottomLayer::showTopTextSpriteMagicFish() {
    if (topNode) showTopText("BottomText/replaceCat.png", kUsualTextInset);
}

Vec2 BottomLayer::bannerRestingPlace() const {
    // With a window 1000 high, a banner 200 high and an inset of 50, the centre rests at 850 and
    // the top edge at 950. The banner must exist.
    return {width() / 2, height() - topNode->height() / 2 - topInset()};
}

void BottomLayer::adjustTopPosition() {
    // A banner on its way out is left alone, or this move would call it back.
    if (!topNode || topDismissing) return;
    topNode->stopAllActions();
    topNode->run(moveTo(0.4f, bannerRestingPlace()));
}

PropSprite* BottomLayer::selectedItemOf(PropID id) const {
    return selectedMenu ? selectedMenu->childByTag<PropSprite>(id) : nullptr;
}

void BottomLayer::showSelectedItem(PropID id) {
    if (selectedItemOf(id)) return;
    if (!selectedMenu) {
        selectedMenu = Menu::create();
        // The copies hang on the layer itself, outside barNode and its shade. Their separate menu
        // also stays enabled when layerIsLock disables the other one.
        addChild(selectedMenu, kSelectionZ);
    }
    PropSprite* copy = addPropButton(selectedMenu, id, [this, id] { propSelectedAction(id); });
    if (!copy) return;
    copy->showPropSelectedState();
    // In the tutorial the fish cannot be put back by pressing its copy.
    if (id == PropMagicFish && isPropGuiding) copy->setEnabled(false);
}

void BottomLayer::hiddenSelectedItem(PropID id) {
    if (PropSprite* copy = selectedItemOf(id)) copy->removeFromParent();
}

void BottomLayer::propSelectedAction(PropID id) {
    PropSprite* copy = selectedItemOf(id);
    if (!copy || isBannerMoving()) return;
    playSound(EffectButton);
    // Prevents a second press while the selection is being taken down.
    copy->setEnabled(false);
    if (id == PropMagicFish && delegate) delegate->bottomMagicFishSelectedAction();
    cancleSelectedProp(id, true);
}

void BottomLayer::cancleSelectedProp(PropID id, bool unlockAfter) {
    if (isBannerMoving()) return;
    cancleSelectedState(unlockAfter);
    if (PropSprite* item = propItem(id)) {
        item->setIsSelected(false);
        item->checkRefreshNumber();
    }
}

void BottomLayer::cancleSelectedState(bool unlockAfter) {
    // From here until the timer fires, isBannerMoving holds off new selections, further
    // cancellations and aiming.
    topDismissing = true;
    isPropGuiding = false;
    hiddenHandsSprite();
    if (delegate) delegate->bottomDismissShadeLayer();

    for (const PropID id : kAllProps) {
        if (PropSprite* copy = selectedItemOf(id)) copy->canclePropSelectedState();
    }
    if (shadeLayer) shadeLayer->run(fadeOut(kCancelTime));
    if (topNode) {
        // A move still running from adjustTopPosition would otherwise work against the exit.
        topNode->stopAllActions();
        topNode->run(
            ease(easing::exponentialIn, moveTo(kCancelTime, {width() / 2, height() + topNode->height()})));
    }
    // The menu is unlocked after the old nodes are discarded, so a new selection cannot meet them.
    // Without unlockAfter the bar stays locked for the caller to release.
    after(kCancelTime, [this, unlockAfter] {
        cancleSelectedStateDone();
        if (unlockAfter) layerIsUnlock();
    });
}

void BottomLayer::cancleSelectedStateDone() {
    topDismissing = false;
    // These pointers must be null afterwards: showSelectedState builds a banner, and
    // showSelectedItem a menu, just when there is none.
    discard(shadeLayer, topNode, selectedMenu);
}

// Selects without the button sound and without testing the count; canShowPropGuide has that test.
void BottomLayer::showSelectedForGuide(PropID id) {
    PropSprite* item = propItem(id);
    if (!item || isBannerMoving()) return;
    item->setIsSelected(true);
    // Must be set before showSelectedState, since showSelectedItem reads it to disable the fish's
    // copy.
    isPropGuiding = true;
    showSelectedState(id);
    if (id != PropMagicFish) showHandsSprite();
}

void BottomLayer::showHandsSprite() {
    removeChild(handsSprite);
    // 5.5 tiles is the middle of the sixth cell: with tiles of 64 that is 352, measured from the
    // left and from the top of the bar.
    const float middleCell = 5.5f * MVGameData::getGameTileSize();
    handsSprite = place(pointingHand(), {middleCell + art(2), middleCell + barNode->height()}, kHandZ,
                        anchors::kTopLeft);
}

void BottomLayer::hiddenHandsSprite() {
    // Clearing the member first makes a second call harmless and lets a new hand appear while the
    // old one still fades.
    if (Sprite* hand = std::exchange(handsSprite, nullptr))
        hand->run(sequence({fadeOut(kCancelTime), removeSelf()}));
}
