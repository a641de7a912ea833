/*
 * Gives the board's tests a dealt board and a plain text record of its reports. The board calls
 * the fixture as its delegate, each callback adds one line, and tests take the lines with news or
 * wait for one with waitFor. Both work on the same list, so their order matters: news empties it,
 * while waitFor leaves it as it is. A further check compares the sprites with the game's record.
 */
#pragma once

#include "engine/core/Text.h"
#include "play/board/StarLayer.h"
#include "support/Game.h"
#include "ui/kit/Pieces.h"

/// A board on its own, already dealt in, with an owner that only writes down what it is told.
struct Table : Game, StarLayerDelegate {
    explicit Table(const BoardPicture& cats) : Game({.board = cats}) {
        loadSheet("Game/GameLayer/Game");
        board = add(StarLayer::create(&data()));
        dealTime = board->showStars();
        // Longer than the deal, so that tests begin with cats at rest. The delegate is set and the
        // sounds are cleared afterwards, which keeps the deal out of both lists.
        wait(2.5f);
        board->setStarLayerDelegate(this);
        audio.effects.clear();
    }

    void tapCat(int column, int row) const { board->touchAtPosition(board->positionWithPos(column, row)); }
    /// What the board has said since the last call.
    std::vector<std::string> news() { return std::exchange(reports, {}); }
    // Returns the seconds waited. A report that is still in the list counts at once, so call news
    // first when the same text is to be awaited a second time.
    float waitFor(const std::string& report) {
        return waitUntil([&] { return std::ranges::count(reports, report) > 0; });
    }

    /// Every cat of the record, and no other, stands on its cell in its colour.
    void expectPictureMatchesRecord() const {
        const std::vector<StarSprite*> tiles = all<StarSprite>();
        EXPECT_EQ(std::ssize(tiles), data().remainStarNumber());
        for (const StarSprite* tile : tiles) {
            const StarData* cell = tile->getStarData();
            SCOPED_TRACE(cell->getKey());
            // Compares pointers: the sprite must hold the very entry that stands in the cell, not
            // just one of the same colour.
            EXPECT_EQ(data().starDataWithPos(cell->getPosX(), cell->getPosY()), cell);
            EXPECT_LT((tile->position() - board->positionWithPos(cell->getPosX(), cell->getPosY())).length(),
                      0.01f);
            // Catches a cat that was left enlarged or shrunk by an interrupted motion.
            EXPECT_NEAR(tile->scaledSize().width, 46.5f, 0.01f);
            EXPECT_THAT(sprites(cell->getStarFileName()), testing::Contains(tile));
        }
    }

    void starLayerDidLock() override { note("lock"); }
    void starLayerDidUnlock() override { note("unlock"); }
    void starLayerDidSelectStars(int count) override { note(engine::format("selected %d", count)); }
    void starLayerGetScore(int count, bool byProp) override {
        note(engine::format("score %d%s", count, byProp ? " by prop" : ""));
    }
    void starLayerWillEliminateStar(StarEliminateParam* param) override {
        note(keyOf(param->getStarSprite()) + " for " + std::to_string(param->getNumber()));
    }
    void starLayerDidEliminateStar(int count, StarSprite* last, bool) override {
        note(engine::format("gone %d, last ", count) + keyOf(last));
    }
    void starLayerGameOver() override { note("over"); }
    void starLayerEliminateBonueStar(int bonus) override { note(std::to_string(bonus)); }
    void starLayerDidEliminateBonusStar(int bonus) override { note(engine::format("bonus %d", bonus)); }
    void starLayerDidRepleaceStar() override { note("replaced"); }

    StarLayer* board;
    float dealTime;

private:
    // A blast that hits nothing passes no last sprite, which reads as "none".
    static std::string keyOf(const StarSprite* tile) { return tile ? tile->getStarData()->getKey() : "none"; }
    void note(std::string report) { reports.push_back(std::move(report)); }

    std::vector<std::string> reports;
};
