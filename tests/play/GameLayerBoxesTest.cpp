/*
 * Tests the two timed offers of the play scene: the gift box, which opens after the first move,
 * and the mystery box, which is there when a stage starts. Each test plays with scripted boards,
 * moves the game's clock frame by frame and looks for the offer's picture on the screen. They
 * check when an offer comes, how long it stays, that it comes once in a stage, and that its
 * rewards reach the display. Cases that need a fresh start run in processes of their own.
 */
#include "menus/guide/GuideLayer.h"
#include "rewards/gift/GiftBoxSprite.h"
#include "rewards/gift/PickGiftBoxLayer.h"
#include "rewards/mystery/MysteryBoxLayer.h"
#include "support/Game.h"
#include "support/ScriptedAds.h"

using testing::Contains;

namespace {

/// The gift box comes in four pictures, and this dot is on all of them.
constexpr const char* kGift = "Game/giftBoxPoint.png";
constexpr const char* kMystery = "Game/mysteryBox.png";
constexpr const char* kLockedMystery = "Game/mysteryBoxLock.png";
// Seconds the picture still needs to leave the screen once its window has closed; added to the
// seven the window lasts.
constexpr float kSlideOut = 0.2f;

// Five pairs side by side. When a pair goes, the columns to its right move up, so the bottom left
// cell holds a pair again for the next move.
const BoardPicture kFiveMoves{"1122334455"};

void makeMove(Game& game) {
    game.removeGroup(0, 0);
    game.waitForBoard();
}

// Looks once a second for half a minute. An offer stays for seven seconds, so it cannot come and
// go between two looks.
bool offerComes(Game& game, const char* picture) {
    for (int second = 0; second < 30; ++second, game.wait(1)) {
        if (game.shows(picture)) return true;
    }
    return false;
}

// Expects a tap to have opened the pick already; the waits give each panel time to appear before
// it is tapped.
void pickAndCollect(Game& game) {
    game.wait(2);
    game.tap(game.find<GiftBoxSprite>());
    game.wait(5);
    game.tap("VideoGiftLayer/normalButton.png");
    game.wait(5);
}

TEST(GiftWindow, OpensFifteenSecondsAfterTheFirstMoveForSevenAndOnceInAStage) {
    Game game({.stage = 3, .board = kFiveMoves});
    game.play();
    // Half a minute without a move brings nothing, so the countdown does not start with the stage.
    EXPECT_FALSE(offerComes(game, kGift));

    game.removeGroup(0, 0);
    game.wait(5);
    game.removeGroup(0, 0);
    // The second move came five seconds after the first and must not restart the countdown, so
    // those five belong to the total.
    EXPECT_NEAR(5 + game.waitUntil([&] { return game.shows(kGift); }), 15.14f, 0.1f);
    EXPECT_NEAR(game.waitUntil([&] { return !game.shows(kGift); }), 7 + kSlideOut, 0.1f);
    makeMove(game);
    EXPECT_FALSE(offerComes(game, kGift));
}

TEST(GiftWindow, NeedsStageThreeAndFewerThanTwentyFiveBoxesToday) {
    // The limit lies between 24 and 25 boxes. Twelve hours on, a new day has begun and the full
    // count no longer matters; eleven hours are not enough.
    const struct {
        int stage;
        int openedToday;
        int hoursLater;
        bool comes;
    } cases[] = {{2, 0, 0, false}, {3, 24, 0, true}, {3, 25, 11, false}, {3, 25, 12, true}};
    for (const auto& c : cases) {
        inOwnProcess([&] {
            Game game({.stage = c.stage, .board = kFiveMoves});
            game.user().setVideoAdsStateCoolTime();
            game.user().setOpenGiftBoxCount(c.openedToday);
            game.play();
            // The clock moves on after the stage has started, so the new day has to be noticed
            // during play.
            game.clock.seconds += c.hoursLater * 3600;
            makeMove(game);
            EXPECT_EQ(offerComes(game, kGift), c.comes)
                << c.stage << ' ' << c.openedToday << ' ' << c.hoursLater;
        });
    }
}

TEST(GiftWindow, FallingDueDuringTheBonusCostsTheNextAttemptNothing) {
    for (const int score : {0, 6000}) {
        inOwnProcess([&] {
            Game game({.stage = 3, .score = score, .board = {"1122"}});
            game.play();
            makeMove(game);
            // Twelve seconds plus the bonus, which takes over six on an empty board, carry the
            // game past the fifteenth second while no gift may appear.
            game.wait(12);
            game.playOut();
            EXPECT_FALSE(offerComes(game, kGift));
            // The flag marks the stage's gift as used. Set here, it would cost the next attempt a
            // gift that nobody saw.
            EXPECT_FALSE(game.data().getDidShowGiftBox());
        });
    }
}

TEST(GiftWindow, ATapLeadsThroughThePickToGoldOnTheDisplay) {
    Game game({.gold = 100, .stage = 3, .board = kFiveMoves});
    game.play();
    makeMove(game);
    game.wait(16);
    // The dot is only a part of the picture, so the tap goes to its parent, the box.
    game.tap(game.sprites(kGift).at(0)->parent());
    EXPECT_FALSE(game.shows(kGift));
    pickAndCollect(game);

    EXPECT_GT(game.gold(), 100);
    EXPECT_THAT(game.texts(), Contains(std::to_string(game.gold())));
    makeMove(game);
    // Two pairs at 5 * 2 * 2 = 20 points each: the second move counted, so play went on after the
    // gift.
    EXPECT_EQ(game.data().getScore(), 40);
}

TEST(GiftWindow, TheFirstBoxComesWithAGuideAndCountsAsThatStages) {
    Game game({.stage = 2});
    game.user().setDidGideGiftBox(false);
    game.play();
    // In stage 2 the guide stays away although the player has not seen it; it comes with stage 3,
    // the first that has gifts.
    EXPECT_FALSE(game.find<GuideLayer>());
    game.winStage();
    game.nextStage();
    game.wait(3);
    game.tap(game.find<engine::MenuItem>());
    ASSERT_TRUE(game.find<PickGiftBoxLayer>());
    pickAndCollect(game);

    EXPECT_FALSE(game.find<GuideLayer>());
    EXPECT_GT(game.gold(), 0);
    EXPECT_TRUE(game.user().getDidGideGiftBox());
    EXPECT_TRUE(game.data().getDidShowGiftBox());
}

TEST(MysteryWindow, ShowsForSevenSecondsOnceInAStageFromStageFive) {
    Game game({.stage = 4});
    game.play();
    EXPECT_FALSE(offerComes(game, kLockedMystery));
    game.winStage();
    game.nextStage();
    // The box must already be there when stage 5 begins: otherwise the wait would end at once and
    // the time would be near zero.
    EXPECT_NEAR(game.waitUntil([&] { return !game.shows(kLockedMystery); }), 7 + kSlideOut, 0.1f);

    game.loseStage();
    game.tap("AlertLayer/continueBtn.png");
    EXPECT_FALSE(offerComes(game, kLockedMystery));
}

TEST(MysteryWindow, StaysAwayBelowTheStageThatAnEarlierGameReached) {
    Game game({.stage = 5});
    // The level kept from an earlier game is ahead of this stage, and it decides.
    game.user().setLevelForMysteryBox(6);
    game.play();
    EXPECT_FALSE(offerComes(game, kLockedMystery));
}

TEST(MysteryWindow, TheBoxFillsAtStagesSixAndEleven) {
    Game game({.stage = 4});
    game.play();
    for (int stage = 5; stage <= 12; ++stage) {
        game.winStage();
        game.nextStage();
        EXPECT_EQ(game.shows(kMystery), stage == 6 || stage == 11) << stage;
        // Exactly one of the two pictures is shown from stage 5 on: full or locked, never both or
        // neither.
        EXPECT_NE(game.shows(kMystery), game.shows(kLockedMystery));

        // Collecting it and then losing an attempt must not fill it again.
        game.user().setDidGainMysteryBox(true);
        // Without points the attempt is sure to miss its target, so the alert with the continue
        // button appears.
        game.data().setScore(0);
        game.loseStage();
        game.tap("AlertLayer/continueBtn.png");
    }
}

TEST(MysteryWindow, PrizesReachTheDisplayAndTheBarAndTheBannerReturns) {
    Game game({.gold = 100, .stage = 6});
    ScriptedAds ads(game);
    ads.showBanner();
    game.user().setDidGainMysteryBox(false);
    game.play();
    game.wait(1);
    game.tap(kMystery);
    game.wait(5);
    game.tap("MysteryBoxLayer/open");
    game.wait(10);
    game.tap("MysteryBoxLayer/claim");
    game.waitUntil([&] { return !game.find<MysteryBoxLayer>(); });

    // The prize is random, so the test does not name it: the holdings must differ from the
    // starting 100 gold and three of each prop, and the screen must show each current number.
    std::vector<std::string> holdings{std::to_string(game.gold())};
    for (const PropID id : kAllProps) holdings.push_back(std::to_string(game.user().getPropCountNumber(id)));
    EXPECT_THAT(holdings, testing::Not(testing::ElementsAre("100", "3", "3", "3", "3")));
    EXPECT_THAT(game.texts(), testing::IsSupersetOf(holdings));
    EXPECT_TRUE(ads.isBannerShown());
}

}  // namespace
