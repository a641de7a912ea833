/*
 * Plays the lucky wheel through whole days of spins. A tap on the hub starts a video, a completed
 * video turns the wheel, the landing pays the profile, and the counters follow about a second
 * later; watch(), waitForStop() and spin() each stop at a different point along that path. The
 * prize is judged from outside, by finding the segment under the pointer and adding its bonus to
 * the earlier purse. The clock governs the rest: ten minutes between spins, and eight spins until
 * midnight. open() has to come before anything that uses the layer.
 */
#include "rewards/wheel/LuckySpinLayer.h"

#include "engine/core/Notifications.h"
#include "engine/render/TextureCache.h"
#include "foundation/date/MVDateKitHelper.h"
#include "platform/ads/MVVideoAdCallback.h"
#include "rewards/RewardNotifications.h"
#include "rewards/wheel/WheelArt.h"
#include "support/Gallery.h"
#include "support/Game.h"
#include "support/ScriptedAds.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kSpinButton = "LuckySpinLayer/getFree";
constexpr const char* kLoading = "LuckySpinLayer/spinItemGrayBg.png";
constexpr const char* kClose = "CommonResource/backHome.png";
constexpr double kCoolDown = 600;

/// The game with an ad network and, once opened, the wheel.
struct Wheel : Game {
    explicit Wheel(const StageOptions& options = {}) : Wheel(GameOptions{.on = options}) {}
    explicit Wheel(const GameOptions& options) : Game(options), ads(*this) { loadSheet(kCommonSheet); }

    void open() {
        layer = LuckySpinLayer::create();
        layer->showInNode(scene(), 5);
        wait(0.5f);
    }
    void watch(VideoOutcome outcome = VideoOutcome::Completed) {
        ads.playVideo(outcome, [this] { tap(kSpinButton); });
    }
    void waitForStop(float frame = kFrame) {
        // The landing sound marks the stop. Counting from the current total makes this work for
        // later spins too, and the 20 seconds of game time keep a wheel that never lands from
        // looping forever.
        const int stops = audio.count("spinBonus");
        for (float left = 20; left > 0 && audio.count("spinBonus") == stops; left -= frame) step(frame);
    }
    void spin() {
        watch();
        // Idle comes later than the landing, when the screen may be closed again.
        waitUntil([this] { return layer->getCurrentState() == LuckySpinIdle; });
    }
    /// Moves the date, and gives the screen's ticks a second to notice.
    void jumpTo(double date) {
        clock.seconds = date;
        wait(1.05f);
    }
    /// Presses the hub and tells whether that started a video.
    bool startsVideo() {
        const int before = ads.videosShown;
        // Taps the position and not a named picture, so it also works when the button is hidden or
        // covered.
        tapAt(windowSize().center());
        return ads.videosShown > before;
    }

    const SpinItem* underPointer() const {
        const Vec2 pointer = sprites("LuckySpinLayer/spinCursor.png").at(0)->worldPosition();
        const auto segments = all<SpinItem>();
        const auto found = std::ranges::find_if(segments, [&](const SpinItem* segment) {
            // The segment must be centred within 3 units of the pointer and less than 100 below
            // it, which excludes the one at the opposite side of the wheel. The result is null if
            // the wheel stopped between segments.
            const Vec2 offset = segment->worldPosition() - pointer;
            return std::abs(offset.x) < 3 && offset.y > -100;
        });
        return found == segments.end() ? nullptr : *found;
    }

    using Purse = std::pair<int, int>;
    // Gold comes first and magic fish second, the order that counters() follows as well.
    static Purse purse() { return {profile().getGoldNumber(), profile().getPropCountNumber(PropMagicFish)}; }
    Purse pursePlusPrize(Purse before) const {
        const SpinItem* prize = underPointer();
        // No real purse is negative, so a wheel that stopped between segments fails the
        // comparison.
        if (!prize) return {-1, -1};
        (prize->getBonusType() == SpinBonusGold ? before.first : before.second) += prize->getBonusNumber();
        return before;
    }
    Purse counters() const {
        const auto shown = all<GoldCounter>();
        return {std::stoi(shown.at(0)->getLabel()->getString()),
                std::stoi(shown.at(1)->getLabel()->getString())};
    }

    ScriptedAds ads;
    // Set by open() and not cleared when the screen leaves, so it may be used only while that
    // layer still exists.
    LuckySpinLayer* layer = nullptr;
};

TEST(LuckyWheel, DrawsEachPrizeAtItsOdds) {
    Wheel wheel;
    wheel.open();
    // For the 51 % prize this many draws give a standard deviation of about 0.16 points, so the
    // tolerance of 0.4 is some 2.5 times as wide.
    constexpr int kRounds = 100000;
    std::map<std::string, double> percent;
    const auto segments = wheel.all<SpinItem>();
    for (int round = 0; round < kRounds; ++round) {
        const SpinItem* prize = segments.at(wheel.layer->randomBonus());
        const char* kind = prize->getBonusType() == SpinBonusGold ? " gold" : " fish";
        // Each draw adds 0.001 points. Segments with equal prizes share a key, so their chances
        // are summed.
        percent[std::to_string(prize->getBonusNumber()) + kind] += 100.0 / kRounds;
    }

    const std::map<std::string, double> odds{{"1 fish", 15}, {"2 fish", 6}, {"3 fish", 3}, {"2 gold", 51},
                                             {"4 gold", 15}, {"8 gold", 6}, {"10 gold", 4}};
    // A prize missing from the table would otherwise go unnoticed, since the loop below looks up
    // expected ones only.
    EXPECT_EQ(percent.size(), odds.size());
    for (const auto& [prize, expected] : odds) EXPECT_NEAR(percent[prize], expected, 0.4) << prize;
}

TEST(LuckyWheel, PaysThePrizeUnderThePointerAtAnyFrameRateAndCountsItWhenItLands) {
    Wheel wheel;
    wheel.open();
    int announcements = 0;
    wheel.scene()->observe(kNotificationDidGetMagicFish, [&] { ++announcements; });

    std::set<SpinBonusType> kindsWon;
    // The frames last from 1/144 to 1/4 of a second, so a stop that depends on the step size would
    // miss the segment. Eight rates use up exactly the eight spins of a day.
    for (const float rate : {60.f, 4.f, 9.f, 15.f, 25.f, 144.f, 30.f, 60.f}) {
        SCOPED_TRACE(rate);
        const auto before = Wheel::purse();
        wheel.watch();
        wheel.waitForStop(1 / rate);
        // Stops the test here if no segment was found, because the next line dereferences it.
        ASSERT_EQ(Wheel::purse(), wheel.pursePlusPrize(before));
        kindsWon.insert(wheel.underPointer()->getBonusType());

        wheel.wait(1.1f);
        // The profile is already paid, but the counters still show the old purse until the prize
        // arrives.
        EXPECT_EQ(wheel.counters(), before);
        wheel.wait(0.5f);
        EXPECT_EQ(wheel.counters(), Wheel::purse());
        wheel.jumpTo(wheel.clock.seconds + kCoolDown);
    }
    EXPECT_EQ(announcements, 8);
    EXPECT_EQ(kindsWon.size(), 2u) << "the seed must win both gold and fish";
}

TEST(LuckyWheel, NoVideoOutcomePaysTwiceOrLeavesTheScreenLocked) {
    Wheel wheel;
    for (const VideoOutcome outcome : kVideoOutcomes) {
        SCOPED_TRACE(outcome);
        // A new day for each outcome resets the play count, so the checks below can expect 1 or 2.
        wheel.clock.seconds += 86400;
        wheel.open();
        // A paid video comes first, so that nothing left over from it may hide the outcome.
        wheel.spin();
        wheel.jumpTo(wheel.clock.seconds + kCoolDown);

        const auto before = Wheel::purse();
        wheel.watch(outcome);
        // Long enough for a complete spin, if the outcome starts one.
        wheel.wait(20);
        EXPECT_EQ(Wheel::purse(), isCompleted(outcome) ? wheel.pursePlusPrize(before) : before);
        EXPECT_EQ(profile().getRouletteVideoAdsPlayCount(), isCompleted(outcome) ? 2 : 1);
        EXPECT_TRUE(wheel.shows(kSpinButton));

        wheel.tap(kClose);
        wheel.wait(0.5f);
        ASSERT_FALSE(wheel.find<LuckySpinLayer>());
    }
}

TEST(LuckyWheel, LateReportsOfAVideoDoNotWakeALeavingScreen) {
    Wheel wheel;
    wheel.open();
    wheel.watch(VideoOutcome::ClosedEarly);
    wheel.tap(kClose);
    // The reports are sent by hand after the close button was pressed. There is no wait in
    // between, so the layer is still on its way out and must neither accept a tap nor start to
    // spin.
    MVVideoAdCallback::videoAdsDidDismiss(VideoAdsAdmob);
    EXPECT_FALSE(wheel.startsVideo());
    MVVideoAdCallback::videoAdsCompleted(VideoAdsAdmob);
    EXPECT_EQ(wheel.layer->getCurrentState(), LuckySpinIdle);
}

TEST(LuckyWheel, AFreshPlayerMaySpinAtOnceAndTheDayEndsAtLocalMidnight) {
    Wheel wheel(GameOptions{.asSaved = true});
    wheel.open();
    // The first number is 12:00 UTC, and twelve hours more reach the following midnight.
    constexpr double kMidnightAfterNoon = 1772452800 + 12 * 3600;
    EXPECT_EQ(profile().getVideoAdCoolTimeOfDay(), kMidnightAfterNoon);
    EXPECT_EQ(profile().getRouletteVideoAdsPlayCount(), 0);
    EXPECT_TRUE(wheel.shows("LuckySpinLayer/freeSpin"));
    EXPECT_TRUE(wheel.startsVideo());
}

TEST(LuckyWheel, ASegmentBeyondTheEighthHasNoPrize) {
    Stage stage;
    loadSheet(kWheelSheet);
    SpinItem* ninth = nullptr;
    // Index 8 asks for picture 9, as the picture names count from one. The missing picture is
    // reported, and the segment still comes back with neutral values instead of null.
    EXPECT_THAT(stage.missingDuring([&] { ninth = SpinItem::create(8); }),
                testing::ElementsAre(testing::HasSubstr("LuckySpinLayer/bonusItem9.png")));
    EXPECT_EQ(ninth->getBonusType(), SpinBonusNone);
    EXPECT_EQ(ninth->getBonusNumber(), 0);
    EXPECT_EQ(ninth->getWeight(), 0);
    EXPECT_EQ(ninth->getUMengKey(), "");
}

TEST(LuckyWheel, CountsDownTenMinutesBetweenSpinsEvenWhenReopened) {
    Wheel wheel;
    wheel.open();
    wheel.spin();
    // Joins the tens and ones of hours, minutes and seconds, so 9 minutes 58 seconds reads 000958.
    const auto countdown = [&] {
        std::string digits;
        const auto* shown = wheel.find<RefreshTimesLayer>();
        for (const TimesNode* field :
             {shown->getHoursNode(), shown->getMinutesNode(), shown->getSecondsNode()})
            digits += field->getTimesLabel()->getString() + field->getTimesLabelTwo()->getString();
        return digits;
    };
    ASSERT_TRUE(wheel.shows("LuckySpinLayer/nextFree"));
    // The ten minutes are already running while the wheel finishes, so two seconds are gone by
    // now.
    EXPECT_EQ(countdown(), "000958");
    wheel.wait(60.2f);
    EXPECT_EQ(countdown(), "000858");

    wheel.layer->dismiss(false);
    // open() itself takes half a second, which leaves the 2 seconds expected below.
    wheel.clock.seconds = profile().getRouletteVideoAdsCoolTimes() - 2.5;
    wheel.open();
    EXPECT_EQ(countdown(), "000002");
    EXPECT_FALSE(wheel.startsVideo());

    wheel.wait(2.6f);
    EXPECT_FALSE(wheel.find<RefreshTimesLayer>());
    EXPECT_FALSE(wheel.shows(kWheelCoverPicture));
    EXPECT_TRUE(wheel.startsVideo());
}

TEST(LuckyWheel, EndsTheDayAfterEightSpinsUntilMidnight) {
    Wheel wheel;
    wheel.open();
    // Seven plays are added directly, which makes the next spin the eighth.
    profile().addRouletteVideoAdsPlayCount(7);
    wheel.spin();
    EXPECT_FALSE(wheel.find<RefreshTimesLayer>());

    // jumpTo() lets another 1.05 seconds pass, so the checks run about 0.45 seconds before
    // midnight.
    wheel.jumpTo(profile().getVideoAdCoolTimeOfDay() - 1.5);
    EXPECT_TRUE(wheel.shows("LuckySpinLayer/upperLimit"));
    EXPECT_TRUE(wheel.shows(kWheelCoverPicture));
    EXPECT_FALSE(wheel.startsVideo());

    // Now about a second past midnight, so the day's limit is lifted.
    wheel.wait(1.5f);
    EXPECT_TRUE(wheel.shows("LuckySpinLayer/freeSpin"));
    EXPECT_TRUE(wheel.startsVideo());
}

TEST(LuckyWheel, ASpinAcrossMidnightPaysAndCostsTheNewDayNothing) {
    Wheel wheel;
    wheel.open();
    const double midnight = profile().getVideoAdCoolTimeOfDay();
    const auto before = Wheel::purse();
    // Three seconds are too few for the video's spin to finish, so the day changes while the wheel
    // is turning.
    wheel.clock.seconds = midnight - 3;
    wheel.spin();
    wheel.wait(1.1f);

    EXPECT_EQ(Wheel::purse(), wheel.pursePlusPrize(before));
    // The spin belongs to the old day: the new count stays at 0, and no cool-down blocks the next
    // video.
    EXPECT_EQ(profile().getRouletteVideoAdsPlayCount(), 0);
    EXPECT_EQ(profile().getVideoAdCoolTimeOfDay(), midnight + 86400);
    EXPECT_TRUE(wheel.startsVideo());
}

TEST(LuckyWheel, WaitsForAVideoToLoadAndOffersARetry) {
    Wheel wheel;
    wheel.ads.hasVideo = false;
    wheel.open();
    EXPECT_TRUE(wheel.shows(kLoading));
    const int requests = wheel.java.count("prepareVideoAds");
    EXPECT_GT(requests, 0);

    // After this failure the button can be tapped again, and the tap sends exactly one new request
    // and returns to loading.
    Notifications::post(kNotificationMVDateKitLoadServerTimeFailed);
    wheel.tap(kSpinButton);
    EXPECT_EQ(wheel.java.count("prepareVideoAds"), requests + 1);
    EXPECT_TRUE(wheel.shows(kLoading));

    wheel.ads.loadVideo();
    EXPECT_FALSE(wheel.shows(kLoading));
    EXPECT_TRUE(wheel.startsVideo());
}

TEST(LuckyWheel, StaysOpenForAVideoAndItsSpinThenGivesBackBannerAndTextures) {
    Wheel wheel;
    wheel.ads.showBanner();
    wheel.open();
    EXPECT_FALSE(wheel.ads.isBannerShown());

    // Tries both ways out, the close button and a direct dismiss(), then allows time for an exit
    // to finish.
    const auto tryToClose = [&] {
        wheel.tap(kClose);
        wheel.layer->dismiss();
        wheel.wait(0.5f);
        return !wheel.find<LuckySpinLayer>();
    };
    wheel.tap(kSpinButton);
    // Closing is refused while the video plays, while the wheel turns and just after it lands; it
    // works once the prize has been counted.
    ASSERT_FALSE(tryToClose());
    wheel.ads.finishVideo(VideoOutcome::Completed);
    ASSERT_FALSE(tryToClose());
    wheel.waitForStop();
    ASSERT_FALSE(tryToClose());
    wheel.wait(1);
    ASSERT_TRUE(tryToClose());

    EXPECT_TRUE(wheel.ads.isBannerShown());
    // The wheel's large textures must not stay in the cache after the screen has gone.
    for (const char* texture : {"MainMenu/LuckySpinLayer.pvr.ccz", kWheelPicture, kWheelCoverPicture})
        EXPECT_FALSE(TextureCache::find(texture)) << texture;
}

TEST(Gallery, LuckyWheel) {
    forEachLook([](const StageOptions& options) {
        Wheel wheel(options);
        wheel.ads.hasVideo = false;
        wheel.open();
        snapshot(wheel, "wheel-loading");
        wheel.ads.loadVideo();
        snapshot(wheel, "wheel-ready");

        wheel.watch();
        wheel.waitForStop();
        // At this point the prize is showing but has not yet reached the counters.
        wheel.wait(0.6f);
        snapshot(wheel, "wheel-prize");
        wheel.wait(3);
        snapshot(wheel, "wheel-cool-down");

        // Passing the cool-down as well makes sure the picture shows the daily limit and not the
        // countdown.
        profile().addRouletteVideoAdsPlayCount(8);
        wheel.jumpTo(wheel.clock.seconds + kCoolDown);
        snapshot(wheel, "wheel-limit");
    });
}

}  // namespace
