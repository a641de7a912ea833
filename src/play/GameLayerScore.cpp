// What a removal earns: its points, on the record and on the screen, and praise for a large group.

#include "audio/GameSound.h"
#include "engine/actions/Actions.h"
#include "foundation/resolution/Art.h"
#include "play/GameLayer.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

// Turns a removal into points and shows them. starLayerGetScore changes the record, while the
// other star layer callbacks only animate: small numbers fly to the score label and one total
// rises from the last cat. Removals by hand also feed the attempt's metrics, may earn a word of
// praise and can start the gift box timer; those by a prop do none of this.
constexpr int kPointsPerCatOfProp = 5;

struct Praise {
    int fromCats;
    const char* frame;
};
// Must run from large to small, because showGood takes the first entry that fits. A group of 17
// fails at 20 and gets the 16 entry; in rising order it would stop at 8.
constexpr Praise kPraises[] = {
    {20, "GameText/Fantastic.png"},
    {16, "GameText/Excellent.png"},
    {12, "GameText/Cool.png"},
    {8, "GameText/Good.png"},
};

// With a prop 6 cats are worth 30 points, a flat 5 apiece. By hand the game's own scale for group
// sizes applies.
int pointsFor(int cats, bool byProp) {
    return byProp ? kPointsPerCatOfProp * cats : MVGameData::scoreWithStarNumber(cats);
}

}  // namespace

void GameLayer::starLayerGetScore(int count, bool byProp) {
    recordEliminateMetrics(count, byProp);
    gameData->addScore(pointsFor(count, byProp));
    topInfoLayer->updateScoreLabel(true);

    // Tested after the points are added, so the removal that reaches the target announces it. The
    // flag then keeps later removals from announcing it again.
    if (gameData->getIsStageCleared() || gameData->getScore() < gameData->getTargetScore()) return;
    gameData->setIsStageCleared(true);
    playSound(EffectLevelCleared);
    topInfoLayer->showLevelClearedSprite();
}

// Props are left out because starLayerGameOver passes the largest group to the difficulty profile,
// and that should reflect groups found by hand.
void GameLayer::recordEliminateMetrics(int count, bool byProp) {
    if (!byProp) metrics.addGroup(count);
}

Node* GameLayer::addPoints(int points, const StarSprite* cat, int z) {
    // By way of the board, which the cat may have left already.
    return place(
        MVLabelSpriteFrame::create(std::to_string(points), "ScoreNumber/", "Game/ScoreNumber.pvr.ccz"),
        toLocal(starLayer->toWorld(cat->position())), z);
}

void GameLayer::starLayerWillEliminateStar(StarEliminateParam* param) {
    if (!param || !param->getStarSprite()) return;
    Node* points = addPoints(param->getNumber(), param->getStarSprite(), kBoardZ);
    const float scale = art(2);
    points->setScale(scale);

    const Vec2 goal = toLocal(topInfoLayer->getScoreLabelPosition());
    // Time is distance over speed, so the numbers all fly equally fast: half of art(800) takes 0.5
    // seconds.
    const float seconds = (goal - points->position()).length() / art(800);
    points->run(
        sequence({ease(easing::out(2), together({moveTo(seconds, goal), scaleTo(seconds, scale * 0.3f)})),
                  scaleTo(1, scale * 0.001f), removeSelf()}));
}

void GameLayer::starLayerDidEliminateStar(int count, StarSprite* last, bool byProp) {
    topInfoLayer->hiddenPointWillGetLable();
    // Without a last cat there is no place for the total, and praise and the gift box timer are
    // skipped as well.
    if (!last) return;

    // Worked out by the same function as the score itself, so the number shown agrees with the
    // points added.
    addPoints(pointsFor(count, byProp), last, kEffectZ)
        ->run(sequence({ease(easing::exponentialOut,
                             together({moveBy(0.5f, artPoint(0, 150)), scaleTo(0.5f, art(2.5f))})),
                        scaleTo(0.7f, 0.3f), together({fadeOut(0.5f), scaleTo(0.5f, 0)}), removeSelf()}));
    if (byProp) return;
    showGood(count);
    startCheckGiftBoxEnable();
}

void GameLayer::showGood(int count) {
    const auto* praise =
        std::ranges::find_if(kPraises, [count](const Praise& p) { return count >= p.fromCats; });
    if (praise == std::end(kPraises)) return;
    playSound(EffectGood);

    Sprite* word = place(frameSprite(praise->frame), center() + Vec2{0, 50}, kPraiseZ);
    word->setScale(3);
    word->setOpacity(0);
    word->run(sequence({ease(easing::in(5), together({scaleTo(0.3f, 1), fadeIn(0.3f)})), blink(0.5f, 5),
                        delay(1), fadeOut(0.7f), removeSelf()}));
}
