/*
 * Puts the player's data into a known state and starts the real application on it. The constructor
 * edits the profile and the current game once the Stage base is built, and launch then runs the
 * application until the menu is open. layBoard and pictureOf translate between a board and its
 * text in opposite directions.
 */
#include "support/Game.h"

#include "menus/main/MainMenuLayer.h"
#include "shell/GameApplication.h"

void layBoard(MVGameData& game, const BoardPicture& rows) {
    game.getStars()->clear();
    for (int row = 0; row < std::ssize(rows); ++row) {
        // Row 0 is the floor but the last string, so the index is flipped: of two strings, row 0
        // reads rows[1].
        const std::string& marks = rows[rows.size() - 1 - row];
        for (int column = 0; column < std::ssize(marks); ++column) {
            // A '3' gives the value 3 and a '.' gives -2; isPlayable then keeps what is no colour
            // off the board.
            StarData* cat = StarData::create(static_cast<StarValue>(marks[column] - '0'), column, row);
            if (cat->isPlayable()) game.setStarForKey(cat, cat->getKey());
        }
    }
}

BoardPicture pictureOf(const MVGameData& game) {
    BoardPicture rows;
    for (int row = kBoardSide - 1; row >= 0; --row) {
        std::string marks;
        for (int column = 0; column < kBoardSide; ++column) {
            const StarData* cat = game.starDataWithPos(column, row);
            marks += cat ? static_cast<char>('0' + cat->getStarValue()) : '.';
        }
        // "1.2.." becomes "1.2". In a row of dots alone the search gives npos, and npos + 1 wraps
        // to 0, so the whole string goes.
        marks.erase(marks.find_last_not_of('.') + 1);
        // Empty rows are dropped only until the first cat is met; one further down stays, to keep
        // the heights right.
        if (!marks.empty() || !rows.empty()) rows.push_back(marks);
    }
    return rows;
}

Game::Game(const GameOptions& options) : Stage(options.on) {
    if (options.asSaved) return;

    appInfo().setIsFirstLaunch(false);
    appInfo().setDidRate(true);
    MVGameUser& player = user();
    player.addGoldNumber(options.gold);
    player.setDidRewardsGoldOfNewUser(true);
    player.setDidGuideHistoryRecord(true);
    player.setDidGuideRoulett(true);
    player.setDidGideGiftBox(true);
    player.setDidGuideMysteryBox(true);
    for (const PropID id : kAllProps) player.getPropWithID(id)->unlockAsKnown();

    // Comes before the calls below, because data() dereferences the current game.
    player.setCurrentGame(MVGameData::create());
    data().setStage(options.stage);
    data().setScore(options.score);
    data().playOnStageBeginScore();
    data().createCatsWithDDA(player.getDdaTier(), options.stage, 0);
    if (!options.board.empty()) layBoard(data(), options.board);
}

void Game::launch() {
    EXPECT_TRUE(GameApplication::shared().didFinishLaunching());
    step();
    waitForMainMenu();
}

void Game::waitForMainMenu() {
    waitUntil([this] {
        const auto* menu = find<MainMenuLayer>();
        return menu && !menu->getIsShowingItems();
    });
    // A guide that comes now needs a moment before it listens.
    wait(0.25f);
}
