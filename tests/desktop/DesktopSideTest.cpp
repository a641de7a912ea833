#include "desktop/DesktopSide.h"

#include "desktop/VideoCard.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Files.h"
#include "foundation/AppConfig.h"
#include "platform/MVGameCommon.h"
#include "platform/ads/MVAdController.h"
#include "platform/ads/MVVideoAdCallback.h"
#include "platform/java/JavaCalls.h"
#include "rewards/store/StoreAlertLayer.h"
#include "support/Gallery.h"
#include "support/Game.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;
using namespace testing;

namespace {

/// A game whose Java side is the desktop's.
struct OnDesktop : Game {
    // The side is a member and so is complete before this body installs it. The observers drop the
    // common prefix, so the lists in the tests hold short names.
    explicit OnDesktop(const StageOptions& options = {}) : Game({.on = options}) {
        JavaSide::install(&side);
        for (const std::string name : {"DidShow", "Completed", "PlayFailed", "DidDismiss", "DidCache"})
            scene()->observe("kNotificationVideoAds" + name, [this, name] { events.push_back(name); });
    }

    std::vector<std::string> events;
    std::vector<std::string> opened;
    bool canOpen = true;
    // Records the address instead of opening it, and answers with canOpen so that a test can play
    // a desktop that refuses.
    desktop::DesktopSide side{"en_GB.UTF-8", [this](const std::string& url) {
                                  opened.push_back(url);
                                  return canOpen;
                              }};
};

TEST(DesktopSide, KnowsTheApplicationAndTheLocaleAndCopiesFilesButHasNoAds) {
    OnDesktop game;
    EXPECT_EQ(MVGameCommon::getAppName(), "Zundra");
    EXPECT_EQ(MVGameCommon::getAppVersion(), ZUNDRA_VERSION);
    showTopBanner();
    EXPECT_FALSE(MVAdController::isDisplayingBannerAd());
    EXPECT_FALSE(MVAdController::showInterstitialAd());

    const std::string from = Files::writableFolder() + "from";
    const std::string to = Files::writableFolder() + "to";
    // There is nothing to copy yet, and the failure has to come back through the call.
    EXPECT_FALSE(MVJniKeyedArchiverCopyFile(from.c_str(), to.c_str()));
    FileSystem::current().write(from, "save");
    EXPECT_TRUE(MVJniKeyedArchiverCopyFile(from.c_str(), to.c_str()));
    EXPECT_EQ(FileSystem::current().read(to), "save");

    // Language and region both count: Chinese with TW or HK is traditional, but Chinese with CN
    // and English with HK are not.
    for (const auto& [locale, isTraditional] :
         {std::pair{"zh_TW.UTF-8", true}, {"zh_HK", true}, {"zh_CN.UTF-8", false}, {"en_HK", false}}) {
        desktop::DesktopSide side(locale, {});
        JavaSide::install(&side);
        EXPECT_EQ(MVGameCommon::isTraditionalChineseLanguage(), isTraditional) << locale;
    }
}

TEST(DesktopSide, OpensConfiguredAddressesAndSaysSoWhenThereAreNone) {
    OnDesktop game;
    const auto openAll = [] {
        MVGameCommon::openRateUrl();
        MVGameCommon::openGDPRTermsOfServicesURL();
        MVGameCommon::openGDPRPrivacyPolicyURL();
        MVGameCommon::showGameSupport();
    };
    openAll();
    EXPECT_THAT(game.opened, IsEmpty());
    // Four requests without an address show one notice between them, not four.
    EXPECT_THAT(game.sprites("Desktop/noAddress"), SizeIs(1));
    // Lets the notice go, so that the check at the end can tell that the configured addresses
    // raise none.
    game.wait(3);

    AppConfig::set("storeHost", "store.example");
    AppConfig::set("termsOfServiceUrl", "https://example.org/terms");
    AppConfig::set("privacyPolicyUrl", "https://example.org/privacy");
    AppConfig::set("supportAddress", "help@example.org");
    openAll();
    // Addresses come in the order of the calls. The store's is built from the host alone, and in
    // the mail link spaces become %20 and the colon %3A.
    EXPECT_THAT(game.opened,
                ElementsAre("https://store.example/store/apps/details?id=com.morvekstudio.zundra",
                            "https://example.org/terms", "https://example.org/privacy",
                            "mailto:help@example.org?subject=Zundra%20V" ZUNDRA_VERSION
                            "%20Support&body=Please%20describe%20your%20problem%20or%20idea%3A"));
    EXPECT_FALSE(game.shows("Desktop/notice.png"));
}

TEST(DesktopSide, AVideoCoversTheStoreForThreeSecondsAndPays) {
    OnDesktop game;
    loadSheet(kCommonSheet);
    StoreAlertLayer::create()->showInNode(game.scene());
    game.wait(0.6f);

    game.tap("StoreText/watch.png");
    // A second video is refused while one is showing. The tap that follows lands on the card and
    // must not reach the store beneath it.
    EXPECT_FALSE(MVAdController::showVideoAd());
    game.tap("Store/goldIcon4.png");
    EXPECT_THAT(game.texts(), Contains("3"));
    // waitUntil returns the seconds it took, so this measures how long the card stays. The gold is
    // checked after the events, when the reward has been paid.
    EXPECT_NEAR(game.waitUntil([&] { return !game.find<desktop::VideoCard>(); }), 3, 0.06f);
    EXPECT_THAT(game.events, ElementsAre("DidShow", "Completed", "DidDismiss", "DidCache"));
    EXPECT_EQ(game.gold(), 3);
}

TEST(DesktopSide, AVideoThatIsClosedEarlyOrFailsIsDismissedWithoutCompleting) {
    OnDesktop game;
    for (const bool byKey : {false, true}) {
        EXPECT_TRUE(MVAdController::showVideoAd());
        // The call returns before any event is sent, and the events follow once frames are played.
        EXPECT_THAT(game.events, IsEmpty());
        // Closes just short of the three seconds, when the reward is not yet earned.
        game.wait(2.9f);
        byKey ? game.back() : game.tap("Desktop/close.png");
        game.wait(1);
        // Takes the events out of the list, so the second way of closing starts with an empty one.
        EXPECT_THAT(std::exchange(game.events, {}), ElementsAre("DidShow", "DidDismiss", "DidCache"));
    }

    // Without search paths the card finds no images. The call still accepts the video, and the
    // failure arrives as an event, followed by the same dismissal and caching as usual.
    Files::setSearchPaths({});
    EXPECT_TRUE(MVAdController::showVideoAd());
    game.step();
    EXPECT_THAT(game.events, ElementsAre("PlayFailed", "DidDismiss", "DidCache"));
}

TEST(Gallery, DesktopCards) {
    forEachLook([](const StageOptions& look) {
        OnDesktop game(look);
        MVAdController::showVideoAd();
        game.wait(1.2f);
        snapshot(game, "video-card");
        // With the 1.2 seconds before, this passes the three-second mark, so the card is gone from
        // the next picture.
        game.wait(2);

        game.add(backdrop("Game/GameBG.webp"));
        MVGameCommon::showGameSupport();
        game.wait(0.3f);
        snapshot(game, "notice");

        // An address is configured this time but the desktop refuses to open it, which shows a
        // different notice from a missing address.
        game.canOpen = false;
        AppConfig::set("storeHost", "store.example");
        MVGameCommon::openRateUrl();
        EXPECT_TRUE(game.shows("Desktop/cannotOpen"));
    });
}

}  // namespace
