// The board after a removal: cats fall, columns close, and the attempt may end.

#include "engine/actions/Actions.h"
#include "play/board/FreeFallAction.h"
#include "play/board/MoveX.h"
#include "play/board/SlowFallActionY.h"
#include "play/board/StarLayer.h"

using namespace engine;

namespace {

constexpr float kClosingTimePerColumn = 0.2f;
constexpr float kBlinkTime = 0.7f;
constexpr float kSweepStep = 0.2f;

}  // namespace

// Lists the falls of one column without changing the record. `floor` counts the cats met so far,
// which is the row the next one belongs in: cats in rows 0, 2 and 5 give the moves 2 to 1 and 5 to
// 2.
std::vector<StarLayer::Move> StarLayer::fallsIn(int column) const {
    std::vector<Move> moves;
    int floor = 0;
    for (int row = 0; row < kBoardSide; ++row) {
        StarData* cell = gameData->starDataWithPos(column, row);
        if (!cell) continue;
        if (row != floor) moves.push_back({cell, column, floor});
        ++floor;
    }
    return moves;
}

// Does the same across the board: an empty column does not advance `firstFree`, so cats in columns
// 0, 2 and 3 move to 0, 1 and 2. Each move keeps the row its cat has now, so the list must be made
// after the falls are in the record.
std::vector<StarLayer::Move> StarLayer::closingMoves() const {
    std::vector<Move> moves;
    int firstFree = 0;
    for (int column = 0; column < kBoardSide; ++column) {
        bool hasCats = false;
        for (int row = 0; row < kBoardSide; ++row) {
            StarData* cell = gameData->starDataWithPos(column, row);
            if (!cell) continue;
            hasCats = true;
            if (column != firstFree) moves.push_back({cell, firstFree, row});
        }
        if (hasCats) ++firstFree;
    }
    return moves;
}

// Works only if the target place is free. Both lists run from the low end up, so whatever stood
// there has already moved on.
StarSprite* StarLayer::moveCell(const Move& move) {
    // Keeps the cell alive while the record does not hold it. The old key has to go before the
    // position changes, because the key is read afresh afterwards.
    const RefPtr<StarData> cell = move.cell;
    gameData->removeStarForKey(cell->getKey());
    cell->setPosX(move.column);
    cell->setPosY(move.row);
    gameData->setStarForKey(cell, cell->getKey());
    return tileOf(cell);
}

// Brings the record to rest at once, without animation: first the falls of all columns, then the
// closing.
void StarLayer::settleRecord() {
    for (int column = 0; column < kBoardSide; ++column) {
        for (const Move& move : fallsIn(column)) moveCell(move);
    }
    for (const Move& move : closingMoves()) moveCell(move);
}

void StarLayer::didEliminateStarRows(const EliminateRowsAndNumber& record) {
    reportRemoval(record);
    float longest = 0;
    // getRows holds column numbers, whatever its name. The columns fall side by side, so closing
    // waits for the slowest; if nothing falls the wait is 0.
    for (const int column : record.getRows()) longest = std::max(longest, repairRow(column));
    after(longest, [this] { repairColumn(); });
}

// The record takes its final state at once and the tiles catch up. A cell without a tile still
// moves in the record but adds no time.
float StarLayer::repairRow(int column) {
    float longest = 0;
    for (const Move& move : fallsIn(column)) {
        StarSprite* tile = moveCell(move);
        if (!tile) continue;
        SlowFallActionY* lift = SlowFallActionY::create(300, 3000, tile->position());
        Action* fall = sequence({lift, FreeFallAction::create(lift->getEndPosition(), homeOf(tile))});
        longest = std::max(longest, tile->run(fall)->duration());
    }
    return longest;
}

void StarLayer::repairColumn() {
    float longest = 0;
    for (const Move& move : closingMoves()) {
        // Must be read before moveCell overwrites the column. A cat going from column 5 to column
        // 3 takes 0.4 seconds.
        const float seconds = kClosingTimePerColumn * static_cast<float>(move.cell->getPosX() - move.column);
        longest = std::max(longest, seconds);
        if (StarSprite* tile = moveCell(move)) {
            tile->run(ease(easing::sineInOut, MoveX::create(seconds, homeOf(tile))));
        }
    }
    after(longest, [this] { didRepair(); });
}

// Runs once the record has settled, since falls and closing can bring cats of one colour together
// and so make new moves.
void StarLayer::didRepair() {
    if (checkGameOver()) {
        gameOver();
    } else {
        starLayerUnlock();
    }
}

void StarLayer::gameOver() {
    isLock = true;
    // A passed game gets its next board in here, so what follows goes by the tiles and not by the record.
    if (delegate) delegate->starLayerGameOver();
    for (StarSprite* tile : starSprites) tile->run(sequence({blink(kBlinkTime, 14), fadeIn(1.f / 60)}));
    after(kBlinkTime, [this] { eliminateBonusStarSprites(); });
}

// Compares rows first and columns second: row 3, column 1 goes before row 2, column 8, which goes
// before row 2, column 1. Null ranks below every cat.
int StarLayer::sortStarSprite(const StarSprite* a, const StarSprite* b) {
    const auto rank = [](const StarSprite* tile) {
        return tile ? std::pair{tile->getStarData()->getPosY(), tile->getStarData()->getPosX()}
                    : std::pair{-1, -1};
    };
    return (rank(a) > rank(b)) - (rank(a) < rank(b));
}

void StarLayer::eliminateBonusStarSprites() {
    // A copy, so that sorting leaves the order of starSprites alone.
    Tiles tiles = starSprites;
    std::ranges::sort(tiles,
                      [](const StarSprite* a, const StarSprite* b) { return sortStarSprite(a, b) > 0; });

    float wait = 0;
    int swept = 0;
    for (StarSprite* tile : tiles) {
        // Counts this cat as swept, so the first cat already reports the bonus for one leftover.
        const int bonus = MVGameData::bonusScoreWithRemain(swept + 1);
        burstAfter(wait, tile, [this, bonus] { willEliminateBonusStar(bonus); });
        // Once the bonus is used up, the rest go together.
        if (MVGameData::bonusScoreWithRemain(swept) > 0) wait += kSweepStep;
        ++swept;
    }
    // With no leftovers the wait is 0, and the delegate still hears of the end.
    after(wait, [this] { didEliminateBonusStar(); });
}

void StarLayer::willEliminateBonusStar(int bonus) {
    if (delegate) delegate->starLayerEliminateBonueStar(bonus);
}

void StarLayer::didEliminateBonusStar() {
    const int bonus = MVGameData::bonusScoreWithRemain(static_cast<int>(starSprites.size()));
    if (delegate) delegate->starLayerDidEliminateBonusStar(bonus);
}
