/*
 * Tests the records screen, which lists the best games, continues the unfinished one for nothing
 * and replays a finished one for gold. The Records fixture files finished games, opens the screen
 * and taps rows. The tests then compare the listed and filed scores, the gold and the game now
 * being played. The first-visit guide with its free replay, the back key, the store and restarts
 * during a replay are covered as well. Waits matter throughout, since the screen ignores input
 * while it or an alert is arriving.
 */
#include "menus/records/HistoryRecordLayer.h"

#include "menus/guide/GuideLayer.h"
#include "menus/main/MainMenuLayer.h"
#include "menus/records/RecordCellNode.h"
#include "play/GameLayer.h"
#include "rewards/store/StoreAlertLayer.h"
#include "support/Gallery.h"
#include "support/Game.h"
#include "support/ScriptedAds.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr const char* kConfirm = "HistoryRecordLayer/continueBtn.png";
constexpr const char* kFreeBadge = "AlertLayer/freeBg.png";

// Takes any range whose elements convert to a game pointer, so it serves both the list on the
// screen and the records of the profile.
std::vector<int> scoresOf(const auto& games) {
    std::vector<int> scores;
    scores.reserve(games.size());
    for (const MVGameData* game : games) scores.push_back(game->getScore());
    return scores;
}

struct Records : Game {
    using Game::Game;

    /// Adds a finished game, whose last stage began with half its score.
    void file(int stage, int score) {
        // Filing works on the current game, so the finished game takes its place for a moment. The
        // reference keeps the real current game alive until it is put back at the end.
        const RefPtr<MVGameData> current = user().getCurrentGame();
        user().setCurrentGame(MVGameData::create());
        data().setStage(stage);
        data().setStageBeginScore(score / 2);
        data().setScore(score);
        user().saveHistoryRecordData();
        user().setCurrentGame(current);
    }

    // The default wait is longer than the second during which the back key is ignored, so goBack
    // works right after it.
    void open(float seconds = 1.1f) {
        Director::shared().replaceScene(HistoryRecordLayer::scene());
        wait(seconds);
    }
    void openFromMainMenu() {
        tap("MainMenu/myRecord");
        waitUntil([this] { return screen(); });
        wait(1.1f);
    }
    // Null when the screen is not open, which the tests use as a check. The callers of listed()
    // must have the screen open.
    HistoryRecordLayer* screen() const { return find<HistoryRecordLayer>(); }
    std::vector<int> listed() const { return scoresOf(screen()->getHistoryRecordArray()); }
    std::vector<int> filed() const { return scoresOf(user().records()); }

    // Rows count from 0 in the order in which the cells are found, and the row must have a
    // continue item. The wait covers both outcomes, a new scene or an alert.
    void tapRow(int row) {
        tap(all<RecordCellNode>().at(row)->getContinueItem());
        wait(0.6f);
    }
    void confirm() {
        tap(kConfirm);
        wait(0.6f);
    }
    void goBack() {
        back();
        wait(0.7f);
    }
    // Needs a game in play. It loses the stage, turns down the offer to continue and returns to
    // the main menu, after which the score has been filed.
    void giveUp() {
        loseStage();
        tap("AlertLayer/Close.png");
        waitUntil([this] { return find<MainMenuLayer>(); });
        waitForMainMenu();
    }
};

TEST(Records, TheCurrentGameJoinsTheBestFiveOnlyByBeatingOne) {
    Records game({.stage = 9});
    // Filed out of order on purpose, since the list below must come out sorted from high to low.
    for (const int score : {3000, 5000, 1234567, 2000}) game.file(4, score);
    game.open();
    EXPECT_THAT(game.listed(), ElementsAre(1234567, 5000, 3000, 2000));
    EXPECT_THAT(game.texts(), Contains("1,234,567"));
    // Four records can be replayed, yet five row backgrounds are drawn, so the last place stays
    // empty. The current game takes none of them.
    EXPECT_EQ(game.sprites("HistoryRecordLayer/replayBtn.png").size(), 4u);
    EXPECT_EQ(game.sprites("HistoryRecordLayer/cellBG.png").size(), 5u);

    // This fills the fifth place with 1000. A current game of 1000 merely equals the lowest record
    // and stays out.
    game.file(4, 1000);
    game.data().setScore(1000);
    game.open();
    EXPECT_FALSE(game.shows("HistoryRecordLayer/continue"));

    // With 3000 the current game beats 2000 and 1000, so it enters and 1000 drops out. On a tie it
    // stands behind the filed game, at index 3.
    game.data().setScore(3000);
    game.open();
    EXPECT_THAT(game.listed(), ElementsAre(1234567, 5000, 3000, 3000, 2000));
    EXPECT_EQ(game.screen()->getHistoryRecordArray()[3].get(), &game.data());
    EXPECT_EQ(game.sprites("HistoryRecordLayer/continue").size(), 1u);
}

TEST(Records, TheUnfinishedGameContinuesForNothing) {
    Records game({.gold = 50, .stage = 3, .score = 4000});
    game.file(5, 9000);
    const BoardPicture board = pictureOf(game.data());
    game.open();
    // The current game with 4000 points stands below the record of 9000, so it is row 1.
    game.tapRow(1);
    ASSERT_TRUE(game.find<GameLayer>());
    EXPECT_EQ(pictureOf(game.data()), board);
    EXPECT_EQ(game.data().getScore(), 4000);
    EXPECT_EQ(game.gold(), 50);
    EXPECT_EQ(game.user().getLevelForMysteryBox(), 3);
}

TEST(Records, AReplayCostsGoldRestartsTheLastStageAndFilesTheGameItDisplaces) {
    Records game({.gold = 50, .stage = 2, .score = 1500});
    game.file(5, 9000);
    // Set beforehand so that the check further down can show that a replay clears it.
    game.user().setDidPlayOnGame(true);
    game.open();
    game.tapRow(0);
    EXPECT_THAT(game.texts(), Contains("5x"));
    EXPECT_FALSE(game.shows(kFreeBadge));

    game.confirm();
    ASSERT_TRUE(game.find<GameLayer>());
    // The replay costs 12, which leaves 38 of the 50 gold.
    EXPECT_EQ(game.gold(), 50 - 12);
    EXPECT_EQ(game.data().getStage(), 5);
    // The stage began with half of the 9000 points, so the replay starts from 4500.
    EXPECT_EQ(game.data().getScore(), 4500);
    EXPECT_TRUE(game.data().getIsChallengeGame());
    EXPECT_FALSE(game.user().getDidPlayOnGame());
    // The replayed record is now the game in play, so it counts 4500 for the time being. The
    // displaced game with 1500 points has been filed beside it.
    EXPECT_THAT(game.filed(), ElementsAre(4500, 1500));

    game.giveUp();
    // The replay ended below the old result, so the record returns to 9000 instead of keeping the
    // lower score.
    EXPECT_THAT(game.filed(), ElementsAre(9000, 1500));
}

TEST(Records, AConfirmedReplayIsPaidOnceAndNoHeldButtonUndoesIt) {
    Records game({.gold = 50, .stage = 2, .score = 1500});
    game.file(5, 9000);
    game.open();
    const Vec2 continueButton = game.all<RecordCellNode>().at(1)->getContinueItem()->worldPosition();
    // A second finger holds the continue button of row 1 while the first one opens the
    // confirmation for row 0.
    game.press(continueButton, 1);
    game.tapRow(0);

    // The spot is remembered because it is tapped again after the confirmation has been accepted.
    // Neither that tap nor letting go of the held button may charge again or switch to the other
    // game: 38 gold and stage 5 must remain.
    const Vec2 confirmButton = game.sprites(kConfirm).at(0)->worldPosition() + Vec2{20, 20};
    game.press(confirmButton);
    game.release(confirmButton);
    game.release(continueButton, 1);
    game.tapAt(confirmButton);
    game.wait(0.6f);
    ASSERT_TRUE(game.find<GameLayer>());
    EXPECT_EQ(game.gold(), 50 - 12);
    EXPECT_EQ(game.data().getStage(), 5);
}

TEST(Records, AReplayThatARestartInterruptsStaysOneRecord) {
    const TemporaryFolder folder;
    const StageOptions device{.saveFolder = folder.path()};
    inOwnProcess([&] {
        Records game({.on = device, .gold = 50});
        game.file(5, 9000);
        game.open();
        game.tapRow(0);
        game.confirm();
        // Saved in the middle of the replay, when the record and the game in play are the same
        // game.
        DataSource::saveDataSource();
    });
    inOwnProcess([&] {
        Records game({.on = device, .asSaved = true});
        game.launch();
        game.tap("MainMenu/Continue");
        game.waitUntil([&] { return game.find<GameLayer>(); });
        game.waitForBoard();
        game.giveUp();
        // After loading they must still belong together. Otherwise the list would hold both the
        // old record and the replayed game.
        EXPECT_THAT(game.filed(), ElementsAre(9000));
    });
}

TEST(Records, TooLittleGoldLeadsToTheStoreWhoseCoinsShowAtOnce) {
    // One gold less than the 12 that a replay costs.
    Records game({.gold = 11});
    game.file(5, 9000);
    game.open();
    game.tapRow(0);
    EXPECT_FALSE(game.find<ChallengeTipsLayer>());
    ASSERT_TRUE(game.find<StoreAlertLayer>());

    game.tap(game.find<StoreCellNode>());
    game.wait(5);
    EXPECT_GT(game.gold(), 11);
    // The label must show the new amount while the screen is still open, without being built
    // again.
    EXPECT_EQ(game.screen()->getMagicFishLabel()->getString(), std::to_string(game.gold()));
    game.goBack();
    game.tapRow(0);
    EXPECT_TRUE(game.find<ChallengeTipsLayer>());
}

/// Opens the screen for the first time and follows the guide to the offer.
void followGuide(Records& game) {
    game.file(5, 9000);
    game.user().setDidGuideHistoryRecord(false);
    game.open();
    // The back key must do nothing while the guide is up, so the guide is still there afterwards.
    game.goBack();
    ASSERT_TRUE(game.find<GuideLayer>());

    const auto rows = game.all<RecordCellNode>();
    // Five rows of the list and the guide's copy of the first one make six. Both ends of this
    // collection lie at the same place, so the tap on row 0 lands on the copy.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_LT((rows.front()->toWorld({}) - rows.back()->toWorld({})).length(), 1)
        << "the copy lies on the first row";
    game.tapRow(0);
    EXPECT_FALSE(game.find<GuideLayer>());
    EXPECT_TRUE(game.shows(kFreeBadge));
}

TEST(RecordsGuide, LeadsToAFreeReplay) {
    // 5 gold would not pay for a replay, so the game can start only if the offer is free.
    Records game({.gold = 5});
    followGuide(game);
    game.confirm();
    EXPECT_TRUE(game.find<GameLayer>());
    EXPECT_EQ(game.gold(), 5);
    EXPECT_TRUE(game.user().getDidGuideHistoryRecord());
}

TEST(RecordsGuide, TurningTheFreeReplayDownUsesItUp) {
    Records game({.gold = 50});
    followGuide(game);
    // Closing the offer uses up the free replay. The next tap on the same row therefore shows the
    // confirmation without the badge, which 50 gold can pay for.
    game.tap("CommonResource/closeBtnSm.png");
    game.wait(0.4f);
    game.tapRow(0);
    EXPECT_TRUE(game.shows(kConfirm));
    EXPECT_FALSE(game.shows(kFreeBadge));
}

TEST(RecordsGuide, ItsRowLiesExactlyOverTheFirstRowOnEitherScreen) {
    for (const Size frame : {Size{480, 800}, Size{480, 1040}}) {
        inOwnProcess([&] {
            Records game({.on = {.frame = frame}});
            game.file(4, 900);
            game.user().setDidGuideHistoryRecord(false);
            game.open();
            const std::vector<RecordCellNode*> rows = game.all<RecordCellNode>();
            ASSERT_EQ(rows.size(), 6U);
            // The guide's copy sits two levels below the guide layer. For rows of the list the
            // cast gives null.
            const auto isGuides = [](const RecordCellNode* row) {
                return dynamic_cast<GuideLayer*>(row->parent()->parent()) != nullptr;
            };
            const auto copy = std::ranges::find_if(rows, isGuides);
            // Rows without a game have no continue item, so that is checked before its tag is
            // read. Tag 0 marks the first row.
            const auto first = std::ranges::find_if(rows, [&](const RecordCellNode* row) {
                return !isGuides(row) && row->getContinueItem() && row->getContinueItem()->tag() == 0;
            });
            ASSERT_NE(copy, rows.end());
            ASSERT_NE(first, rows.end());
            // The two rows have different parents, so their centres are compared in world
            // coordinates.
            const Vec2 over = (*copy)->toWorld((*copy)->center());
            const Vec2 under = (*first)->toWorld((*first)->center());
            EXPECT_NEAR(over.x, under.x, 0.01f);
            EXPECT_NEAR(over.y, under.y, 0.01f);
        });
    }
}

TEST(RecordsGuide, StaysAwayFromAnEmptyListAndContinuesAnUnfinishedBest) {
    Records game;
    game.user().setDidGuideHistoryRecord(false);
    // With nothing to list, the guide must stay away and must not count as seen, so that it can
    // still appear later.
    game.open();
    EXPECT_FALSE(game.find<GuideLayer>());
    game.goBack();
    EXPECT_TRUE(game.find<MainMenuLayer>());
    EXPECT_FALSE(game.user().getDidGuideHistoryRecord());

    // A score of 300 is enough to put the unfinished game on the empty list. Following the guide
    // then continues that game and marks the guide as done.
    game.data().setScore(300);
    game.open();
    game.tapRow(0);
    EXPECT_TRUE(game.find<GameLayer>());
    EXPECT_EQ(game.data().getScore(), 300);
    EXPECT_TRUE(game.user().getDidGuideHistoryRecord());
}

TEST(Records, BackKeyWaitsASecondThenClosesTheConfirmationBeforeTheScreen) {
    Records game({.gold = 50});
    game.file(5, 9000);
    // After 0.8 seconds the screen still ignores the back key.
    game.open(0.8f);
    game.goBack();
    ASSERT_TRUE(game.screen());

    game.tap("HistoryRecordLayer/replayBtn.png");
    // The key comes right after the tap that opens the confirmation, so its entrance swallows it.
    // The home button below then lies under the shade and must not react either.
    game.goBack();
    game.tap("CommonResource/backHome.png");
    game.wait(0.7f);
    ASSERT_TRUE(game.find<ChallengeTipsLayer>())
        << "neither its entrance nor its shade lets anything through";

    game.goBack();
    EXPECT_FALSE(game.find<ChallengeTipsLayer>());
    ASSERT_TRUE(game.screen());
    game.goBack();
    EXPECT_FALSE(game.screen());
    EXPECT_TRUE(game.find<MainMenuLayer>());
    EXPECT_EQ(game.gold(), 50);
}

TEST(Records, GoldButtonMakesRoomForTheBanner) {
    Records game;
    ScriptedAds ads(game);
    game.open();
    const Node* button = game.screen()->getMagicFishItem();
    const float y = button->y();
    ads.showBanner(75);
    game.wait(0.6f);
    EXPECT_NEAR(button->y(), y - 75, 0.5f);
    ads.hideBanner();
    game.wait(0.6f);
    EXPECT_NEAR(button->y(), y, 0.5f);
}

TEST(Records, LosingRestartingAndReplayingNeitherDoublesNorLosesARecord) {
    // The lost game is the second of three. It is either closed, or left at the continue offer.
    for (const bool isClosed : {true, false}) {
        for (const int replayedRow : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "closed " << isClosed << ", row " << replayedRow);
            const TemporaryFolder folder;
            const StageOptions device{.saveFolder = folder.path()};
            // Sorted from high to low, so an index is also a row number. The lost game starts at
            // 4000 and reaches 4740 before it is lost, which makes it row 1.
            std::vector<int> best{9000, 4740, 1000};
            // Runs one block as if after a restart, and first checks that the list still equals
            // best. best is captured by reference, so a later call sees the updated score.
            const auto afterRestart = [&](const std::function<void(Records&)>& run) {
                inOwnProcess([&] {
                    Records game({.on = device, .asSaved = true});
                    game.launch();
                    game.openFromMainMenu();
                    EXPECT_EQ(game.listed(), best);
                    run(game);
                });
            };

            inOwnProcess([&] {
                Records game({.on = device, .gold = 100, .stage = 3, .score = 4000, .board = kOneMoveLeft});
                game.file(5, 9000);
                game.file(2, 1000);
                game.play();
                isClosed ? game.giveUp() : game.loseStage();
            });
            afterRestart([&](Records& game) {
                game.tapRow(replayedRow);
                game.confirm();
                // A replay starts from a lower score, so it is lifted to the record first. The
                // single move is worth 20 and then beats it: 9000 becomes 9020, or 4740 becomes
                // 4760.
                game.data().setScore(best[replayedRow]);
                game.giveUp();
            });
            // The replay's one move has beaten its record.
            best[replayedRow] += 20;
            afterRestart([&](Records& game) { EXPECT_EQ(game.filed(), best); });
        }
    }
}

TEST(Gallery, Records) {
    forEachLook([](const StageOptions& options) {
        Records game({.on = options, .gold = 1240, .stage = 12, .score = 31840});
        ScriptedAds ads(game);
        game.file(318, 1258420);
        game.file(6, 12615);
        // On the 800 high screen this makes four records and, with the current game, a full list
        // of five. The taller screen shows four games.
        if (options.frame.height == 800) game.file(21, 66300);
        game.file(2, 2480);
        game.user().setDidGuideHistoryRecord(false);
        game.open();
        snapshot(game, "records-guide");
        game.tapRow(0);
        snapshot(game, "replay-free");
        // Leaving the free offer uses it up, so the next tap on the row shows the paid one.
        game.goBack();
        game.tapRow(0);
        snapshot(game, "replay-paid");
        game.goBack();
        ads.showBanner();
        game.wait(0.6f);
        snapshot(game, "records");
    });
}

}  // namespace
