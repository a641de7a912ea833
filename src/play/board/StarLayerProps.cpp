// What the four props do to the board.

#include "audio/GameSound.h"
#include "engine/actions/Actions.h"
#include "play/board/ReplaceParticle.h"
#include "play/board/StarLayer.h"

using namespace engine;

namespace {

constexpr float kShuffleTime = 0.7f;

void playReplaceEffect() { playSound(EffectReplace); }
void setDefaultDisplayTexture(StarSprite* tile) { tile->setDefaultSpriteTexture(); }

}  // namespace

// Fires a rocket up one column: it selects each cat there, bottom row first, and bursts them in
// that order. Three cats burst at 0.10, 0.17 and 0.24 seconds, and the follow-up runs at 0.41.
void StarLayer::rocketsEliminateAction(int column) {
    unselectAllSelectedStars();
    for (int row = 0; row < kBoardSide; ++row) addSpriteToSelected(gameData->starDataWithPos(column, row));

    float wait = 0.1f;
    for (StarSprite* tile : selectedStars) {
        burstAfter(wait, tile);
        wait += 0.07f;
    }
    // The capture calls takeSelectedStars now, not when the timer fires. The cells leave the
    // record and the selection empties at once, so the loop that reads selectedStars has to come
    // first.
    after(wait + 0.1f, [this, record = takeSelectedStars(true)] { rocketsDidEliminateActionDone(*record); });
}

// The whole column is gone, so no cat is left in it to fall and the columns can close straight
// away.
void StarLayer::rocketsDidEliminateActionDone(const EliminateRowsAndNumber& record) {
    reportRemoval(record);
    repairColumn();
}

void StarLayer::bombsEliminateAction(int column, int row) {
    unselectAllSelectedStars();
    for (int y = row - 1; y <= row + 1; ++y) {
        // Cells without a cat add nothing, so a bomb in the corner at column 0, row 0 takes four
        // cats at most.
        for (int x = column - 1; x <= column + 1; ++x) addSpriteToSelected(gameData->starDataWithPos(x, y));
    }

    float wait = 0;
    for (StarSprite* tile : selectedStars) {
        tile->run(sequence({delay(wait), together({scaleTo(0.15f, 0), fadeOut(0.15f)}), removeSelf()}));
        wait += 0.01f;
    }
    // Unlike a rocket, a bomb can leave cats hanging above a gap, so this goes through the falls
    // before the columns close. With nine cats the last starts to shrink at 0.08 seconds and is
    // gone by 0.23, ahead of the follow-up at 0.29.
    after(wait + 0.2f, [this, record = takeSelectedStars(true)] { didEliminateStarRows(*record); });
}

void StarLayer::shuffleCatsAction() {
    unselectAllSelectedStars();
    // The record is shuffled before the loop, so that homeOf gives each tile its new place while
    // position() still gives the old one.
    gameData->shuffleCatsForce();
    for (StarSprite* tile : starSprites) {
        const Vec2 from = tile->position();
        const Vec2 to = homeOf(tile);
        // The control point lies at the target's height, three quarters of the way across: from x
        // 0 to x 100 it is at 75.
        const Vec2 approach{to.x - (to.x - from.x) / 4, to.y};
        // Moves add up, so the rest of a hop would carry the cat past its cell.
        tile->stopAllActions();
        tile->run(ease(easing::sineOut, bezierTo(kShuffleTime, from, approach, to)));
    }
    after(kShuffleTime, [this] { starLayerUnlock(); });
    playSound(EffectPropShuffle);
}

void StarLayer::replaceStarAtPos(const Vec2& cell, StarValue colour, bool forGuide) {
    if (StarData* cat = gameData->starDataWithPos(static_cast<int>(cell.x), static_cast<int>(cell.y))) {
        starLayerLock();
        cat->setStarValue(colour);
        if (StarSprite* tile = tileOf(cat)) {
            // Runs while the tile is scaled to 0, so the change of picture is never seen. The cell
            // has its new colour by then.
            const auto change = [this, tile] {
                playReplaceEffect();
                setDefaultDisplayTexture(tile);
                showReplaceParticle(tile);
            };
            // Shrinking and growing take 0.6 seconds. The tutorial's extra 0.4 puts the end at
            // 1.0, after the group has been selected at 0.7.
            tile->run(sequence({scaleTo(0.3f, 0), call(change),
                                ease(easing::sineOut, scaleTo(0.3f, tileScale(tile))),
                                delay(forGuide ? 0.4f : 0), call([this] { replaceStarActionDone(); })}));
        }
    }
    if (forGuide) after(0.7f, [this] { showSelectedForMagciFish(); });
}

void StarLayer::showReplaceParticle(const StarSprite* tile) {
    addParticle(ReplaceParticle::create(), tile, 1);
}

// A new colour can break up the last group as well as make one, so the end of the game is checked
// here too.
void StarLayer::replaceStarActionDone() {
    if (checkGameOver()) {
        gameOver();
    } else if (delegate) {
        delegate->starLayerDidRepleaceStar();
    }
}

void StarLayer::showSelectedForMagciFish() {
    unselectAllSelectedStars();
    selectGroup(gameData->starDataWithPos(kGuideColumn, kGuideRow));
}

void StarLayer::showShadeForMagicFish(int column, int row) {
    // Tiles are compared by their cell. If the place is empty this is null, and every cat darkens.
    const StarData* chosen = gameData->starDataWithPos(column, row);
    for (StarSprite* tile : starSprites) {
        if (tile->getStarData() != chosen) tile->showShade();
    }
}

void StarLayer::hiddenShadeForMagicFish() {
    for (StarSprite* tile : starSprites) tile->clearShade();
}
