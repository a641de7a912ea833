/*
 * Tests how the game picks another game to promote. A list written to the stage's file system
 * gives the candidates and their weights, the helper turns the weights into number ranges, and a
 * random pick then decides the icon and the store page. Helpers are built through newHelper,
 * because the list must be loaded before weights can be given out. The last test follows the
 * weekly panel through a save.
 */
#include "platform/promo/MVAdHelper.h"

#include "engine/io/FileSystem.h"
#include "engine/io/Files.h"
#include "foundation/coding/MVCoder.h"
#include "platform/MVGameCommon.h"
#include "support/Stage.h"

using namespace engine;
using namespace morvek;
using namespace testing;

namespace {

/// Games 1 and 2 with the weights 30 and 70, and this game itself between them.
struct CrossPromotion : Test {
    CrossPromotion() {
        const auto game = [](const std::string& id, const std::string& package, const std::string& weight) {
            return "<dict><key>GameID</key><integer>" + id + "</integer><key>GamePackageID</key><string>" +
                   package + "</string><key>Weight</key><string>" + weight + "</string></dict>";
        };
        FileSystem::current().write(list, "<plist><dict><key>Android</key><array>" + game("1", "one", "30") +
                                              game("3", kAppID, "50") + game("2", "two", "70") +
                                              "</array></dict></plist>");
    }

    MVAdHelper* newHelper() const {
        auto* helper = makePooled<MVAdHelper>();
        helper->prepareFeatureGames(list);
        helper->initLocalGameAdsWeight();
        return helper;
    }

    // Members are built in this order before the constructor's body runs, so the stage is up when
    // the path is worked out and the list is written.
    Stage stage;
    const std::string list = Files::writableFolder() + "games.plist";
};

TEST_F(CrossPromotion, WeightsBecomeRanges) {
    MVAdHelper* helper = newHelper();
    const auto range = [&](int id) {
        const MVAdUnit* unit = helper->getAdUnitForGameID(id);
        return std::pair(unit->getStartNum(), unit->getEndNum());
    };
    // The game never promotes itself: its entry is dropped and its weight of 50 takes no numbers,
    // so game 2 starts right after 30.
    EXPECT_FALSE(helper->getAdUnitForGameID(3));
    EXPECT_THAT(range(1), Pair(1, 30));
    EXPECT_THAT(range(2), Pair(31, 100));

    // Ranges follow the order of the string. The unknown game 9 still uses up 41 to 50, which is
    // why game 1 starts at 51.
    helper->parseGameAdsWeight("2-40_9-10_1-50");
    EXPECT_THAT(range(2), Pair(1, 40));
    EXPECT_THAT(range(1), Pair(51, 100));
}

TEST_F(CrossPromotion, PicksByWeightOnceAndOpensThatGamesPage) {
    int seconds = 0;
    // A helper keeps its first pick, so each draw needs a new one; the second check within a run
    // must change nothing.
    for (int run = 0; run < 1000; ++run) {
        MVAdHelper* helper = newHelper();
        helper->checkAndRandomAdsGameID();
        const int picked = helper->getCurAdsGameID();
        helper->checkAndRandomAdsGameID();
        ASSERT_EQ(helper->getCurAdsGameID(), picked);
        seconds += picked == 2;
    }
    // With a share of 0.69, a thousand runs spread by about 14.6, so 45 allows some three standard
    // deviations.
    EXPECT_NEAR(seconds, 690, 45);

    MVAdHelper* helper = newHelper();
    // Weights of zero leave no range to hit, and the pick falls back to the first game in the
    // list.
    helper->parseGameAdsWeight("1-0_2-0");
    helper->checkAndRandomAdsGameID();
    EXPECT_TRUE(helper->checkCanShowGameIcon());
    helper->openStoreForRecommendGame();
    EXPECT_THAT(stage.java.callsTo("openAppStore").at(0).arguments,
                ElementsAre(VariantWith<std::string>("one")));
    // Opening the store uses the recommendation up, so the icon goes.
    EXPECT_FALSE(helper->checkCanShowGameIcon());
}

TEST_F(CrossPromotion, EndsWhenEveryGameIsInstalled) {
    stage.java.answer("isInstalledApp", true);
    MVAdHelper* helper = newHelper();
    helper->checkAndRandomAdsGameID();
    EXPECT_FALSE(helper->checkGameAdsEnable());
    EXPECT_FALSE(helper->checkCanShowGameIcon());
}

TEST_F(CrossPromotion, ThePanelIsDueAWeekAfterTheFirstCheckAcrossASave) {
    MVAdHelper* helper = newHelper();
    // The first check only sets the due time, a week ahead; the save must carry it, or the
    // restored helper would start the week again.
    helper->checkCanAutoDisplayGameAds();
    MVCoder* saved = MVCoder::create();
    helper->encodeWithCoder(saved);
    helper = MVCoder::restore<MVAdHelper>(saved);

    // Exactly a week later is still too early; the panel is due one second after that, and the
    // next week counts from then.
    stage.clock.seconds += 604800;
    helper->checkCanAutoDisplayGameAds();
    EXPECT_FALSE(helper->getGameAdsAutoDisplay());
    stage.clock.seconds += 1;
    helper->checkCanAutoDisplayGameAds();
    EXPECT_TRUE(helper->getGameAdsAutoDisplay());
    EXPECT_EQ(helper->getGameAdsAutoCoolTimeOfWeekly(), stage.clock.seconds + 604800);
}

}  // namespace
