/*
 * Plays games to a loss and checks what the alert offers then: a continue that is free or paid,
 * one earned by a video, or the end of the game. The game fixture supplies the board, the player's
 * gold and the recorded sounds, while scripted ads decide when a video is available and how it
 * ends. Tests lose the attempt first, tap a button on the alert, and compare gold, score and what
 * is on screen.
 */
#include "play/panels/AlertLayer.h"

#include "play/board/StarLayer.h"
#include "rewards/store/StoreAlertLayer.h"
#include "support/Gallery.h"
#include "support/Game.h"
#include "support/ScriptedAds.h"

using testing::Contains;

namespace {

constexpr const char* kContinue = "AlertLayer/continueBtn.png";
constexpr const char* kVideo = "AlertLayer/videoFree";
constexpr const char* kClose = "AlertLayer/Close.png";

/// Loses the attempt, continues, and returns what that cost.
int payForContinue(Game& game) {
    game.loseStage();
    const int before = game.gold();
    game.tap(kContinue);
    game.waitForBoard();
    return before - game.gold();
}

TEST(Continue, FirstInEachStageIsFreeThenThePriceClimbsToAHundred) {
    Game game({.gold = 1000, .stage = 3, .score = 3000});
    game.play();
    int score = 3000;
    for (const int price : {0, 20, 25, 30}) {
        EXPECT_EQ(payForContinue(game), price);
        EXPECT_EQ(game.data().getScore(), score += 300);
        EXPECT_EQ(game.data().remainStarNumber(), 100);
        EXPECT_THAT(game.texts(),
                    testing::IsSupersetOf({std::to_string(score), std::to_string(game.gold())}));
    }
    // A paid continue costs 20 plus 5 for each one counted so far, up to 100: a count of 15 gives
    // 95, 16 gives 100, and 17 would give 105 but is held at 100.
    game.data().setPlayOnNum(15);
    for (const int price : {95, 100, 100}) EXPECT_EQ(payForContinue(game), price);

    game.winStage();
    game.nextStage();
    // Clearing the stage brings back the free continue and also resets the count behind the price,
    // so the first paid one is 20 again.
    for (const int price : {0, 20}) EXPECT_EQ(payForContinue(game), price);
}

TEST(Continue, ShowsScoreTargetBonusAndPrice) {
    Game game({.stage = 2, .score = 1214});
    game.play();
    game.loseStage();
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"1,234x", "3,000", "A200"}));
    EXPECT_TRUE(game.shows("AlertLayer/free"));
    EXPECT_FALSE(game.shows(kVideo));

    game.tap(kContinue);
    game.loseStage();
    EXPECT_FALSE(game.shows("AlertLayer/free"));
    EXPECT_THAT(game.texts(), Contains("20"));
}

TEST(Continue, OneCoinShortOpensTheStoreWhoseVideoBuysNoContinue) {
    Game game({.gold = 19});
    ScriptedAds ads(game);
    // Marks the free continue as used, so the first price is 20 and the 19 coins fall one short.
    game.user().setDidPlayOnGame(true);
    game.play();
    game.loseStage();
    game.tap(kContinue);
    game.wait(1);
    ASSERT_TRUE(game.find<StoreAlertLayer>());
    EXPECT_EQ(game.gold(), 19);
    // A refused purchase must not raise the count, or the next price would be 25 instead of the 20
    // checked at the end.
    EXPECT_EQ(game.data().getPlayOnNum(), 0);

    // The store lies over the alert while this video plays. Its reward belongs to the store, so
    // the game must still be over afterwards, with the alert's gold label showing the new amount.
    ads.playVideo(VideoOutcome::Completed, [&] { game.tap("StoreText/watch.png"); });
    game.wait(5);
    game.back();
    game.wait(1);
    ASSERT_TRUE(game.data().getIsGameOver());
    const int gold = game.gold();
    EXPECT_EQ(game.find<AlertLayer>()->getGoldLabel()->getString(), std::to_string(gold));
    game.tap(kContinue);
    EXPECT_EQ(game.gold(), gold - 20);
}

TEST(Continue, HammeringAButtonActsOnce) {
    for (const char* button : {kContinue, kClose}) {
        // A process for each button keeps whatever one run leaves behind out of the other.
        inOwnProcess([&] {
            Game game({.gold = 100, .board = kOneMoveLeft});
            game.user().setDidPlayOnGame(true);
            game.play();
            game.playOut();
            game.waitUntil([&] { return game.find<AlertLayer>(); });
            // Tapping goes on until the alert has gone, so taps also land while it is leaving. The
            // limit turns an alert that stays into a failure instead of an endless loop.
            for (int frame = 0; game.find<AlertLayer>(); ++frame) {
                ASSERT_LT(frame, 60);
                game.tap(button);
            }
            // The loop hands over the constants themselves, so comparing pointers is enough to
            // tell the buttons apart. Continuing costs 20 once; closing costs nothing and sounds
            // the end of the game once.
            EXPECT_EQ(game.gold(), button == kContinue ? 80 : 100);
            EXPECT_EQ(game.audio.count("EffectGameOver"), button == kContinue ? 0 : 1);
        });
    }
}

class ContinueVideo : public testing::TestWithParam<VideoOutcome> {};

TEST_P(ContinueVideo, ContinuesOnceOrLeavesTheAlertWorking) {
    Game game({.gold = 50, .stage = 2, .score = 1000});
    ScriptedAds ads(game);
    game.play();
    game.loseStage();
    ads.playVideo(GetParam(), [&] { game.tap(kVideo); });

    // An outcome without a reward must leave the alert usable: after another video has loaded,
    // watching that one to its end earns the continue.
    if (GetParam() != VideoOutcome::Completed && GetParam() != VideoOutcome::CompletedTwice) {
        ads.loadVideo();
        game.wait(2);
        ASSERT_TRUE(game.data().getIsGameOver());
        ads.playVideo(VideoOutcome::Completed, [&] { game.tap(kVideo); });
    }
    // The continue is earned: nothing can throw it away now, or buy a second.
    game.back();
    game.tap(kClose);
    game.tap(kContinue);
    game.wait(2);
    EXPECT_FALSE(game.find<AlertLayer>());
    EXPECT_THAT(game.texts(), Contains("Stage 2 ").Times(1));
    EXPECT_EQ(game.audio.count("EffectGameOver"), 0);
    // The button's continue would still be free here, so unchanged gold alone could not reveal a
    // second one. The unchanged score can, since such a continue adds points.
    EXPECT_EQ(game.data().getScore(), 1000);
    EXPECT_EQ(game.gold(), 50);

    game.loseStage();
    ads.loadVideo();
    // A video is loaded, yet it is not offered for a second continue in the same stage. The free
    // one is, because the video did not use it up.
    EXPECT_FALSE(game.shows("AlertLayer/videoBtn.png"));
    EXPECT_TRUE(game.shows("AlertLayer/free"));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ContinueVideo, testing::ValuesIn(kVideoOutcomes),
                         testing::PrintToStringParamName());

TEST(Continue, AfterAClosedVideoTheButtonWaitsForTheNextOne) {
    Game game;
    ScriptedAds ads(game);
    game.play();
    game.loseStage();
    game.tap(kVideo);
    // Set before the video ends, so the alert finds no other one ready when it regains control and
    // has to show its loading state and send one new request.
    ads.hasVideo = false;
    const int requests = game.java.count("prepareVideoAds");
    ads.finishVideo(VideoOutcome::ClosedEarly);
    game.wait(1);
    EXPECT_TRUE(game.shows("AlertLayer/loading"));
    EXPECT_EQ(game.java.count("prepareVideoAds"), requests + 1);

    ads.loadVideo();
    EXPECT_FALSE(game.shows("AlertLayer/loading"));
    EXPECT_TRUE(game.shows(kVideo));
}

TEST(Gallery, ContinueAlert) {
    forEachLook([](const StageOptions& options) {
        Game game({.on = options, .gold = 140, .stage = 7, .score = 13285});
        ScriptedAds ads(game);
        game.play();
        game.loseStage();
        snapshot(game, "continue-free");
        game.tap(kVideo);
        snapshot(game, "continue-loading");

        // Uses up the free continue while the video is still loading, so the next loss shows a
        // price.
        game.tap(kContinue);
        ads.hasVideo = false;
        game.loseStage();
        snapshot(game, "continue-paid");
    });
}

}  // namespace
