/*
 * Wins stages and follows the panel that appears, in particular how its timing differs between a
 * new best score and an ordinary one. The helpers play to the last move and wait for the panel
 * itself, so the measured times start from its appearance. The recorded sound of the count marks
 * the moment the score starts to run.
 */
#include "play/panels/GameSuccessLayer.h"

#include "play/board/StarLayer.h"
#include "support/Gallery.h"
#include "support/Game.h"
#include "support/ScriptedAds.h"

namespace {

constexpr const char* kNext = "GameSuccessLayer/nextBtn.png";
constexpr const char* kCrown = "GameSuccessLayer/Crown.png";

void playUntilPanel(Game& game) {
    game.leaveOneMove();
    game.playOut();
    game.waitUntil([&] { return game.find<GameSuccessLayer>(); });
}

// Compares with the number of sounds at the call, so it also works for a second panel in the same
// game.
float secondsUntilCount(Game& game) {
    const int counts = game.audio.count("gameSuccess");
    return game.waitUntil([&] { return game.audio.count("gameSuccess") > counts; });
}

TEST(StageClear, OnlyANewBestGetsTheCupAndCountsWhenItsCrownLands) {
    Game game({.score = 3000});
    game.play();
    playUntilPanel(game);
    EXPECT_NEAR(secondsUntilCount(game), 1.9f, 0.05f);
    EXPECT_TRUE(game.shows(kCrown));
    game.wait(1);

    game.nextStage();
    // Puts the best score out of reach, so this panel skips the cup and starts counting about 1.2
    // seconds sooner. The cup's sound stays at one from the first panel.
    game.user().setHighScore(9000);
    playUntilPanel(game);
    EXPECT_NEAR(secondsUntilCount(game), 0.7f, 0.05f);
    EXPECT_FALSE(game.shows(kCrown));
    EXPECT_EQ(game.audio.count("cupShow"), 1);
}

TEST(StageClear, ShowsTheScoreWithoutTheHelpThatFollowsAPaidContinue) {
    Game game({.stage = 3, .score = 6100});
    game.data().setPlayOnNum(2);
    game.play();
    game.winStage();
    game.wait(2);
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"6120", "4", "8000"}));
    // The panel shows 6120, while the game data already holds the 400 points of help for the next
    // stage.
    EXPECT_EQ(game.data().getScore(), 6120 + 400);
}

TEST(StageClear, NextWorksAfterTheEntranceWhateverVideoComesBy) {
    Game game({.score = 1000});
    ScriptedAds ads(game);
    game.play();
    playUntilPanel(game);
    // At 2.3 seconds the button must still ignore a tap; 0.2 seconds later it works. The stray
    // video endings in between must neither close the panel nor start a second board.
    game.wait(2.3f);
    game.tap(kNext);
    ASSERT_TRUE(game.find<GameSuccessLayer>());

    game.wait(0.2f);
    for (const VideoOutcome outcome : kVideoOutcomes) ads.finishVideo(outcome);
    game.nextStage();
    EXPECT_FALSE(game.find<GameSuccessLayer>());
    EXPECT_EQ(game.all<StarLayer>().size(), 1u);
}

TEST(Gallery, StageClear) {
    forEachLook([](const StageOptions& options) {
        Game game({.on = options, .stage = 11, .score = 29465});
        game.play();
        playUntilPanel(game);
        // Between the cup's arrival and the crown's landing at about 1.9 seconds; the later
        // picture shows the finished panel.
        game.wait(1.1f);
        snapshot(game, "stage-clear-cup");
        game.wait(3.5f);
        snapshot(game, "stage-clear-best");

        game.nextStage();
        game.user().setHighScore(999999);
        game.data().setScore(123456);
        playUntilPanel(game);
        game.wait(3);
        snapshot(game, "stage-clear");
    });
}

}  // namespace
