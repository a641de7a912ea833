/*
 * Covers the gift from the choice among three boxes to the panel that pays its coins, plainly or
 * through a video. The picking layer reports the touched box and its bonus to a delegate; the
 * panel is opened separately with a fixed bonus and changes the player's gold, opened-box count
 * and video count. Most tests step through short waits, because whether a tap or a close is
 * accepted depends on the entrance, the opening, the payment or the exit being under way. Scripted
 * ads supply the video endings.
 */
#include "engine/render/TextureCache.h"
#include "foundation/coding/MVCoder.h"
#include "foundation/resolution/Art.h"
#include "platform/ads/MVVideoAdCallback.h"
#include "rewards/gift/GiftBoxSprite.h"
#include "rewards/gift/OpenGiftBoxLayer.h"
#include "rewards/gift/PickGiftBoxLayer.h"
#include "rewards/gift/VideoGiftBox.h"
#include "support/Gallery.h"
#include "support/Game.h"
#include "support/ScriptedAds.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;
using namespace testing;

namespace {

constexpr const char* kCollect = "VideoGiftLayer/normalButton.png";
constexpr const char* kVideo = "VideoGiftLayer/videoButton.png";

// Shows a picking layer and records what it reports. The layer is given a pointer to this object,
// so the picker has to stay alive for as long as the layer can still report a pick.
struct Picker final : PickGiftBoxLayerDelegate {
    explicit Picker(Stage& stage) : layer(PickGiftBoxLayer::create()) {
        layer->setDelegate(this);
        layer->showInNode(stage.scene(), 8);
    }
    void pickGiftBoxLayerSelectedItemAction(int touchedIndex, int bonus) override {
        picks.emplace_back(touchedIndex, bonus);
    }

    PickGiftBoxLayer* layer;
    std::vector<std::pair<int, int>> picks;
};

/// A box of three coins, `seconds` after it was picked.
OpenGiftBoxLayer* openBox(Game& game, float seconds = 0.7f) {
    loadSheet(kCommonSheet);
    OpenGiftBoxLayer* panel = OpenGiftBoxLayer::create(0, 3);
    panel->showInNode(game.scene(), 9);
    // The default of 0.7 seconds is just past the opening: at 0.5 the panel is still locked, as
    // the closing test shows.
    game.wait(seconds);
    return panel;
}

void waitUntilClosed(Game& game) {
    game.waitUntil([&] { return !game.find<OpenGiftBoxLayer>(); }, 4);
}

void watchVideo(Game& game, ScriptedAds& ads, VideoOutcome outcome = VideoOutcome::Completed) {
    ads.playVideo(outcome, [&] { game.tap(kVideo); });
}

TEST(GiftPick, OnlyTheFirstTapCountsAndTheLayerClosesEvenDuringItsEntrance) {
    Game game;
    // The taps fall at the very start, in the middle and after the end of the entrance, which is
    // over by 0.35 seconds.
    for (const auto& [box, hesitation] : {std::pair{0, 0.f}, {1, 0.25f}, {2, 1.f}}) {
        Picker picker(game);
        game.wait(hesitation);
        const std::vector<GiftBoxSprite*> boxes = game.all<GiftBoxSprite>();
        game.tap(boxes[box]);
        // These include the chosen box itself, so both a repeated tap and a change of mind must be
        // ignored.
        for (const GiftBoxSprite* again : boxes) game.tap(again);
        EXPECT_THAT(picker.picks, ElementsAre(Pair(box, _)));
        game.wait(0.5f);
        EXPECT_FALSE(game.find<PickGiftBoxLayer>());
    }
}

TEST(GiftPick, RefusesToLeaveDuringItsEntranceAndToComeBackDuringItsExit) {
    Game game;
    PickGiftBoxLayer* layer = PickGiftBoxLayer::create();
    layer->showInNode(game.scene(), 8);
    game.wait(0.2f);
    // Refused, as the entrance is still running. The same call 0.15 seconds later is accepted and
    // starts the exit.
    layer->dismiss();
    EXPECT_FALSE(layer->getIsDismissing());
    game.wait(0.15f);
    EXPECT_FALSE(layer->getIsShowing());

    layer->dismiss();
    // Showing the layer again during its exit must not cancel the removal; it still leaves the
    // scene on time.
    layer->showInNode(game.scene(), 8);
    EXPECT_FALSE(layer->getIsShowing());
    game.wait(0.25f);
    EXPECT_FALSE(game.find<PickGiftBoxLayer>());
}

TEST(GiftPick, WithoutADelegateAPickSoundsAndCloses) {
    Game game;
    PickGiftBoxLayer* layer = PickGiftBoxLayer::create();
    layer->showInNode(game.scene(), 8);
    game.wait(0.4f);
    game.tap(game.all<GiftBoxSprite>().at(1));
    EXPECT_EQ(game.audio.count("EffectButton"), 1);
    game.wait(0.25f);
    EXPECT_FALSE(game.find<PickGiftBoxLayer>());
}

TEST(GiftPick, TheBonusFollowsThePlayersOddsWhicheverBoxIsTapped) {
    Game game;
    constexpr int kRounds = 4000;
    // The percentages belong to 2, 3 and 4 coins in that order, first for a new player and then
    // for an old one.
    for (const auto& [isOldUser, percents] :
         {std::pair{false, std::array{40, 35, 25}}, {true, std::array{30, 40, 30}}}) {
        // Only a save can say so.
        MVCoder* save = MVCoder::create();
        save->encodeBoolForKey(isOldUser, "OldUser");
        game.user().initWithCoder(save);
        std::map<int, int> times;
        for (int round = 0; round < kRounds; ++round) {
            Picker picker(game);
            // Calls the action directly, and the layer is then removed by hand, so thousands of
            // rounds need no waiting for entrances and exits.
            picker.layer->giftBoxAction(0);
            ++times[picker.picks.at(0).second];
            picker.layer->removeFromParent();
            game.step();
        }
        // With 4000 rounds the standard deviation of a 40 percent share is about 0.8 points, so
        // 2.5 leaves a little over three deviations of room.
        for (int coins = 2; coins <= 4; ++coins)
            EXPECT_NEAR(100.0 * times[coins] / kRounds, percents[coins - 2], 2.5) << coins << " coins";
    }
}

TEST(GiftPanel, CollectingPaysOnceTellsTheOwnerAndUnloads) {
    Game game({.gold = 10});
    ScriptedAds ads(game);
    int announcements = 0;
    game.scene()->observe("kNotificationDidGetMagicFish", [&] { ++announcements; });
    openBox(game);
    // The first tap settles the payment. A second tap, the video button and a completion that
    // belongs to no shown video must all add nothing.
    game.tap(kCollect);
    game.tap(kCollect);
    game.tap(kVideo);
    MVVideoAdCallback::videoAdsCompleted(VideoAdsAdmob);

    // The counter lags behind the payment: it still reads 10 after 1.4 seconds and takes the new
    // total 0.3 seconds later, when the coins have arrived.
    game.wait(1.4f);
    EXPECT_THAT(game.texts(), Contains("10"));
    game.wait(0.3f);
    EXPECT_THAT(game.texts(), Contains("13"));
    waitUntilClosed(game);
    EXPECT_EQ(game.gold(), 13);
    EXPECT_EQ(game.user().getOpenGiftBoxCount(), 1);
    EXPECT_EQ(game.user().getVideoCountOfGiftBox(), 0);
    EXPECT_EQ(ads.videosShown, 0);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(game.audio.count("coins"), 8);
    // Closing must also release the panel's textures, or they would stay in the cache after each
    // gift.
    EXPECT_FALSE(TextureCache::find("Game/VideoGiftLayer.pvr.ccz"));
    EXPECT_THAT(TextureCache::all(), Each(Key(Not(HasSubstr("OpenGiftBox")))));
}

TEST(GiftPanel, FourVideosPayDoubleAndTheFifthPaysTwentyAndStartsOver) {
    Game game;
    ScriptedAds ads(game);
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        const int goldBefore = game.gold();
        // The first four steps double the box's three coins; the fifth pays a fixed 20 instead.
        const int prize = step < 4 ? 6 : 20;
        const OpenGiftBoxLayer* panel = openBox(game);
        EXPECT_THAT(game.texts(), Contains(std::to_string(prize)));
        watchVideo(game, ads);
        // Set as soon as the video has ended, before the row of steps has visibly moved.
        EXPECT_TRUE(panel->getDidStartUpdate());

        game.wait(0.55f);
        EXPECT_EQ(game.find<ProgressBar>()->percentage(), 20 * (step + 1));
        EXPECT_EQ(game.all<VideoGiftBox>().at(step)->getBoxState(), GiftBoxJustEarned);
        EXPECT_TRUE(game.shows(step < 4 ? "VideoGiftLayer/moreBox" : "VideoGiftLayer/amazing"));
        waitUntilClosed(game);
        EXPECT_EQ(game.gold() - goldBefore, prize);
        // The stored count runs 1, 2, 3, 4 and then returns to 0, so the next panel begins an
        // empty row.
        EXPECT_EQ(game.user().getVideoCountOfGiftBox(), (step + 1) % 5);
    }
}

TEST(GiftPanel, NoVideoOutcomePaysTwiceOrLeavesItLocked) {
    Game game;
    ScriptedAds ads(game);
    for (const VideoOutcome outcome : kVideoOutcomes) {
        SCOPED_TRACE(outcome);
        const int goldBefore = game.gold();
        // Starts each outcome from the first step, so a completed video is worth 6 regardless of
        // those before it.
        game.user().setVideoCountOfGiftBox(0);
        openBox(game);
        watchVideo(game, ads, outcome);
        // Where the video paid, this tap must change nothing; where it did not, the panel must
        // have unlocked again and pays the plain 3.
        game.tap(kCollect);
        waitUntilClosed(game);
        EXPECT_EQ(game.gold() - goldBefore, isCompleted(outcome) ? 6 : 3);
        EXPECT_EQ(game.user().getVideoCountOfGiftBox(), isCompleted(outcome) ? 1 : 0);
    }
}

TEST(GiftPanel, ALeavingPanelNeitherFillsAStepNorTakesATap) {
    Game game;
    ScriptedAds ads(game);
    OpenGiftBoxLayer* panel = openBox(game);
    game.tap(kVideo);
    // The video is still open when the panel starts to leave. Its completion arrives too late to
    // pay or to fill a step, and the panel does not count as an opened gift either.
    panel->closeButtonAction();
    ads.finishVideo(VideoOutcome::Completed);
    game.tap(kCollect);
    waitUntilClosed(game);
    EXPECT_EQ(game.gold(), 0);
    EXPECT_EQ(game.user().getVideoCountOfGiftBox(), 0);
    EXPECT_EQ(game.user().getOpenGiftBoxCount(), 0);
}

TEST(GiftPanel, ASavedFullRowOffersItsLastStepAgain) {
    Game game;
    // A running row stores 0 to 4. Larger saved values are brought back to 4, and written back to
    // the player, so the panel offers the step worth 20.
    for (const int saved : {5, 9}) {
        game.user().setVideoCountOfGiftBox(saved);
        EXPECT_EQ(openBox(game)->getVideoRewardsNumber(), 20);
        EXPECT_EQ(game.user().getVideoCountOfGiftBox(), 4);
    }
}

TEST(GiftPanel, WaitsForAVideoToLoad) {
    Game game;
    ScriptedAds ads(game);
    ads.hasVideo = false;
    openBox(game);
    EXPECT_TRUE(game.shows("CommonResource/loadingCircle.png"));
    // With no video loaded the tap must not even ask the platform to show one. Loading replaces
    // the circle, and the same button then works.
    game.tap(kVideo);
    EXPECT_EQ(game.java.count("showVideoAd"), 0);

    ads.loadVideo();
    EXPECT_FALSE(game.shows("CommonResource/loadingCircle.png"));
    game.tap(kVideo);
    EXPECT_EQ(ads.videosShown, 1);
}

TEST(GiftPanel, MayBeClosedOnlyBetweenTheOpeningAndAReward) {
    Game game;
    OpenGiftBoxLayer* panel = openBox(game, 0.5f);
    // Closing is barred while the lid comes off. At 0.7 seconds it is allowed and pays nothing.
    EXPECT_TRUE(panel->getIsLock());
    game.wait(0.2f);
    panel->closeButtonAction();
    waitUntilClosed(game);
    EXPECT_EQ(game.gold(), 0);

    // Collected before the lid is off.
    panel = openBox(game, 0.5f);
    game.tap(kCollect);
    game.wait(0.3f);
    EXPECT_EQ(game.gold(), 3);
    // 0.8 seconds in, the opening is over and would normally have unlocked the panel. A payment
    // has begun by then, so the end of the opening must not lift its lock.
    EXPECT_TRUE(panel->getIsLock());
}

TEST(GiftPanel, TheCounterMakesWayForTheBanner) {
    Game game;
    ScriptedAds ads(game);
    OpenGiftBoxLayer* panel = openBox(game);
    const float rest = game.find<GoldCounter>()->y();
    ads.showBanner(80);
    panel->adjustPosition();
    game.wait(0.35f);
    // The counter moves down by the banner's 80 units times the scale that art(0.9) gives.
    EXPECT_NEAR(rest - game.find<GoldCounter>()->y(), 80 * art(0.9f), 0.5f);
}

TEST(Gallery, GiftBox) {
    forEachLook([](const StageOptions& options) {
        Game game({.on = options, .gold = 1280});
        ScriptedAds ads(game);
        game.add(backdrop("Game/GameBG.webp"));
        Picker picker(game);
        game.wait(1);
        snapshot(game, "gift-pick");
        picker.layer->dismiss();

        // Three saved steps let the video below fill the fourth, so the panel after it stands at
        // the last step and shows the large prize.
        game.user().setVideoCountOfGiftBox(3);
        openBox(game, 2);
        snapshot(game, "gift-panel");
        watchVideo(game, ads);
        game.wait(1);
        snapshot(game, "gift-panel-paid");
        waitUntilClosed(game);

        ads.hasVideo = false;
        openBox(game, 2);
        snapshot(game, "gift-panel-loading");
        ads.loadVideo();
        watchVideo(game, ads);
        game.wait(1.9f);
        snapshot(game, "gift-panel-prize");
    });
}

}  // namespace
