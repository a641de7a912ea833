/*
 * Tests the play scene from the stage's announcement to the way back to the main menu. Most tests
 * deal a small scripted board, play it through Game and compare times, points, sounds and pictures
 * with fixed values. Loops over cases mostly run each game in its own process, so that nothing
 * shared carries over from the case before. Times are compared with a few frames of tolerance,
 * since the game only advances in whole frames. The last test takes no measurements and saves
 * pictures of the scene instead.
 */
#include "play/GameLayer.h"

#include "engine/render/TextureCache.h"
#include "menus/main/MainMenuLayer.h"
#include "menus/rate/RateUsLayer.h"
#include "play/panels/AlertLayer.h"
#include "play/panels/GameSuccessLayer.h"
#include "support/Gallery.h"
#include "support/Game.h"
#include "support/ScriptedAds.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr float kDay = 24 * 60 * 60;
constexpr float kSlack = 3 * Stage::kFrame;

/// `count` red cats in one group, beside a pair that keeps the attempt going.
BoardPicture groupOf(int count) {
    BoardPicture rows(10, "....");
    // Fills columns of ten from the bottom, starting at column 1. Twelve cats, for example, fill
    // column 1 and the two lowest cells of column 2, which keeps them one group.
    for (int cat = 0; cat < count; ++cat) rows[9 - cat % 10][cat / 10 + 1] = '1';
    rows[9][0] = rows[8][0] = '2';
    return rows;
}

// The pause panel needs the 0.8 seconds to come in before its home button can be tapped.
void goHome(Game& game) {
    game.tap("BottomLayer/pause.png");
    game.wait(0.8f);
    game.tap("BottomLayer/home.png");
}

float waitForMainMenu(Game& game) {
    return game.waitUntil([&] { return game.find<MainMenuLayer>(); });
}

// Timelines

TEST(StageStart, AnnouncesTheStageThenDealsAndOnlyThenTakesTaps) {
    Game game({.stage = 7, .board = kOneMoveLeft});
    game.enterPlayScene();
    game.wait(1.5f);
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"Stage 7 ", "Target: 15000 points"}));
    // A move, the pause button and the back key, tried during the announcement, must have no
    // effect.
    game.removeGroup(0, 1);
    game.tap("BottomLayer/pause.png");
    game.back();
    EXPECT_EQ(game.data().getScore(), 0);
    EXPECT_FALSE(game.find<PauseLayer>());

    const StarSprite* cat = game.find<StarSprite>();
    const float waiting = cat->y();
    // The wait begins after 1.5 seconds and the four frames of the input above; both are added, so
    // that 3.2 seconds count from entering the scene.
    EXPECT_NEAR(1.5f + 4 * Stage::kFrame + game.waitUntil([&] { return cat->y() < waiting; }), 3.2f, 0.15f);
    game.waitForBoard();
    EXPECT_THAT(game.texts(), testing::Not(Contains("Stage 7 ")));
    game.removeGroup(0, 1);
    EXPECT_EQ(game.data().getScore(), 20);
    EXPECT_EQ(game.audio.musicStarts, 1);
}

TEST(StageStart, AppliesADueDailyResetBeforeMovingItsMark) {
    Game game;
    game.user().setVideoAdsStateCoolTime();
    game.user().addShopVideoAdsCount(3);
    game.play();
    // On the same day a new start keeps the count. A day later it is cleared.
    EXPECT_EQ(game.user().getShopVideoAdsCount(), 3);

    game.winStage();
    game.clock.seconds += kDay;
    game.nextStage();
    EXPECT_EQ(game.user().getShopVideoAdsCount(), 0);
    // The mark must move only after the reset has been applied: moved first, it would lie in the
    // future, the reset would not look due and the count would stay at 3.
    EXPECT_GT(game.user().getVideoAdCoolTimeOfDay(), game.clock.seconds);
}

TEST(EndOfAttempt, PanelsWaitForTheBonus) {
    // The target is 1000. From 260 the last pair adds 20 and the eight cats left over bring 720,
    // which just reaches it; from 259 it misses by one. In the last row twelve cats remain, but
    // the sweep takes no longer than for ten.
    const struct {
        BoardPicture board;
        int score;
        bool passes;
        // Blinking, the sweep at 0.2 s a cat, the count, and for the alert 0.3 s more.
        float seconds;
    } cases[] = {
        {{"11"}, 0, true, 0.7f + 0 + 6},
        {kOneMoveLeft, 260, true, 0.7f + 1.6f + 3.44f},
        {kOneMoveLeft, 259, false, 0.7f + 1.6f + 3.44f + 0.3f},
        {{"1123232", "2345454"}, 0, false, 0.7f + 2 + 2 + 0.3f},
    };
    for (const auto& c : cases) {
        inOwnProcess([&] {
            Game game({.score = c.score, .board = c.board});
            game.play();
            game.playOut();
            EXPECT_NEAR(
                game.waitUntil([&] { return game.find<AlertLayer>() || game.find<GameSuccessLayer>(); }),
                c.seconds, 2 * kSlack);
            EXPECT_EQ(game.find<GameSuccessLayer>() != nullptr, c.passes) << c.score;
        });
    }
}

// Scoring

TEST(Praise, GrowsWithTheGroupAndLeavesNothingBehind) {
    // The words change at 8, 12, 16 and 20 cats; most sizes here lie on one of these borders or
    // just below it.
    const std::pair<int, std::string> cases[] = {
        {7, ""},           {8, "Good"},       {11, "Good"},      {12, "Cool"},
        {16, "Excellent"}, {19, "Excellent"}, {20, "Fantastic"},
    };
    for (const auto& [cats, word] : cases) {
        inOwnProcess([cats = cats, word = word] {
            Game game({.stage = 2, .board = groupOf(cats)});
            game.play();
            const std::size_t children = game.find<GameLayer>()->children().size();
            game.removeGroup(1, 0);
            game.wait(0.12f * static_cast<float>(cats));
            // A group is worth 5 times the square of its size, so 7 cats show 245 and 20 show
            // 2000.
            EXPECT_THAT(game.texts(), Contains(std::to_string(5 * cats * cats)));
            EXPECT_EQ(game.audio.count("EffectGood"), word.empty() ? 0 : 1) << cats;
            EXPECT_TRUE(word.empty() || game.shows("GameText/" + word + ".png")) << cats;
            game.wait(4);
            // The same number of children as before the move shows that the praise and the points
            // removed themselves.
            EXPECT_EQ(game.find<GameLayer>()->children().size(), children);
        });
    }
}

TEST(Target, IsCelebratedOnceWhenFirstReached) {
    Game game({.score = 960, .board = {"11223344"}});
    game.play();
    // The pairs take the score from 960 to 980, 1000 and 1020: the second reaches the target and
    // the third must stay silent.
    for (const int fanfares : {0, 1, 1}) {
        game.removeGroup(0, 0);
        game.waitForBoard();
        EXPECT_EQ(game.audio.count("EffectLevelCleared"), fanfares);
    }
}

TEST(Difficulty, FollowsEveryAttemptButTutorialsAndReplays) {
    Game game;
    game.play();
    // Neither the tutorial nor the replay may count as a win. The next one does, so the two flags
    // do not outlast their stages.
    game.data().setIsGuideStage(true);
    game.winStage();
    game.nextStage();
    game.data().setIsChallengeGame(true);
    game.winStage();
    EXPECT_EQ(game.user().getConsecutiveWinCount(), 0);

    game.nextStage();
    game.winStage();
    EXPECT_EQ(game.user().getConsecutiveWinCount(), 1);
    game.nextStage();
    game.loseStage();
    EXPECT_EQ(game.user().getConsecutiveFailCount(), 1);
}

TEST(FailFeedback, NamesTheFirstWeaknessThatApplies) {
    // The tips are tried in order: at least 60 percent of the target, then no group of 8 or more,
    // then 12 or more cats left, then mostly small groups, then a general one. In the fourth row
    // four of five groups have fewer than four cats; in the last, three of five are too few. The
    // first row would fit later tips too, but the score goes first.
    const struct {
        std::vector<int> groups;
        int score;
        int catsLeft;
        const char* tip;
    } cases[] = {
        {{2}, 600, 20, "就差一点"},         {{2, 7}, 599, 20, "只有 7"},          {{8}, 0, 12, "还剩 12"},
        {{8, 2, 3, 3, 3}, 0, 11, "小消除"}, {{8, 2, 3, 3, 4}, 0, 11, "再试一次"},
    };
    for (const auto& c : cases) {
        AttemptMetrics metrics;
        for (const int cats : c.groups) metrics.addGroup(cats);
        metrics.finish(c.score, 1000);
        EXPECT_THAT(metrics.failTip(c.catsLeft), HasSubstr(c.tip));
        // Reaching the target is no failure, so title and tip are both empty.
        metrics.finish(1000, 1000);
        EXPECT_EQ(metrics.failTitle() + metrics.failTip(c.catsLeft), "");
    }
}

// Between stages, and out

TEST(RatePrompt, ComesOnceOverThePanelOfTheThirdPassedStage) {
    Game game;
    appInfo().setDidRate(false);
    game.play();
    // Goes on well past the third stage to show that the prompt does not return.
    for (int passed = 1; passed <= 11; ++passed) {
        game.winStage();
        auto* prompt = game.find<RateUsLayer>();
        ASSERT_EQ(prompt != nullptr, passed == 3) << passed;
        if (prompt) {
            game.wait(1);
            // The back key must leave the prompt open, so it is dismissed directly before the next
            // stage can start.
            game.back();
            game.wait(1);
            ASSERT_TRUE(game.find<RateUsLayer>());
            prompt->dismiss();
            game.wait(1);
        }
        game.nextStage();
    }
}

TEST(Interstitials, ComeBetweenStagesFromStageFourAndOnLeavingFromStageThree) {
    const struct {
        int stage;
        bool hasLevelBeginAd;
        int betweenStages;
        int inAll;
    } cases[] = {{1, true, 0, 0}, {2, true, 0, 1}, {3, true, 1, 2}, {3, false, 1, 2}};
    for (const auto& c : cases) {
        inOwnProcess([&] {
            Game game({.stage = c.stage});
            ScriptedAds ads(game);
            ads.hasLevelBeginInterstitial = c.hasLevelBeginAd;
            // A reference, so the later checks read the current count of the kind this case
            // expects.
            const int& shown = c.hasLevelBeginAd ? ads.levelBeginInterstitialsShown : ads.interstitialsShown;
            game.play();
            game.winStage();
            game.nextStage();
            EXPECT_EQ(shown, c.betweenStages);
            goHome(game);
            waitForMainMenu(game);
            EXPECT_EQ(shown, c.inAll);
            // The sum over both kinds shows that the other kind was not shown as well.
            EXPECT_EQ(ads.levelBeginInterstitialsShown + ads.interstitialsShown, c.inAll);
        });
    }
}

TEST(Leaving, HomeKeepsTheGameAndIgnoresThePlayerOnTheWayOut) {
    Game game({.board = {"112233"}});
    game.play();
    game.removeGroup(0, 0);
    game.waitForBoard();
    goHome(game);
    // The condition also taps the first cell on each frame until the menu appears, so a tap let
    // through at any moment would show up on the board.
    const float seconds = game.waitUntil([&] {
        if (game.find<MainMenuLayer>()) return true;
        game.press(game.cellPosition(0, 0));
        game.release(game.cellPosition(0, 0));
        return false;
    });
    EXPECT_NEAR(seconds, 0.3f + 2 + 0.8f, 2 * kSlack);
    // Only the pair removed before leaving is gone; a tap that got through would have taken the 22
    // too.
    EXPECT_EQ(pictureOf(game.data()), BoardPicture{"2233"});
    EXPECT_FALSE(game.data().getIsGameOver());
    EXPECT_EQ(game.user().getHighScore(), 20);
}

TEST(Leaving, GameOverFilesTheGameAndUnloadsTheScene) {
    Game game;
    game.play();
    game.loseStage();
    game.tap("AlertLayer/Close.png");
    ASSERT_EQ(game.user().records().size(), 1u);
    EXPECT_EQ(game.user().records()[0]->getScore(), 20);
    EXPECT_TRUE(game.shows("GameText/GameOver.png"));

    EXPECT_NEAR(waitForMainMenu(game), 4 + 0.8f, 2 * kSlack);
    // Gives the old scene time to go and release its textures before the cache is searched.
    game.wait(2);
    for (const auto& [file, texture] : engine::TextureCache::all()) {
        EXPECT_THAT(file, testing::Not(testing::ContainsRegex("GameLayer/|GameBG|AlertLayer|BottomLayer")))
            << file;
    }
}

TEST(Banner, PushesTheDisplayAndTheAlertsGoldDown) {
    Game game;
    ScriptedAds ads(game);
    game.play();
    game.loseStage();
    // Packs two heights into one vector: x is that of the display and y that of the alert's gold.
    // Both can then be compared in one step.
    const auto heights = [&] {
        game.wait(1);
        return engine::Vec2{game.find<TopInfoLayer>()->y(),
                            game.find<AlertLayer>()->getGoldNode()->worldPosition().y};
    };
    const engine::Vec2 without = heights();
    ads.showBanner(75);
    // A banner of 75 must lower both by 75; what is left of the difference has to be shorter than
    // one unit.
    EXPECT_LT((without - heights() - engine::Vec2{75, 75}).length(), 1);
    ads.hideBanner();
    EXPECT_LT((without - heights()).length(), 1);
}

TEST(Gallery, PlayScene) {
    forEachLook([](const StageOptions& options) {
        Game game({.on = options, .gold = 140, .stage = 7, .score = 13285});
        game.user().setHighScore(18420);
        for (StarData* cat : game.data().cells()) {
            // Integer division picks rows 2 and 3; with the columns from 4 on they form a purple
            // block big enough to be praised.
            if (cat->getPosY() / 2 == 1 && cat->getPosX() > 3) cat->setStarValue(StarPurple);
        }
        game.enterPlayScene();
        game.wait(1.4f);
        snapshot(game, "play-stage-start");
        game.waitForBoard();
        // The first tap only selects the group, which is the state the picture should show; the
        // same tap again removes it.
        game.tapCell(5, 2);
        game.wait(0.7f);
        snapshot(game, "play");
        game.tapCell(5, 2);
        game.waitUntil([&] { return game.audio.count("EffectGood") > 0; });
        game.wait(0.85f);
        snapshot(game, "play-praise");

        // Puts the score back below the target of 15000, so that the attempt is lost whatever the
        // block brought in.
        game.data().setScore(13285);
        game.loseStage();
        // The back key answers the alert and so leads on to the game over picture.
        game.back();
        game.wait(1.5f);
        snapshot(game, "play-game-over");
    });
}

}  // namespace
