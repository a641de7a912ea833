/*
 * Shows a panel of colour buttons beside one cat and reports the colour picked for it. init builds
 * the panel above or below the cat, showInNode pops it in, and dismiss pops it out and ends with
 * the layer's removal. magicStarSelected checks a tap, then locks the menu and hands cell and
 * colour to the delegate. The cat's colour and the number of fish are left untouched here.
 */
#include "play/board/MagicStarLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "foundation/resolution/Art.h"
#include "play/board/StarSprite.h"
#include "ui/kit/MenuItemNormalSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;

namespace {

constexpr const char* kPanelPicture = "Game/MagicFishLayerBG.pvr.ccz";
constexpr int kZOrder = 9;
constexpr int kButtonZ = 2;
constexpr int kForbiddenMarkZ = 4;
constexpr int kFrameTag = 100;
/// From this row up there is no room above the cat.
constexpr int kFirstHighRow = 7;
constexpr Color kDimmed{120, 120, 120};

}  // namespace

bool MagicStarLayer::init(StarData* cell, Vec2 tileCentre) {
    if (!cell) return false;
    starData = cell;
    setIgnoresAnchorForPosition(false);
    setTouchEnabled(true);

    backgroundNode = panelOn(backdrop(kPanelPicture));
    // The panel's centre lies half its height plus one tile from the cat. With a panel 200 high
    // and tiles of 64 that is 164 units up, or 164 plus a gap of 12 art units down for cats in row
    // 7 and higher.
    const bool below = cell->getPosY() >= kFirstHighRow;
    const float reach = backgroundNode->height() / 2 + MVGameData::getGameTileSize();
    place(backgroundNode, {width() / 2, tileCentre.y + (below ? -reach - art(12) : reach)});

    menu = Menu::create();
    backgroundNode->addChild(menu);
    // Colours start at 1 and are added in order, so the first button holds colour 1.
    // selectedRedCatAction depends on that.
    for (int colour = 1; colour <= kStarColorCount; ++colour) addColorButton(static_cast<StarValue>(colour));
    showArrowSprite(tileCentre.x, below);
    return true;
}

void MagicStarLayer::addColorButton(StarValue colour) {
    // The temporary StarData serves just to look up the colour's picture.
    auto* button = MenuItemNormalSprite::create(frameSprite(StarData(colour).getStarFileName()));
    // Set after creation because the callback needs the button itself.
    button->setCallback([this, button] { magicStarSelected(button); });
    button->setTag(colour);
    button->setScale((MVGameData::getGameTileSize() + art(12)) / button->width());
    button->setTargetScale(button->scale());

    // Places the buttons at 126, 255, 384 and so on, by the number already added.
    const float x = art(126) + art(129) * static_cast<float>(colorButtons.size());
    colorButtons.push_back(menu->place(button, {x, backgroundNode->height() - art(73)}, kButtonZ));
}

void MagicStarLayer::showArrowSprite(float x, bool below) {
    if (arrowSprite) arrowSprite->removeFromParent();
    const float y = below ? backgroundNode->height() - art(17) : art(24);
    arrowSprite = backgroundNode->place(frameSprite("BottomLayer/arrow.png"), {x, y}, 0, anchors::kTop);
    // The picture is turned by half a circle about its top anchor when the panel hangs below the
    // cat, so the arrow points up at it.
    arrowSprite->setRotation(below ? 180 : 0);
}

void MagicStarLayer::showInNode(Node* parent) {
    if (isShowing || this->parent()) return;
    isShowing = true;
    parent->place(this, parent->toLocal(windowSize().center()), kZOrder);
    popIn(backgroundNode, [this] { didShow(); });
}

void MagicStarLayer::dismiss() {
    // The flag is not reset, so the exit runs once in a picker's life.
    if (std::exchange(isDismissing, true)) return;
    layerIslock();
    // Stops an entrance still under way, which would otherwise work against the exit on the same
    // node.
    backgroundNode->stopAllActions();
    popOut(backgroundNode, [this] { didDismiss(); });
}

void MagicStarLayer::didDismiss() {
    // The delegate hears of the exit while the layer is still in place; removal comes last because
    // it may release the layer.
    if (delegate) delegate->magicStarLayerDidDismiss();
    TextureCache::remove(kPanelPicture);
    removeFromParent();
}

void MagicStarLayer::adjustPosition(Vec2 position) { run(ease(easing::sineOut, moveTo(0.3f, position))); }

void MagicStarLayer::selectedRedCatAction() {
    setAllCatsColor(true);
    colorButtons.front()->setColor(kWhite);
}

void MagicStarLayer::setAllCatsColor(bool dark) {
    for (MenuItem* button : colorButtons) button->setColor(dark ? kDimmed : kWhite);
}

void MagicStarLayer::fishStoreAction() {
    playSound(EffectButton);
    if (delegate) delegate->magicStarLayerShowBuyToolsLayer();
}

void MagicStarLayer::magicStarSelected(MenuItem* button) {
    // With no fish left a tap does nothing, not even a sound.
    if (profile().getPropCountNumber(PropMagicFish) <= 0) return;
    if (Node* frame = chosenButton ? chosenButton->childByTag(kFrameTag) : nullptr) frame->removeFromParent();
    chosenButton = button;

    const auto colour = static_cast<StarValue>(button->tag());
    // Choosing the cat's present colour is refused with a mark, and the menu stays enabled for
    // another try.
    if (colour == starData->getStarValue()) {
        showForbiddenMark(button->position() - artPoint(0, 7));
        playSound(EffectError);
        return;
    }

    playSound(EffectSelectStar);
    // Locked before the delegate is called, so a second tap cannot send another colour.
    layerIslock();
    addSelectionFrame(button, art(94), kFrameTag);
    button->setColor(kWhite);
    button->run(selectionHop(art(3)));
    const Vec2 cell{static_cast<float>(starData->getPosX()), static_cast<float>(starData->getPosY())};
    if (delegate) delegate->magicStarLayerTouch(cell, colour);
}

void MagicStarLayer::showForbiddenMark(Vec2 position) {
    Sprite* mark = backgroundNode->place(frameSprite("Game/forbid.png"), position, kForbiddenMarkZ);
    mark->setScale(0);
    // The mark is gone after 0.05 + 0.1 + 0.1 = 0.25 s and removes itself, so quick taps can show
    // several at once.
    mark->run(sequence({scaleTo(0.05f, 1), delay(0.1f), fadeOut(0.1f), removeSelf()}));
}
