/*
 * Shows a single tutorial step: a shade, a button to press and an arrow at it, with a tip board
 * when the step teaches a prop. init chooses the content from the type, and entering the scene
 * starts the fade, during which the menu is locked. A press is passed to the delegate and does not
 * close the layer; that takes a call to dismiss. isShowing and isMissing keep the entrance and the
 * removal from overlapping or repeating.
 */
#include "play/bar/GuideToolsLayer.h"

#include "audio/GameSound.h"
#include "data/game/MVGameData.h"
#include "engine/actions/Actions.h"
#include "foundation/resolution/Art.h"
#include "play/bar/PropSprite.h"
#include "ui/kit/Pieces.h"
#include "ui/kit/TipBoard.h"

using namespace engine;

namespace {

enum ZOrder { kShadeZ, kContentZ, kArrowZ = 10 };
constexpr float kEntranceTime = 0.4f;

struct Tutorial {
    PropID prop;
    GuideToolsType firstStep;
};
// Searched in both directions. The red star step has no row, so propTaughtBy gives PropNone for it
// and init has to handle it separately.
constexpr Tutorial kTutorials[] = {
    {PropMagicFish, GuideToolsMagicStar},
    {PropShuffle, GuideToolsShuffle},
    {PropRockets, GuideToolsRockets},
    {PropBombs, GuideToolsBombs},
};

/// The raised bar lifts the board, and what points at either, by this much.
float lift() { return art(isBarRaised() ? 43 : 0); }

}  // namespace

GuideToolsType firstTutorialStep(PropID id) {
    const auto* found = std::ranges::find(kTutorials, id, &Tutorial::prop);
    // The empty value is 0, which matches no step because the steps start at 1.
    return found == std::end(kTutorials) ? GuideToolsType{} : found->firstStep;
}

PropID propTaughtBy(GuideToolsType type) {
    const auto* found = std::ranges::find(kTutorials, type, &Tutorial::firstStep);
    return found == std::end(kTutorials) ? PropNone : found->prop;
}

bool GuideToolsLayer::init(GuideToolsType type) {
    loadGuideSheets();
    setTouchEnabled(true);
    guideType = type;

    shade = clearShade();
    addChild(shade, kShadeZ);
    menu = Menu::create();
    addChild(menu, kContentZ);

    if (type == GuideToolsRedStar) {
        showRedStarButton();
    } else if (const PropKind* kind = findPropKind(propTaughtBy(type))) {
        showPropButton(*kind);
        showTipsNode(*kind);
    }
    return true;
}

void GuideToolsLayer::unloadResources() { unloadGuideSheets(); }

void GuideToolsLayer::showPropButton(const PropKind& kind) {
    const auto press = [this] {
        // The fish's first step has a delegate method of its own; the other props share one that
        // receives the type.
        guideType == GuideToolsMagicStar ? magicStarButtonAction() : propButtonAction();
    };
    menu->place(PropSprite::create(kind.id, press), kind.buttonPosition());
    // The arrow follows the button sideways but has a fixed height: 121 art pixels, or 164 with
    // the raised bar.
    showHandsSprite({kind.buttonPosition().x, art(121) + lift()});
}

void GuideToolsLayer::showRedStarButton() {
    const std::string picture = StarData::create(StarRed)->getStarFileName();

    // This is where the colour picker has its red cat when it is open on the tutorial's cell.
    const Vec2 spot{art(126), art(559) + lift()};
    Node* button = menu->place(MenuItemSprite::create(frameSprite(picture), frameSprite(picture), nullptr,
                                                      [this] { redStarButtonAction(); }),
                               spot);
    button->setTag(StarRed);
    // Makes the cat 12 art pixels wider than a tile. If tiles are 100, art(12) is 12 and the
    // picture is 80 wide, the scale is 112 / 80 = 1.4.
    button->setScale((MVGameData::getGameTileSize() + art(12)) / button->width());
    // Keeps the scene undimmed in this step. It has to be set during init, before onEnter starts
    // the fade that reads it.
    shadeOpacity = 0;
    showHandsSprite(spot + artPoint(0, 44));
}

void GuideToolsLayer::showTipsNode(const PropKind& kind) {
    place(tipBoard(kind.guideText, kWavingCat), {width() / 2 + art(8), height() - art(570, 570, 796)},
          kContentZ);
}

void GuideToolsLayer::showHandsSprite(Vec2 tip) {
    Sprite* arrow = place(frameSprite("GuideLayer/arrow.png"), tip, kArrowZ, anchors::kTop);
    // Anchored at its top and turned half round, the arrow points down with its body above the
    // tip.
    arrow->setRotation(180);
    arrow->run(forever(sequence({scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1)})));
}

void GuideToolsLayer::onEnter() {
    Layer::onEnter();
    showAction();
}

void GuideToolsLayer::showAction() {
    // Entering the scene again during the entrance or after dismissal does not start another fade.
    if (isShowing || isMissing) return;
    isShowing = true;
    layerIsLock();
    shade->setOpacity(0);
    shade->run(fadeTo(kEntranceTime, shadeOpacity));
    after(kEntranceTime, [this] { showActionDone(); });
}

void GuideToolsLayer::showActionDone() {
    // Sets the final opacity outright, so the result does not depend on whether the fade or the
    // timer finishes first.
    shade->setOpacity(shadeOpacity);
    isShowing = false;
    layerIsUnlock();
}

void GuideToolsLayer::dismiss() {
    // A call during the entrance is dropped, not postponed, so the owner has to call again later.
    if (!isShowing && !isMissing) dismissActionDone();
}

void GuideToolsLayer::dismissActionDone() {
    // Marked before anything else, so a repeated dismiss does nothing. The delegate is dropped
    // before removal, and removal comes last because it may release the layer.
    isMissing = true;
    layerIsLock();
    delegate = nullptr;
    unloadResources();
    removeFromParent();
}

void GuideToolsLayer::magicStarButtonAction() {
    playSound(EffectButton);
    if (delegate) delegate->guideToolsMagicStarButtonAction();
}

void GuideToolsLayer::redStarButtonAction() {
    playSound(EffectButton);
    if (delegate) delegate->guideToolsRedStarButtonAction();
}

void GuideToolsLayer::propButtonAction() {
    playSound(EffectButton);
    // The type tells the delegate which prop's button was pressed.
    if (delegate) delegate->guideToolsPropButtonAction(guideType);
}
