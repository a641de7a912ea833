/*
 * Drives the main menu inside a simulated game: tests tap pictures by name, move the clock on and
 * then check which screen, picture, sound or saved score results. A test enters the menu either
 * through enterMenu, which stops right after the scene swap so that the entrance can be timed, or
 * through game.launch(). Where a test is about a restart, it runs two blocks with inOwnProcess
 * that share a save folder, so the second block sees what the first one stored. Several tests also
 * check that leaving the menu gives back its sheets and animation data.
 */
#include "menus/main/MainMenuLayer.h"

#include "effects/GameAnimationHelper.h"
#include "engine/render/FrameCache.h"
#include "menus/guide/GuideLayer.h"
#include "menus/records/HistoryRecordLayer.h"
#include "platform/ads/MVVideoAdCallback.h"
#include "play/GameLayer.h"
#include "support/Game.h"
#include "support/ScriptedAds.h"

using namespace engine;
using namespace morvek;
using testing::Contains;
using testing::ElementsAre;

namespace {

// Keeps the order of the profile's records, so the ElementsAre checks cover order and duplicates
// as well as the values.
std::vector<int> recordScores() {
    std::vector<int> scores;
    for (const MVGameData* record : profile().records()) scores.push_back(record->getScore());
    return scores;
}

// Runs a single step after the swap, so the caller starts while the entrance is still under way.
void enterMenu(Game& game, bool askForInterstitial = false) {
    Director::shared().replaceScene(MainMenuLayer::scene(askForInterstitial));
    game.step();
}

void waitForPlay(Game& game) {
    game.waitUntil([&] { return game.find<GameLayer>(); }, 1);
}

TEST(MainMenu, FreshProfileCanOnlyStartANewGameAndOnlyAfterTheEntrance) {
    Game game;
    // With no current game and tier 0, the stage, the stars and the starting tier checked below
    // must all come from the tap on the new game button.
    game.user().setCurrentGame(nullptr);
    game.user().setDdaTier(MVDdaTier{0});
    enterMenu(game);
    // At 1.9 seconds the entrance is not over, so the first tap must be ignored. The two greyed
    // buttons are tapped after it, and the empty effect list covers all three taps.
    game.wait(1.9f);
    game.tap("MainMenu/NewGame");
    game.waitForMainMenu();
    game.tap("MainMenu/ContinueDisable");
    game.tap("MainMenu/myRecord_gray");
    EXPECT_THAT(game.audio.effects, ElementsAre());

    // The first tap starts the game and the second must do nothing, hence one click sound for two
    // taps.
    game.tap("MainMenu/NewGame");
    game.tap("MainMenu/NewGame");
    EXPECT_THAT(game.audio.effects, ElementsAre("EffectButton"));
    waitForPlay(game);
    EXPECT_EQ(game.data().getStage(), 1);
    EXPECT_EQ(game.data().getStars()->size(), 100U);
    EXPECT_EQ(game.user().getDdaTier(), kStartingDdaTier);
    EXPECT_FALSE(FrameCache::hasSheet("MainMenu/MainMenu.plist"));
}

TEST(MainMenu, NewGameAsksBeforeItFilesAnUnfinishedGame) {
    Game game({.stage = 3, .score = 4200});
    game.launch();
    // The first wait lets the alert become ready for a tap, the second lets it close or lets the
    // scene change. Without them the next tap would come too early.
    const auto answer = [&](const char* button) {
        game.tap("MainMenu/NewGame");
        game.wait(0.5f);
        game.tap(button);
        game.wait(0.6f);
    };
    answer("MVAlertLayer/no");
    EXPECT_EQ(game.data().getScore(), 4200);
    EXPECT_THAT(recordScores(), ElementsAre());

    // Only the yes answer moves the 4200 points into the records and starts again at stage 1.
    // After the no answer the game was still current and nothing was filed.
    answer("MVAlertLayer/yes");
    EXPECT_TRUE(game.find<GameLayer>());
    EXPECT_EQ(game.data().getStage(), 1);
    EXPECT_THAT(recordScores(), ElementsAre(4200));
}

TEST(MainMenu, NewGameAfterARestartLeavesALostGameFiledExactlyOnce) {
    // A lost game can be saved with its record already filed or not yet filed. Both must end as
    // one record of 4200: filing must neither be skipped in the second case nor repeated in the
    // first.
    for (const bool wasFiled : {false, true}) {
        SCOPED_TRACE(wasFiled ? "closed after game over" : "closed at the continue alert");
        const TemporaryFolder saves;
        inOwnProcess([&] {
            Game game({.on = {.saveFolder = saves.path()}, .stage = 3, .score = 4200});
            game.data().setIsGameOver(true);
            if (wasFiled) game.user().saveHistoryRecordData();
            DataSource::saveDataSource();
        });
        inOwnProcess([&] {
            Game game({.on = {.saveFolder = saves.path()}, .asSaved = true});
            game.launch();
            // The lost game is still stored as the current one, yet it must not be offered for
            // continuing.
            EXPECT_TRUE(game.shows("MainMenu/ContinueDisable"));
            game.tap("MainMenu/NewGame");
            waitForPlay(game);
            EXPECT_THAT(recordScores(), ElementsAre(4200));
        });
    }
}

TEST(MainMenu, ContinueReturnsToTheSameBoard) {
    Game game({.stage = 2, .score = 1500, .board = kOneMoveLeft});
    game.launch();
    game.tap("MainMenu/Continue");
    waitForPlay(game);
    EXPECT_EQ(pictureOf(game.data()), kOneMoveLeft);
    EXPECT_EQ(game.data().getScore(), 1500);
}

TEST(MainMenu, LeadsToTheRecordsAndBack) {
    Game game({.score = 900});
    game.user().saveHistoryRecordData();
    game.launch();
    game.tap("MainMenu/myRecord");
    game.wait(1);
    EXPECT_TRUE(game.find<HistoryRecordLayer>());
    // The menu must let go of the mystery box animation when it leaves, otherwise the lookup would
    // still find it.
    EXPECT_FALSE(GameAnimationHelper::sharedInstance()->getArmatureData(ArmatureMysteryBox));

    game.back();
    game.waitForMainMenu();
    EXPECT_TRUE(game.shows("MainMenu/Logo.png"));
}

/// Within one frame, before the scene has changed.
void tapAll(Game& game, std::initializer_list<const char*> pictures) {
    // The points are gathered before the first press, because a press may change the buttons that
    // the later points depend on.
    std::vector<Vec2> points;
    for (const char* picture : pictures) {
        const Sprite* face = game.sprites(picture).at(0);
        points.push_back(face->toWorld(face->center()));
    }
    for (const Vec2 point : points) {
        game.press(point);
        game.release(point);
    }
    // The step comes after the last release, so the taps all reach the menu before it can act on
    // the first one over time.
    game.step();
}

TEST(MainMenu, OnceOnItsWayToTheRecordsNoButtonLeadsElsewhere) {
    Game game({.score = 900});
    game.user().saveHistoryRecordData();
    game.launch();
    tapAll(game, {"MainMenu/myRecord", "MainMenu/myRecord", "MainMenu/NewGame", "MainMenu/settingIcon.png"});
    game.wait(1);
    EXPECT_TRUE(game.find<HistoryRecordLayer>());
    EXPECT_FALSE(game.find<SettingLayer>());
    EXPECT_FALSE(GameAnimationHelper::sharedInstance()->getArmatureData(ArmatureMysteryBox));

    game.back();
    game.waitForMainMenu();
    // A count of exactly 1 shows that the double tap neither left an extra hold on the data nor
    // released it once too often.
    EXPECT_EQ(
        GameAnimationHelper::sharedInstance()->getArmatureData(ArmatureMysteryBox)->getReferenceNumber(), 1);
}

TEST(MainMenu, OffersOneGuideAVisitInOrderAndNoInterstitialBesideIt) {
    Game game({.score = 900});
    ScriptedAds ads(game);
    MVGameUser& user = game.user();
    user.saveHistoryRecordData();
    user.setDidGuideHistoryRecord(false);
    user.setDidGuideRoulett(false);
    user.setDidGuideMysteryBox(false);
    user.setDidGainMysteryBox(false);

    // Each row gives the guide expected on that visit, the seconds until it appears and the setter
    // that marks it as done. The rows depend on their order: all the flags start as false, and
    // marking one guide done is what lets the next visit reach the following one.
    const struct {
        GuideType guide;
        float seconds;
        void (MVGameUser::*markDone)(bool);
    } visits[] = {
        {GuideRecordsButton, 1, &MVGameUser::setDidGuideHistoryRecord},
        {GuideLuckySpin, 1, &MVGameUser::setDidGuideRoulett},
        {GuideMysteryBox, 2, &MVGameUser::setDidGuideMysteryBox},
    };
    for (const auto& visit : visits) {
        // An interstitial is asked for on these visits too, so the count of 0 after the loop means
        // that the guides held it back. It appears on the fourth visit, when no guide is left.
        enterMenu(game, true);
        EXPECT_NEAR(game.waitUntil([&] { return game.find<GuideLayer>(); }), visit.seconds, 0.05);
        // Leaves time for a second guide to turn up before the count is checked.
        game.wait(3);
        ASSERT_EQ(game.all<GuideLayer>().size(), 1U);
        EXPECT_EQ(game.find<GuideLayer>()->getCurrentGuideType(), visit.guide);
        (user.*visit.markDone)(true);
    }
    EXPECT_EQ(ads.interstitialsShown, 0);

    enterMenu(game, true);
    game.waitForMainMenu();
    EXPECT_FALSE(game.find<GuideLayer>());
    EXPECT_EQ(ads.interstitialsShown, 1);
}

TEST(MainMenu, MysteryBoxReturnsAfterEveryFifthStageAndItsLockNamesTheNext) {
    Game game;
    // A null lock means that the box is open. Stage 6 opens it when a box is due and otherwise
    // shows 10, while stage 10 still shows 10 because that stage is not finished yet. The cases
    // share one game and rely on their order: stage 2 shows 15 because stage 12 came before it,
    // not the 5 that stage 1 showed at first.
    const struct {
        int stage;
        bool isNewBoxDue;
        const char* lock;
    } cases[] = {{1, true, "5"},   {6, true, nullptr}, {6, false, "10"},
                 {10, true, "10"}, {12, true, "15"},   {2, true, "15"}};
    for (const auto& [stage, isNewBoxDue, lock] : cases) {
        SCOPED_TRACE(stage);
        game.data().setStage(stage);
        game.user().setDidGainMysteryBox(true);
        game.user().setNeedCheckMysteryBox(isNewBoxDue);
        enterMenu(game);
        EXPECT_EQ(game.shows("MainMenu/open"), !lock);
        EXPECT_EQ(game.shows("MainMenu/CompleteLevel"), lock != nullptr);
        if (lock) {
            EXPECT_THAT(game.texts(), Contains(lock));
        }
    }
}

TEST(MainMenu, BannerMovesTheCountersByItsHeightAndTheButtonsByHalf) {
    Game game;
    ScriptedAds ads(game);
    game.launch();
    // The order of the pictures here must match the order of the numbers passed to expectDrops,
    // which pairs them by index.
    const auto heights = [&] {
        std::vector<float> found;
        for (const char* picture :
             {"MainMenu/MainHighScoreBG.png", "CommonResource/gold.png", "MainMenu/Logo.png",
              "MainMenu/Moon.png", "MainMenu/NewGame", "MainMenu/storButton.png"})
            found.push_back(game.sprites(picture).at(0)->worldPosition().y);
        return found;
    };
    const std::vector<float> plain = heights();
    const auto expectDrops = [&](const std::vector<float>& drops) {
        const std::vector<float> now = heights();
        for (std::size_t i = 0; i < now.size(); ++i) EXPECT_NEAR(plain[i] - now[i], drops[i], 0.01) << i;
    };

    ads.showBanner(80);
    game.wait(0.6f);
    // With a banner of 80, the two counters drop by 80, the logo, moon and new game button by 40,
    // and the store button stays.
    expectDrops({80, 80, 40, 40, 40, 0});

    // A banner that is gone again before the screen has made room leaves nothing displaced.
    ads.hideBanner();
    game.wait(0.6f);
    ads.showBanner(80);
    // At 0.2 seconds the move is still running, so hiding the banner now checks that the way back
    // starts from the resting place and not from a halfway position.
    game.wait(0.2f);
    ads.hideBanner();
    game.wait(0.6f);
    expectDrops({0, 0, 0, 0, 0, 0});
}

TEST(MainMenu, RedDotShowsWhileASpinCanBeHad) {
    Game game;
    ScriptedAds ads(game);
    ads.hasVideo = false;
    game.launch();
    const auto showsDot = [&] {
        // Gives the menu more than a second to bring the dot up to date before it is read.
        game.wait(1.1f);
        return game.shows("MainMenu/luckySpinRedPoint.png");
    };
    EXPECT_FALSE(showsDot());
    ads.loadVideo();
    EXPECT_TRUE(showsDot());

    // Starts the waiting time between videos, so the dot goes out although a video is loaded.
    // Moving the clock on by 600 seconds is enough to bring it back.
    game.user().setRouletteVideoAdsCoolTimes();
    MVVideoAdCallback::videoAdsDidDismiss(VideoAdsNone);
    EXPECT_FALSE(showsDot());
    game.clock.seconds += 600;
    EXPECT_TRUE(showsDot());
}

}  // namespace
