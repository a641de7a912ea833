/*
 * Plays through the store: coin packs that differ between a sale and a normal period, a video that
 * pays 3 gold, and a layout that makes room for the banner. Shop supplies a player with 50 gold,
 * ScriptedAds decides how a video ends, and skip() moves the clock past cool-downs and periods. A
 * pack's gold reaches the profile at the tap, while the counter and the announcement follow when
 * the coins land, so the tests check them separately. Anything that must be in place when the
 * cells are built, such as another catalogue or server reply, is set before open().
 */
#include "rewards/store/StoreAlertLayer.h"

#include "engine/io/FileSystem.h"
#include "foundation/coding/MVCoder.h"
#include "platform/config/MVSocialOnlineConfig.h"
#include "rewards/RewardNotifications.h"
#include "support/Gallery.h"
#include "support/Game.h"
#include "support/ScriptedAds.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;
using namespace testing;

namespace {

constexpr const char* kWatch = "StoreText/watch.png";
constexpr double kDay = 86400;

/// A player with 50 gold in a sale that has just begun.
struct Shop : Game {
    explicit Shop(const StageOptions& options = {}) : Game({.on = options, .gold = 50}) {
        loadSheet(kCommonSheet);
        // The callback keeps this pointer, so a Shop has to stay where it was built.
        scene()->observe(kNotificationDidGetMagicFish, [this] { ++goldAnnouncements; });
    }

    void open() {
        StoreAlertLayer::create("MainMenu")->showInNode(scene());
        wait(0.6f);
    }
    // Returns false if the store refused to leave, which is how the tests notice that it is still
    // busy.
    bool closes() {
        tap("Store/Close.png");
        wait(0.4f);
        return !find<StoreAlertLayer>();
    }
    /// The clock jumps, and the store's next tick sees it.
    void skip(double seconds) {
        // The last second is left to wait(), so skip(3610) moves the clock by 3610 seconds in
        // total.
        clock.seconds += seconds - 1;
        wait(1);
    }
    void watch(VideoOutcome outcome) {
        ads.playVideo(outcome, [this] { tap(kWatch); });
        // Leaves time for the reward's coins to land, so the counter and the announcements can be
        // checked straight away.
        wait(2.5f);
    }
    // Reads the cells that exist, so a slot without a cell is simply absent from the list.
    std::vector<int> packs() const {
        std::vector<int> coins;
        for (const StoreCellNode* cell : all<StoreCellNode>()) coins.push_back(cell->getCurrentFishNum());
        return coins;
    }
    std::string goldShown() const { return find<GoldCounter>()->getLabel()->getString(); }

    ScriptedAds ads{*this};
    int goldAnnouncements = 0;
};

TEST(Store, APackIsCreditedOnceAndHoldsTheStoreUntilItsCoinsArrive) {
    Shop shop;
    int purchases = 0;
    shop.scene()->observe(kNotificationDidPurchaseProduct, [&] { ++purchases; });
    shop.open();

    // Icon 4 is the 150 pack, which makes 50 + 150 = 200. The tap on icon 3 follows while the
    // coins are in flight and must buy nothing.
    shop.tap("Store/goldIcon4.png");
    shop.tap("Store/goldIcon3.png");
    EXPECT_EQ(shop.gold(), 200);
    EXPECT_EQ(purchases, 1);
    // Neither a direct dismiss() nor the close button may remove the store before the coins
    // arrive.
    shop.find<StoreAlertLayer>()->dismiss();
    EXPECT_FALSE(shop.closes());
    EXPECT_EQ(shop.goldShown(), "50");

    EXPECT_NEAR(shop.waitUntil([&] { return shop.goldAnnouncements == 1; }), 1.25f, 0.06f);
    EXPECT_EQ(shop.goldShown(), "200");
    // The first cell holds the 3000 pack, so buying is possible again and 200 becomes 3200.
    shop.tap(shop.all<StoreCellNode>()[0]->getBuyMenuItem());
    EXPECT_EQ(shop.gold(), 3200);
    shop.wait(2.5f);
    // The sounds of both purchases are counted together.
    EXPECT_EQ(shop.audio.count("coins"), 20);
    EXPECT_TRUE(shop.closes());
}

TEST(Store, ABarIsTintedWhileHeldAndSlidingOffBuysNothing) {
    Shop shop;
    shop.open();
    const StoreCellNode* bar = shop.find<StoreCellNode>();

    shop.press(bar->toWorld(bar->center()));
    EXPECT_EQ(bar->getFishNumLabel()->color(), (Color{180, 180, 180}));
    shop.drag({1, 1});
    shop.release({1, 1});
    EXPECT_EQ(bar->getFishNumLabel()->color(), kWhite);
    EXPECT_EQ(shop.gold(), 50);
}

TEST(Store, TheSaleCountsDownAndAlternatesWithTheNormalPeriod) {
    Shop shop;
    shop.open();
    const std::vector<int> sale = shop.packs();
    EXPECT_THAT(sale, ElementsAre(3000, 1200, 600, 360, 150));
    // A day less 3610 seconds is 22:59:50. The second value allows for the time already spent
    // opening the store.
    shop.skip(3610);
    EXPECT_THAT(shop.texts(), Contains(AnyOf("22.59.50", "22.59.49")));

    // Together with the first jump this is 86410 seconds, ten past the end of the sale.
    shop.skip(kDay - 3600);
    shop.wait(0.6f);
    EXPECT_THAT(shop.packs(), ElementsAre(2000, 850, 450, 280, 120));
    EXPECT_EQ(shop.sprites("Store/BottomBG.png").at(0)->opacity(), 0);

    shop.skip(kDay);
    EXPECT_EQ(shop.packs(), sale);
    EXPECT_THAT(shop.sprites("Store/BottomBG.png"), ElementsAre(Property(&Node::opacity, kOpaque)));
    // The clock is now about eleven seconds beyond two whole days, yet a full day is shown.
    // Periods are therefore not laid out on a fixed grid from the first sale.
    EXPECT_THAT(shop.texts(), Contains(AnyOf("24.00.00", "23.59.59")));
}

TEST(Store, ASlotWithoutAPackOfThePeriodStaysEmpty) {
    Shop shop;
    // Builds one catalogue entry. The coin amount doubles as the pack's id, which keeps the ids
    // distinct as long as the amounts are.
    const auto pack = [](int slot, bool isSale, int coins) {
        return "<dict><key>slotIndex</key><integer>" + std::to_string(slot) +
               "</integer><key>isSalePack</key><" + (isSale ? "true" : "false") +
               "/><key>coinAmount</key><integer>" + std::to_string(coins) +
               "</integer><key>packId</key><string>" + std::to_string(coins) + "</string></dict>";
    };
    const TemporaryFolder folder;
    const std::string file = folder.path() + "packs.plist";
    // Slot 0 has a pack for the normal period only, so the sale leaves it empty. Slot 3 has two
    // sale packs, and the first, worth 2, is the one sold.
    FileSystem::current().write(file, "<plist><array>" + pack(0, false, 1) + pack(3, true, 2) +
                                          pack(3, true, 3) + pack(4, true, 4) + "</array></plist>");
    // The catalogue is shared, and loading it before open() lets the cells be built from this
    // list.
    CoinPackCatalogue::sharedCatalogue()->load(file);
    shop.open();

    EXPECT_THAT(shop.packs(), ElementsAre(2));
    EXPECT_FALSE(CoinPackCatalogue::sharedCatalogue()->choosePack("unknown"));
    shop.tap("Store/goldIcon3.png");
    EXPECT_EQ(shop.gold(), 52);
}

TEST(Store, NoVideoOutcomePaysTwiceOrLeavesItLocked) {
    for (const VideoOutcome outcome : kVideoOutcomes) {
        SCOPED_TRACE(outcome);
        // A process for each outcome keeps profile and ad state from reaching the next one.
        inOwnProcess([&] {
            Shop shop;
            shop.open();
            // An earlier reward must not count for this video.
            shop.watch(VideoOutcome::Completed);
            // Passes the cool-down, so that the second video can be started.
            shop.skip(600);
            shop.ads.playVideo(outcome, [&] { shop.tap(kWatch); });
            shop.wait(2.5f);

            // The first video made 50 into 53, and only a completed second one makes it 56.
            EXPECT_EQ(shop.gold(), isCompleted(outcome) ? 56 : 53);
            EXPECT_EQ(shop.shows(kWatch), !isCompleted(outcome));
            // After a failed video the button must still work. Both paths therefore end at 56 gold
            // with two announcements.
            if (!isCompleted(outcome)) shop.watch(VideoOutcome::Completed);
            EXPECT_EQ(shop.goldShown(), "56");
            EXPECT_EQ(shop.goldAnnouncements, 2);
            EXPECT_TRUE(shop.closes());
        });
    }
}

TEST(Store, AVideoThatCompletesDuringTheExitIsPaidAndAnnounced) {
    Shop shop;
    shop.open();
    shop.tap(kWatch);
    shop.tap("Store/Close.png");
    // The store is already leaving when the video reports its end, and the reward must still
    // arrive.
    shop.ads.finishVideo(VideoOutcome::Completed);
    shop.wait(2.5f);
    EXPECT_FALSE(shop.find<StoreAlertLayer>());
    EXPECT_EQ(shop.gold(), 53);
    EXPECT_EQ(shop.goldAnnouncements, 1);
}

TEST(Store, VideosLoadCoolDownAndStopAtTheDailyLimitUntilMidnight) {
    Shop shop;
    shop.ads.hasVideo = false;
    shop.open();
    EXPECT_TRUE(shop.shows("CommonResource/loadingCircle.png"));
    EXPECT_GE(shop.java.count("prepareVideoAds"), 1);
    shop.ads.loadVideo();

    shop.watch(VideoOutcome::Completed);
    // About 2.5 of the 600 seconds have passed, so the last digit is left open.
    EXPECT_THAT(shop.texts(), Contains(StartsWith("00.09.5")));
    // Some 592 seconds have gone by, just short of the cool-down's end.
    shop.skip(590);
    EXPECT_FALSE(shop.shows(kWatch));
    for (int video = 2; video <= 8; ++video) {
        shop.skip(600);
        shop.watch(VideoOutcome::Completed);
    }

    // No cool-down is skipped after the eighth video: the button is there at once, but it brings
    // up the notice, and a second tap must not stack another.
    shop.tap(kWatch);
    shop.tap(kWatch);
    EXPECT_THAT(shop.sprites("StoreText/videoPlayLimit.png"), SizeIs(1));
    EXPECT_EQ(shop.ads.videosShown, 8);
    shop.wait(1.8f);
    EXPECT_FALSE(shop.shows("StoreText/videoPlayLimit.png"));

    // Half a day carries the clock over midnight, so a ninth video pays: 50 + 9 * 3 = 77.
    shop.skip(kDay / 2);
    shop.watch(VideoOutcome::Completed);
    EXPECT_EQ(shop.gold(), 50 + 9 * 3);
}

TEST(Store, StopsAtEightVideosADayWhenTheServerNamesNoLimit) {
    Shop shop;
    MVCoder* reply = MVCoder::create();
    // A limit of 0 must not be taken literally, or the first video would already be refused.
    reply->encodeIntForKey(0, "ShopVideoAdPlayMaxNumber");
    MVSocialOnlineConfig::sharedInstance()->initWithCoder(reply);
    shop.open();
    for (int video = 1; video <= 8; ++video) {
        shop.watch(VideoOutcome::Completed);
        shop.skip(600);
    }
    shop.tap(kWatch);
    EXPECT_TRUE(shop.shows("StoreText/videoPlayLimit.png"));
    EXPECT_EQ(shop.ads.videosShown, 8);
    EXPECT_EQ(shop.gold(), 50 + 8 * 3);
}

TEST(Store, MakesRoomForTheBannerHoweverFastItComesAndGoes) {
    Shop shop({.frame = {768, 1280}});
    shop.open();
    const Node* close = shop.sprites("Store/Close.png").at(0);
    const float y = close->worldPosition().y;

    // Each change comes 0.1 seconds after the last, so a new move can start before the previous
    // one has finished.
    for (const bool isShown : {true, false, true}) {
        isShown ? shop.ads.showBanner() : shop.ads.hideBanner();
        shop.find<StoreAlertLayer>()->adjustPosition();
        shop.wait(0.1f);
    }
    shop.wait(0.3f);
    // The close button ends 41 / 1.6 = 25.625 lower: one shift, not the sum of the interrupted
    // ones.
    EXPECT_NEAR(y - close->worldPosition().y, 41 / 1.6f, 0.01f);
}

TEST(Gallery, Store) {
    forEachLook([](const StageOptions& look) {
        Shop shop(look);
        shop.add(backdrop("Game/GameBG.webp"));
        shop.open();
        snapshot(shop, "store-sale");

        shop.ads.hasVideo = false;
        shop.skip(kDay + 1);
        shop.wait(0.6f);
        snapshot(shop, "store-normal");

        shop.ads.loadVideo();
        shop.watch(VideoOutcome::Completed);
        shop.tap("Store/goldIcon2.png");
        // Coins need about 1.25 seconds to land, so this picture catches them in flight.
        shop.wait(1);
        snapshot(shop, "store-coins");

        // Fills the day's count directly; the wait then lets the store notice and offer the button
        // whose tap shows the notice.
        shop.user().addShopVideoAdsCount(8);
        shop.wait(2);
        shop.tap(kWatch);
        shop.wait(0.5f);
        snapshot(shop, "store-limit");
    });
}

}  // namespace
