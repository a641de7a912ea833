// Using the four props, and the tutorials that introduce them.

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "effects/HeldArmature.h"
#include "engine/actions/Actions.h"
#include "foundation/values/MVNumber.h"
#include "platform/analytics/MVFirebaseHelper.h"
#include "play/GameLayer.h"
#include "rewards/props/PropUnlockLayer.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

// Carries out the four props and leads through their tutorials. A touch is turned into a cell, and
// one that hits no cell costs nothing. Shuffle, rockets and bombs are spent at once by spendProp,
// which locks the board before the effect starts. The magic fish needs two steps: the touched cell
// opens a colour picker, and the prop is spent only when a colour comes back. Tutorials begin
// after the unlock panel, and the magic fish's ends when the star layer reports the replaced cat.
constexpr int kShadeOpacity = 180;

}  // namespace

// Aiming

void GameLayer::bottomShowShadeLayer() {
    if (shadeLayer) return;
    shadeLayer = clearShade();
    addChild(shadeLayer);
    shadeLayer->run(fadeTo(0.3f, kShadeOpacity));
}

void GameLayer::bottomDismissShadeLayer() {
    // The member is emptied before the fade begins, so a new shade can be made during the 0.2
    // seconds in which the old one is still visible.
    if (shadeLayer) std::exchange(shadeLayer, nullptr)->run(sequence({fadeOut(0.2f), removeSelf()}));
}

// Dividing by the tile size gives column and row, and the fraction is cut off: a touch 2.7 tiles
// across and 4.2 up is column 2, row 4. The result is null where there is no cat, and the touch
// handlers test for that.
StarData* GameLayer::cellAt(Vec2 worldPoint) const {
    const Vec2 inTiles = starLayer->toLocal(worldPoint) / MVGameData::getGameTileSize();
    return gameData->starDataWithPos(static_cast<int>(inTiles.x), static_cast<int>(inTiles.y));
}

// Cells are placed in the board's own space. Going by way of the world lets a caller convert the
// point into whatever space it draws in.
Vec2 GameLayer::worldPositionOf(const StarData* cell) const {
    return starLayer->toWorld(starLayer->positionWithPos(cell->getPosX(), cell->getPosY()));
}

void GameLayer::spendProp(PropID id, const char* event) {
    starLayer->starLayerLock();
    // In a tutorial the prop is free: the count stays as it is and no use is reported.
    if (!bottomLayer->getIsPropGuiding()) {
        reportPropUse(event);
        profile().addPropCountNumber(id, -1);
    }
    bottomLayer->cancleSelectedProp(id, false);
}

void GameLayer::reportPropUse(const char* event) const {
    MVFirebaseHelper::firebaseSelectContentEvents(event, "Level_" + std::to_string(gameData->getStage()));
}

// Shuffle, rockets and bombs

void GameLayer::showPropEffect(GameAnimationArmatureType type, Vec2 position, float seconds) {
    Node* armature = place(HeldArmature::create(type, HeldArmature::kOnce), position, kEffectZ);
    armature->after(seconds, [armature] { stopAnimationPartical(armature); });
}

void GameLayer::bottomSelectedShuffleTouche(const Vec2& location) {
    // The cell serves only to tell a touch on a cat from one beside it, since a shuffle needs no
    // target.
    if (!cellAt(location)) return;
    spendProp(PropShuffle, "UseShuffle");
    starLayer->shuffleCatsAction();
}

void GameLayer::bottomSelectedRocketsTouche(const Vec2& location) {
    const StarData* cell = cellAt(location);
    if (!cell) return;
    spendProp(PropRockets, "UseRockets");

    // Only the column matters: a touch on any cat in it gives the same result.
    const int column = cell->getPosX();
    showPropEffect(ArmatureRockets, {starLayer->positionWithPos(column, 0).x, -20}, 3);
    playSoundEffect(EffectPropRockets);
    starLayer->rocketsEliminateAction(column);
}

void GameLayer::bottomSelectedBombsTouche(const Vec2& location) {
    StarData* cell = cellAt(location);
    if (!cell) return;
    spendProp(PropBombs, "UseBomb");

    showPropEffect(ArmatureBombs, toLocal(worldPositionOf(cell)), 2);
    after(0.1f, [] { playSoundEffect(EffectPropBombs); });
    // The cats go 0.4 seconds into the explosion. The RefPtr keeps the cell alive until then, as
    // nothing else here guarantees that it outlives the wait.
    after(0.4f, [this, target = RefPtr<StarData>(cell)] { showStarLayerBombsAction(target); });
}

void GameLayer::showStarLayerBombsAction(const StarData* cell) {
    starLayer->bombsEliminateAction(cell->getPosX(), cell->getPosY());
}

// The magic fish

void GameLayer::bottomSelectedMagicFishTouche(const Vec2& location) {
    // Comes before the test for a cat, so a touch that misses still clears the selection.
    starLayer->unselectAllSelectedStars();
    StarData* cell = cellAt(location);
    if (!cell) return;
    bottomLayer->showTopTextSpriteMagicFish();
    showMagicStarLayer(worldPositionOf(cell), cell);
    playSound(EffectSelectStar);
}

// Puts the picker and the board's shade away without spending the prop.
void GameLayer::bottomMagicFishSelectedAction() {
    if (isLeaving) return;
    if (magicStarLayer) magicStarLayer->dismiss();
    starLayer->hiddenShadeForMagicFish();
}

void GameLayer::showMagicStarLayer(Vec2 worldPoint, StarData* cell) {
    // Touching another cat replaces the picker of the one before, so there is never more than one.
    removeChild(magicStarLayer);
    magicStarLayer = MagicStarLayer::create(cell, worldPoint);
    magicStarLayer->setDelegate(this);
    magicStarLayer->showInNode(this);
    starLayer->showShadeForMagicFish(cell->getPosX(), cell->getPosY());
}

void GameLayer::magicStarLayerTouch(const Vec2& cell, StarValue colour) {
    // Time has passed since the picker opened, so the cell is looked up again. Without a cat
    // there, or while leaving, the prop is kept.
    if (isLeaving || !gameData->starDataWithPos(static_cast<int>(cell.x), static_cast<int>(cell.y))) return;
    profile().addPropCountNumber(PropMagicFish, -1);
    recolour(cell, colour, false);
    reportPropUse("UseMagicFish");
}

// Shared by real use and the tutorial. Counting and reporting stay with magicStarLayerTouch, so
// the tutorial's fish costs nothing. The picker, the selection and the shade are cleared before
// the cat is replaced.
void GameLayer::recolour(Vec2 cell, StarValue colour, bool forGuide) {
    if (magicStarLayer) magicStarLayer->dismiss();
    bottomLayer->cancleSelectedMagicFish(false);
    starLayer->hiddenShadeForMagicFish();
    starLayer->replaceStarAtPos(cell, colour, forGuide);
}

// The last step of a recolouring. It gives the board back to the player and, after the tutorial,
// the back key as well.
void GameLayer::starLayerDidRepleaceStar() {
    starLayer->starLayerUnlock();
    isPropGuideActive = false;
}

// Tutorials

void GameLayer::showPropUnlcokLayer(PropID id) {
    showPanel<PropUnlockLayer>(kPropUnlockTag, kPropUnlockZ, [id] { return PropUnlockLayer::create(id); });
}

void GameLayer::didPropIsUnlock(Ref* propNumber) {
    const auto* number = dynamic_cast<MVNumber*>(propNumber);
    // A value of another type, or a number that is no known prop, ends here before anything is
    // shown.
    if (!number) return;
    const auto id = static_cast<PropID>(number->intValue());
    if (!findPropKind(id)) return;
    bottomLayer->showPropItem(id);

    // A game from an earlier version can reach this stage half played, without the tutorial's cat.
    if (id == PropMagicFish && !gameData->starDataWithPos(kGuideColumn, kGuideRow)) {
        isPropGuideActive = false;
        return;
    }
    // The dialog is gone before the tutorial is there, and no move may slip in between.
    starLayer->starLayerLock();
    after(0.4f, [this, id] {
        starLayer->starLayerUnlock();
        checkShowGuideLayer(firstTutorialStep(id));
    });
}

void GameLayer::checkShowGuideLayer(GuideToolsType type) {
    showDialog<GuideToolsLayer>(kGuideToolsTag, [&] {
        GuideToolsLayer* guide = GuideToolsLayer::create(type);
        guide->setDelegate(this);
        addChild(guide, kGuideToolsZ);
        return guide;
    });
    if (type != GuideToolsRedStar) return;
    // The picker from the previous step is still open, and its red cat is marked to match what the
    // guide points at.
    if (magicStarLayer) magicStarLayer->selectedRedCatAction();
    bottomLayer->showTopTextSpriteMagicFish();
}

void GameLayer::dismissGuideTools() {
    if (auto* guide = childByTag<GuideToolsLayer>(kGuideToolsTag)) guide->dismiss();
}

void GameLayer::guideToolsMagicStarButtonAction() {
    dismissGuideTools();
    // There is no test for null here: the step relies on didPropIsUnlock, which does not start
    // this tutorial without a cat in that cell.
    StarData* cell = gameData->starDataWithPos(kGuideColumn, kGuideRow);
    showMagicStarLayer(worldPositionOf(cell), cell);
    // The picker is only for show: the choice is made on the next step's red cat.
    magicStarLayer->setIsLock(true);
    magicStarLayer->layerIslock();

    bottomLayer->layerIsLock();
    bottomLayer->showSelectedForGuide(PropMagicFish);
    after(0.35f, [this] { checkShowGuideLayer(GuideToolsRedStar); });
}

void GameLayer::guideToolsRedStarButtonAction() {
    // The recolouring ends in starLayerDidRepleaceStar, and that is where the board is unlocked
    // and the tutorial's hold on the back key ends.
    dismissGuideTools();
    profile().setDidGuideMagicStar(true);
    recolour({kGuideColumn, kGuideRow}, StarRed, true);
}

// Only selects the prop. Nothing is spent yet, and spendProp leaves the count alone while the
// bottom layer is guiding.
void GameLayer::guideToolsPropButtonAction(GuideToolsType type) {
    dismissGuideTools();
    bottomLayer->showSelectedForGuide(propTaughtBy(type));
}
