#pragma once

#include <vector>

#include "data/game/MVGameData.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "play/board/EliminateRowsAndNumber.h"
#include "play/board/StarEliminateParam.h"

/// The cat that the magic fish's tutorial turns red, between the two red groups of the tutorial board.
inline constexpr int kGuideColumn = 5;
inline constexpr int kGuideRow = 3;

/// Hears every step that the board takes. `byProp` is true for rockets and bombs.
class StarLayerDelegate {
public:
    virtual ~StarLayerDelegate() = default;

    virtual void starLayerDidLock() = 0;
    virtual void starLayerDidUnlock() = 0;
    virtual void starLayerDidSelectStars(int count) = 0;
    /// A removal begins. Its cells have left the record, but its cats still show.
    virtual void starLayerGetScore(int count, bool byProp) = 0;
    /// The cats are gone and nothing has fallen yet. `last` is null when there were none.
    virtual void starLayerDidEliminateStar(int count, StarSprite* last, bool byProp) = 0;
    /// One cat of a tapped group goes.
    virtual void starLayerWillEliminateStar(StarEliminateParam* param) = 0;
    virtual void starLayerGameOver() = 0;
    /// A leftover cat goes, and with it the bonus sinks to `bonus`.
    virtual void starLayerEliminateBonueStar(int bonus) = 0;
    virtual void starLayerDidEliminateBonusStar(int bonus) = 0;
    /// A recolouring has left a move. The board waits for its owner to unlock it.
    virtual void starLayerDidRepleaceStar() = 0;
};

/// The board of cats, from the deal-in to the sweep of the leftovers. The cells and the rules of scoring
/// belong to the game record; the board keeps the record in step with what the player does, and reports it.
///
/// The origin is the bottom-left corner of column 0, row 0. One layer serves one attempt.
class StarLayer : public engine::Layer {
public:
    /// A record that was saved while its cats were falling is settled first.
    static StarLayer* create(MVGameData* game) {
        return engine::makeWith<StarLayer>(&StarLayer::initWithGameData, game);
    }
    bool initWithGameData(MVGameData* game);

    void setStarLayerDelegate(StarLayerDelegate* newDelegate) { delegate = newDelegate; }

    /// A locked board ignores taps.
    bool getIsLock() const { return isLock; }
    void starLayerLock();
    void starLayerUnlock();

    engine::Vec2 positionWithPos(int column, int row) const;

    /// Deals the cats in and returns the seconds until the top row lands.
    float showStars();
    void touchAtPosition(engine::Vec2 point);
    void unselectAllSelectedStars();

    /// No move is left.
    bool checkGameOver() const { return gameData->checkGameOver(); }
    /// Ends the attempt and sweeps the leftovers. The board does this itself after a move; its owner does it,
    /// in place of unlocking, for a continued game that is dealt in without a move.
    void gameOver();
    /// Clears the picture for a player who leaves. The record keeps its cells.
    void eliminateAllStarSprites();

    // The props. The owner locks the board before the first three.

    void rocketsEliminateAction(int column);
    void bombsEliminateAction(int column, int row);
    void shuffleCatsAction();
    /// `cell` holds a column and a row. `forGuide` goes on to select the tutorial's group.
    void replaceStarAtPos(const engine::Vec2& cell, StarValue colour, bool forGuide);
    /// Darkens every cat but one.
    void showShadeForMagicFish(int column, int row);
    void hiddenShadeForMagicFish();

private:
    using Tiles = std::vector<engine::RefPtr<StarSprite>>;
    enum ZOrder { kTileZ = 4, kBurstZ };

    /// A cell that is about to take another place.
    struct Move {
        StarData* cell;
        int column;
        int row;
    };

    StarSprite* tileOf(const StarData* cell) const;
    engine::Vec2 homeOf(const StarSprite* tile) const;
    static float tileScale(const StarSprite* tile);

    bool isSelected(const StarData* cell) const;
    /// False when there is no such cat, or it is selected already.
    bool addSpriteToSelected(StarData* cell);
    void checkNearSame(StarData* cell);
    /// Selects the group of `cell`; false for a lone cat and for null.
    bool selectGroup(StarData* cell);

    void eliminateSelectedStars();
    /// Takes the selected cats out of the record, reports their score and empties the selection.
    engine::RefPtr<EliminateRowsAndNumber> takeSelectedStars(bool byProp);
    void willEliminateStar(StarEliminateParam* param);
    void reportRemoval(const EliminateRowsAndNumber& record);
    void didEliminateStarRows(const EliminateRowsAndNumber& record);

    std::vector<Move> fallsIn(int column) const;
    std::vector<Move> closingMoves() const;
    /// Returns the cell's tile, if it has one.
    StarSprite* moveCell(const Move& move);
    void settleRecord();
    /// Returns the seconds until the column's cats have landed.
    float repairRow(int column);
    void repairColumn();
    void didRepair();

    void eliminateBonusStarSprites();
    /// Positive when `a` is swept before `b`: the top row goes first, from right to left.
    static int sortStarSprite(const StarSprite* a, const StarSprite* b);
    void willEliminateBonusStar(int bonus);
    void didEliminateBonusStar();

    /// Waits, runs `beforeBurst` and `afterBurst` around a burst of the cat's colour, and removes the tile.
    void burstAfter(float seconds, StarSprite* tile, std::function<void()> beforeBurst = {},
                    std::function<void()> afterBurst = {});
    void showExplodeParticle(const StarSprite* tile);
    void showReplaceParticle(const StarSprite* tile);
    void addParticle(engine::ParticleSystem* burst, const StarSprite* tile, float seconds);

    void rocketsDidEliminateActionDone(const EliminateRowsAndNumber& record);
    void replaceStarActionDone();
    void showSelectedForMagciFish();

    engine::RefPtr<MVGameData> gameData;
    StarLayerDelegate* delegate = nullptr;
    /// The cats that are still in play.
    Tiles starSprites;
    /// In the order in which they were found, which is the order in which they go.
    Tiles selectedStars;
    bool isLock = false;
};
