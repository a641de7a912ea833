/*
 * Uses each prop on boards laid out by hand and compares the cats, score and stock that result.
 * Boards are written as text with the top row first, a digit for a cat's colour and a dot for an
 * empty cell, while columns and rows count from the bottom left. Most tests go through selectProp
 * or useProp and then wait for the board to settle before they read the game's data; the shuffle's
 * last-move test works on the data alone. Cases that could disturb each other each run in a
 * process of their own.
 */
#include "support/Props.h"

#include "effects/GameAnimationHelper.h"
#include "foundation/util/MVRandomHelper.h"
#include "play/GameLayer.h"
#include "play/panels/AlertLayer.h"
#include "play/panels/GameSuccessLayer.h"
#include "support/Gallery.h"

using namespace engine;

namespace {

// clang-format off
const BoardPicture kSteps{"2.........",
                          "34.5.....1",
                          "1232.....2",
                          "3451.....3",
                          "1123451234"};
// clang-format on

TEST(Props, ChangeTheBoardTheScoreAndTheStock) {
    struct Case {
        const char* name;
        PropID prop;
        int column;
        int row;
        int score;
        BoardPicture after;
    };
    // Rockets and bombs score 5 for each cat taken. The bomb at 2, 2 covers columns 1 to 3 and
    // rows 1 to 3, nine cells of which one is empty, so 8 cats give 40. At 6, 0 it finds only
    // three cats, which gives 15. Emptied columns close up to the left.
    const Case cases[] = {
        {"rocket inside", PropRockets, 3, 1, 20, {"2", "34......1", "123.....2", "345.....3", "112451234"}},
        {"rocket at the right edge", PropRockets, 9, 3, 20, {"2", "34.5", "1232", "3451", "112345123"}},
        {"bomb among cats",
         PropBombs,
         2,
         2,
         40,
         {"2", "3........1", "1........2", "3........3", "1123451234"}},
        {"bomb in a corner", PropBombs, 0, 0, 20, {"...5.....1", "2.32.....2", "3451.....3", "1223451234"}},
        {"bomb beside empty cells", PropBombs, 6, 0, 15, {"2", "34.5..1", "1232..2", "3451..3", "1123434"}},
        {"fish", PropMagicFish, 9, 0, 0, {"2", "34.5.....1", "1232.....2", "3451.....3", "1123451235"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inOwnProcess([&] {
            Game game({.gold = 50, .board = kSteps});
            game.play();
            useProp(game, c.prop, c.column, c.row);
            game.wait(2);

            EXPECT_EQ(pictureOf(game.data()), c.after);
            EXPECT_EQ(game.data().getScore(), c.score);
            // Only the prop in use loses one; the others keep their three.
            for (const PropID id : kAllProps) EXPECT_EQ(stock(id), id == c.prop ? 2 : 3);
            EXPECT_EQ(game.gold(), 50);
            EXPECT_THAT(game.texts(), testing::Contains("2"));
        });
    }
}

TEST(Props, ShuffleKeepsEveryCatAndTheShapeOfTheBoard) {
    Game game({.board = kSteps});
    game.play();
    useProp(game, PropShuffle, 0, 0);
    game.waitForBoard();
    EXPECT_EQ(stock(PropShuffle), 2);
    EXPECT_EQ(game.data().getScore(), 0);

    std::string before, after;
    for (const std::string& row : kSteps) before += row;
    // pictureOf leaves out the empty cells at the end of a row, so rows are padded to full width.
    // Otherwise the two strings would not line up cell by cell.
    for (const std::string& row : pictureOf(game.data()))
        after += row + std::string(kBoardSide - row.size(), '.');
    EXPECT_NE(after, before);
    // The same cats in another order; the check below adds that empty cells stay where they were.
    EXPECT_TRUE(std::ranges::is_permutation(after, before));
    EXPECT_TRUE(std::ranges::equal(after, before, [](char a, char b) { return (a == '.') == (b == '.'); }));
}

// Nothing looks for the end of the attempt after a shuffle, so one that took the last move would strand the
// player.
TEST(Props, ShuffleNeverTakesTheLastMove) {
    Game game;
    for (int round = 0; round < 2000; ++round) {
        // From one to three rows of two to six cats, where few moves exist and a shuffle can
        // easily lose the last. Round 7 gives two rows of four.
        BoardPicture rows(1 + round % 3, std::string(2 + round % 5, '.'));
        for (std::string& row : rows) {
            for (char& cat : row)
                cat = static_cast<char>('1' + morvek::MVRandomHelper::randomInt(kStarColorCount));
        }
        layBoard(game.data(), rows);
        // A random board may have no move to begin with, and then there is nothing for the shuffle
        // to preserve.
        if (game.data().checkGameOver()) continue;
        game.data().shuffleCatsForce();
        ASSERT_FALSE(game.data().checkGameOver()) << testing::PrintToString(rows);
    }
}

TEST(Props, StaySelectedOverAnEmptyCellAndCanBePutBack) {
    Game game({.board = kSteps});
    game.play();
    for (const PropID id : kAllProps) {
        selectProp(game, id);
        // Column 6 is empty at this height in kSteps, so the prop has no cat to act on.
        game.tapCell(6, 4);
        game.tapAt({240, 790});
        // Another prop's button must not take over the selection. Bombs serve for that, except
        // when they are the selected prop.
        game.tapAt(propButton(id == PropBombs ? PropShuffle : PropBombs));
        game.back();
        game.wait(0.5f);
        EXPECT_TRUE(game.shows(findPropKind(id)->bannerText));
        // While a prop is selected, the back key neither pauses the game nor drops the selection.
        EXPECT_FALSE(game.find<PauseLayer>());

        // Selecting the same prop again puts it back, which costs nothing and counts as no use.
        selectProp(game, id);
        EXPECT_FALSE(game.shows(findPropKind(id)->bannerText));
        EXPECT_EQ(stock(id), 3);
        EXPECT_EQ(timesUsed(game, id), 0);
    }
    EXPECT_FALSE(GameAnimationHelper::sharedInstance()->getArmatureData(ArmatureRotateStar));
    // The two cats in the corner still go for the usual 20 points, so putting props back has left
    // the board playable.
    game.removeGroup(0, 0);
    EXPECT_EQ(game.data().getScore(), 20);
}

TEST(Props, MagicFishRefusesTheCatsOwnColourForFree) {
    Game game({.board = kSteps});
    game.play();
    selectProp(game, PropMagicFish);
    game.tapCell(2, 0);
    game.wait(0.45f);
    // The cat at 2, 0 is blue already. The choice is refused without charge and the picker stays
    // open for the next tap.
    game.tap(pickerCat(game, StarBlue));
    EXPECT_EQ(stock(PropMagicFish), 3);

    game.tap(pickerCat(game, StarRed));
    game.waitForBoard();
    game.removeGroup(2, 0);
    // The cat, now red, stands beside the two red ones in the corner. A group of three scores 45,
    // where the pair alone would give 20.
    EXPECT_EQ(game.data().getScore(), 45);
    EXPECT_EQ(stock(PropMagicFish), 2);
}

TEST(Props, EndTheAttemptWhenTheyTakeTheLastMoveOrTheLastCats) {
    struct Case {
        PropID prop;
        BoardPicture board;
        int score;
        bool passes;
    };
    // Only the two cats in column 0 match. The fish recolours one, the rocket takes both for 10
    // points, and the bomb takes them and two neighbours for 20, so no move is left. The last two
    // boards are emptied instead, which adds the bonus of 2000 and passes the stage.
    const BoardPicture lastMove{"1234123412", "1342342341"};
    const Case cases[] = {
        {PropMagicFish, lastMove, 0, false},        {PropRockets, lastMove, 10, false},
        {PropBombs, lastMove, 20, false},           {PropRockets, {"1", "1"}, 10 + 2000, true},
        {PropBombs, {"12", "13"}, 20 + 2000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "prop " << c.prop << " for " << c.score);
        inOwnProcess([&] {
            Game game({.board = c.board});
            game.play();
            useProp(game, c.prop, 0, 0);
            // Either panel ends the wait, so a wrong outcome fails in the check below rather than
            // in the waiting.
            game.waitUntil([&] { return game.find<GameSuccessLayer>() || game.find<AlertLayer>(); });
            EXPECT_EQ(game.find<GameSuccessLayer>() != nullptr, c.passes);
            EXPECT_EQ(game.data().getScore(), c.score);
            EXPECT_EQ(stock(c.prop), 2);
        });
    }
}

TEST(Props, RocketAndBombPlayOverTheCatsTheyTake) {
    Game game;
    game.play();
    const auto armature = [&](const char* clip) -> Vec2 {
        for (const Skeleton* skeleton : game.all<Skeleton>()) {
            if (skeleton->clipName() == clip) return skeleton->worldPosition();
        }
        return {};
    };
    useProp(game, PropBombs, 2, 6);
    EXPECT_NEAR(armature("Bombs").x, game.cellPosition(2, 6).x, 0.01f);
    EXPECT_NEAR(armature("Bombs").y, game.cellPosition(2, 6).y, 0.01f);
    game.waitForBoard();
    useProp(game, PropRockets, 7, 4);
    // The bomb has to sit on the tapped cell, but for the rocket only the column counts, so its
    // height is not compared.
    EXPECT_NEAR(armature("Rockets").x, game.cellPosition(7, 0).x, 2.5f);

    game.wait(3.1f);
    // The animation data must be released once both clips have played out.
    for (const auto type : {ArmatureBombs, ArmatureRockets})
        EXPECT_FALSE(GameAnimationHelper::sharedInstance()->getArmatureData(type));
}

TEST(Gallery, PropsInUse) {
    forEachLook([](const StageOptions& options) {
        Game game({.on = options});
        // A stock of two digits and a stock of one show the counters at different widths.
        game.user().getPropWithID(PropBombs)->setPropCount(28);
        game.user().getPropWithID(PropRockets)->setPropCount(1);
        game.play();

        selectProp(game, PropMagicFish);
        snapshot(game, "prop-fish-aim");
        game.tapCell(8, 8);
        game.wait(0.45f);
        snapshot(game, "prop-fish-picker");
        // The board is not laid by hand here, so the cat's colour is looked up and the other one
        // chosen; its own would be refused.
        const bool isRed = game.data().starDataWithPos(8, 8)->getStarValue() == StarRed;
        game.tap(pickerCat(game, isRed ? StarBlue : StarRed));
        game.waitForBoard();

        useProp(game, PropRockets, 3, 3);
        game.wait(0.4f);
        snapshot(game, "prop-rocket");
        game.waitForBoard();
        useProp(game, PropBombs, 5, 4);
        game.wait(0.55f);
        snapshot(game, "prop-bomb");
    });
}

}  // namespace
