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

constexpr int kShadeOpacity = 180;
/// The blue cat between the two red groups of the tutorial board.
constexpr int kGuideColumn = 5;
constexpr int kGuideRow = 3;

struct Tutorial {
    PropID prop;
    GuideToolsType firstStep;
};
constexpr Tutorial kTutorials[] = {
    {PropMagicFish, GuideToolsMagicStar},
    {PropShuffle, GuideToolsShuffle},
    {PropRockets, GuideToolsRockets},
    {PropBombs, GuideToolsBombs},
};

Node* propEffect(GameAnimationArmatureType type, float seconds) {
    Node* effect = HeldArmature::create(type, HeldArmature::kOnce);
    effect->run(sequence({delay(seconds), removeSelf()}));
    return effect;
}

}  // namespace

// Aiming

void GameLayer::bottomShowShadeLayer() {
    if (shadeLayer) return;
    shadeLayer = clearShade();
    addChild(shadeLayer);
    shadeLayer->run(fadeTo(0.3f, kShadeOpacity));
}

void GameLayer::bottomDismissShadeLayer() {
    if (shadeLayer) std::exchange(shadeLayer, nullptr)->run(sequence({fadeOut(0.2f), removeSelf()}));
}

StarData* GameLayer::cellAt(Vec2 worldPoint) const {
    const Vec2 inTiles = starLayer->toLocal(worldPoint) / MVGameData::getGameTileSize();
    return gameData->starDataWithPos(static_cast<int>(inTiles.x), static_cast<int>(inTiles.y));
}

Vec2 GameLayer::worldPositionOf(const StarData* cell) const {
    return starLayer->toWorld(starLayer->positionWithPos(cell->getPosX(), cell->getPosY()));
}

void GameLayer::spendProp(PropID id, const char* event) {
    starLayer->starLayerLock();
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

void GameLayer::bottomSelectedShuffleTouche(const Vec2& location) {
    if (!cellAt(location)) return;
    spendProp(PropShuffle, "UseShuffle");
    starLayer->shuffleCatsAction();
}

void GameLayer::bottomSelectedRocketsTouche(const Vec2& location) {
    const StarData* cell = cellAt(location);
    if (!cell) return;
    spendProp(PropRockets, "UseRockets");

    const int column = cell->getPosX();
    place(propEffect(ArmatureRockets, 3), {starLayer->positionWithPos(column, 0).x, -20}, kEffectZ);
    playSound(EffectPropRockets);
    starLayer->rocketsEliminateAction(column);
}

void GameLayer::bottomSelectedBombsTouche(const Vec2& location) {
    const StarData* cell = cellAt(location);
    if (!cell) return;
    spendProp(PropBombs, "UseBomb");

    place(propEffect(ArmatureBombs, 2), toLocal(worldPositionOf(cell)), kEffectZ);
    after(0.1f, [] { playSound(EffectPropBombs); });
    after(0.4f, [this, column = cell->getPosX(), row = cell->getPosY()] {
        starLayer->bombsEliminateAction(column, row);
    });
}

// The magic fish

void GameLayer::bottomSelectedMagicFishTouche(const Vec2& location) {
    starLayer->unselectAllSelectedStars();
    StarData* cell = cellAt(location);
    if (!cell) return;
    bottomLayer->showTopTextSpriteMagicFish();
    showMagicStarLayer(worldPositionOf(cell), cell);
    playSound(EffectSelectStar);
}

void GameLayer::bottomMagicFishSelectedAction() {
    if (isLeaving) return;
    if (magicStarLayer) magicStarLayer->dismiss();
    starLayer->hiddenShadeForMagicFish();
}

void GameLayer::showMagicStarLayer(Vec2 worldPoint, StarData* cell) {
    removeChild(magicStarLayer);
    magicStarLayer = MagicStarLayer::create(cell, worldPoint);
    magicStarLayer->setDelegate(this);
    magicStarLayer->showInNode(this);
    starLayer->showShadeForMagicFish(cell->getPosX(), cell->getPosY());
}

void GameLayer::magicStarLayerTouch(const Vec2& cell, StarValue colour) {
    if (isLeaving || !gameData->starDataWithPos(static_cast<int>(cell.x), static_cast<int>(cell.y))) return;
    profile().addPropCountNumber(PropMagicFish, -1);
    reportPropUse("UseMagicFish");
    recolour(cell, colour, false);
}

void GameLayer::recolour(Vec2 cell, StarValue colour, bool forGuide) {
    if (magicStarLayer) magicStarLayer->dismiss();
    bottomLayer->cancleSelectedMagicFish(false);
    starLayer->hiddenShadeForMagicFish();
    starLayer->replaceStarAtPos(cell, colour, forGuide);
}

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
    if (!number) return;
    const auto* tutorial =
        std::ranges::find(kTutorials, static_cast<PropID>(number->intValue()), &Tutorial::prop);
    if (tutorial == std::end(kTutorials)) return;
    bottomLayer->showPropItem(tutorial->prop);

    // A game from an earlier version can reach this stage half played, without the tutorial's cat.
    if (tutorial->prop == PropMagicFish && !gameData->starDataWithPos(kGuideColumn, kGuideRow)) {
        isPropGuideActive = false;
        return;
    }
    // The dialog is gone before the tutorial is there, and no move may slip in between.
    starLayer->starLayerLock();
    after(0.4f, [this, step = tutorial->firstStep] {
        starLayer->starLayerUnlock();
        checkShowGuideLayer(step);
    });
}

void GameLayer::checkShowGuideLayer(GuideToolsType type) {
    if (!childByTag<GuideToolsLayer>(kGuideToolsTag)) {
        GuideToolsLayer* guide = GuideToolsLayer::create(type);
        guide->setDelegate(this);
        addChild(guide, kGuideToolsZ, kGuideToolsTag);
    }
    if (type != GuideToolsRedStar) return;
    if (magicStarLayer) magicStarLayer->selectedRedCatAction();
    bottomLayer->showTopTextSpriteMagicFish();
}

void GameLayer::dismissGuideTools() {
    if (auto* guide = childByTag<GuideToolsLayer>(kGuideToolsTag)) guide->dismiss();
}

void GameLayer::guideToolsMagicStarButtonAction() {
    dismissGuideTools();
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
    dismissGuideTools();
    profile().setDidGuideMagicStar(true);
    recolour({kGuideColumn, kGuideRow}, StarRed, true);
}

void GameLayer::guideToolsPropButtonAction(GuideToolsType type) {
    dismissGuideTools();
    const auto* tutorial = std::ranges::find(kTutorials, type, &Tutorial::firstStep);
    if (tutorial != std::end(kTutorials)) bottomLayer->showSelectedForGuide(tutorial->prop);
}
