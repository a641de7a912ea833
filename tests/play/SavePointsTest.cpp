// What a restart finds, for each moment at which the application can end.

#include "play/board/StarLayer.h"
#include "play/panels/AlertLayer.h"
#include "play/panels/GameSuccessLayer.h"
#include "shell/GameApplication.h"
#include "support/Game.h"

namespace {

using Run = std::function<void(Game&)>;

/// Plays `first` in the play scene and ends that process without warning; `second` gets what it saved.
void acrossRestart(GameOptions options, const Run& first, const Run& second) {
    // Declared first so that it outlives both games; the second one reads what the first left in
    // it.
    const TemporaryFolder folder;
    options.on.saveFolder = folder.path();
    // The first half runs in a process of its own, so only what was written to the folder can
    // reach the second.
    inOwnProcess([&] {
        Game game(options);
        game.play();
        first(game);
    });
    Game game({.on = options.on, .asSaved = true});
    ASSERT_TRUE(game.user().getCurrentGame());
    second(game);
}

void goToBackground() { GameApplication::shared().didEnterBackground(); }

TEST(SavePoints, APassedStageIsSafeBeforeItsBonusIsShown) {
    acrossRestart({.score = 500, .board = kOneMoveLeft}, &Game::playOut, [](Game& game) {
        EXPECT_EQ(game.data().getStage(), 2);
        // The starting 500, 20 for the last pair and the bonus of 720 make 1240, the high score
        // checked below.
        EXPECT_EQ(game.data().getScore(), 500 + 20 + 720);
        EXPECT_EQ(game.data().remainStarNumber(), 100);
        EXPECT_EQ(game.user().getHighScore(), 1240);
        EXPECT_EQ(game.user().getHighLevel(), 2);
    });
}

TEST(SavePoints, ALostAttemptCannotBeUndoneByARestart) {
    acrossRestart({.board = kOneMoveLeft}, &Game::playOut, [](Game& game) {
        EXPECT_TRUE(game.data().getIsGameOver());
        // The same board without the starting 500 ends at 20 + 720, which is not enough to pass.
        EXPECT_EQ(game.data().getScore(), 740);
    });
}

TEST(SavePoints, GivingUpSavesTheRecord) {
    const auto giveUp = [](Game& game) {
        // The attempt has to be lost first, since the button that gives up is on the panel that
        // follows.
        game.loseStage();
        game.tap("AlertLayer/Close.png");
    };
    acrossRestart({.board = kOneMoveLeft}, giveUp, [](Game& game) {
        ASSERT_EQ(game.user().records().size(), 1u);
        EXPECT_EQ(game.user().records()[0]->getScore(), 740);
    });
}

TEST(SavePoints, ARestartDoesNotMakeContinuesCheapAgain) {
    const auto continueTwice = [](Game& game) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            game.loseStage();
            game.tap("AlertLayer/continueBtn.png");
        }
        goToBackground();
    };
    acrossRestart({.gold = 100}, continueTwice, [](Game& game) {
        game.play();
        game.loseStage();
        game.tap("AlertLayer/continueBtn.png");
        // The first two continues cost 20 together and the third 25. Had the restart reset the
        // price, the third could not have cost more than those two did.
        EXPECT_EQ(game.gold(), 100 - 20 - 25);
    });
}

void leaveDuringAMove(Game& game) {
    // Nothing waits between the move and the background, so the save happens while the cats are
    // still moving.
    game.removeGroup(0, 0);
    goToBackground();
}

TEST(SavePoints, ABoardSavedDuringAMoveComesBackSettled) {
    acrossRestart({.board = {".345", "1122"}}, leaveDuringAMove, [](Game& game) {
        game.play();
        // The two 1s go, the 3 drops into the gap, and the empty first column closes up.
        EXPECT_EQ(pictureOf(game.data()), (BoardPicture{".45", "322"}));
        EXPECT_EQ(game.data().getScore(), 20);
    });
}

TEST(SavePoints, ABoardSavedDuringItsLastMoveEndsAfterTheDeal) {
    acrossRestart({.board = {"1123"}}, leaveDuringAMove, [](Game& game) {
        game.enterPlayScene();
        game.waitUntil([&] { return game.find<GameSuccessLayer>(); });
        // Only 2 and 3 remain, with no move between them. The end has to be noticed after loading,
        // and two leftover cats still earn 1920.
        EXPECT_EQ(game.data().getScore(), 20 + 1920);
    });
}

TEST(SavePoints, ABoardSavedEmptyEndsWithTheFullBonus) {
    acrossRestart({.stage = 2, .board = {"11"}}, leaveDuringAMove, [](Game& game) {
        game.enterPlayScene();
        // In stage 2 even 2020 points are too few, so the panel for a lost attempt is the one to
        // wait for.
        game.waitUntil([&] { return game.find<AlertLayer>(); });
        EXPECT_EQ(game.data().getScore(), 20 + 2000);
    });
}

}  // namespace
