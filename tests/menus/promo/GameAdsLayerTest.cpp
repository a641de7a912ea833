/*
 * Checks what the promotion panel sends to the Java side when its download or close button is
 * tapped, and takes pictures of its look. The main test writes a game list, lets the helper pick
 * from it and then opens the panel twice, once to close it and once to download.
 */
#include "menus/promo/GameAdsLayer.h"

#include <fstream>

#include "engine/render/TextureCache.h"
#include "support/Gallery.h"
#include "support/Game.h"
#include "ui/kit/GoldCounter.h"
#include "ui/kit/Pieces.h"

using testing::ElementsAre;

namespace {

void openPromotion(Stage& stage, float seconds = 0.5f) {
    loadSheet(kCommonSheet);
    GameAdsLayer::create()->showInNode(stage.scene(), 1);
    stage.wait(seconds);
}

TEST(PromotionPanel, DownloadOpensThePickedGamesPageOnceAndCloseOpensNothing) {
    Game game;
    const TemporaryFolder folder;
    const std::string list = folder.path() + "games.plist";
    // The list holds a single game, so the random pick has one possible result. The unnamed stream
    // closes at the end of this statement, which puts the whole list on disk before the helper
    // reads it.
    std::ofstream(list)
        << "<plist><dict><key>Android</key><array><dict><key>GameID</key><integer>1</integer>"
           "<key>GamePackageID</key><string>org.example.other</string></dict></array></dict></plist>";
    morvek::MVAdHelper* helper = DataSource::sharedDataSource()->getGameAdsHelper();
    helper->prepareFeatureGames(list);
    helper->checkAndRandomAdsGameID();
    int announcements = 0;
    game.scene()->observe(NotificationDidGoToInstallGame, [&] { ++announcements; });

    // After 0.35 seconds the panel is still arriving, so the download tap must be ignored. The
    // close tap comes 0.2 seconds later and works.
    openPromotion(game, 0.35f);
    game.tap("GameAdsLayer/download");
    game.wait(0.2f);
    game.tap("CommonResource/closeBtn.png");
    game.wait(0.5f);
    EXPECT_FALSE(game.find<GameAdsLayer>());
    EXPECT_EQ(game.java.count("openAppStore"), 0);

    openPromotion(game);
    game.tap("GameAdsLayer/download");
    // The second tap must open no second page and announce nothing more.
    game.tap("GameAdsLayer/download");
    game.wait(0.5f);
    const auto visits = game.java.callsTo("openAppStore");
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_THAT(visits[0].arguments, ElementsAre(engine::JavaValue(std::string("org.example.other"))));
    EXPECT_EQ(announcements, 1);
    EXPECT_FALSE(game.find<GameAdsLayer>());
    EXPECT_FALSE(engine::TextureCache::find("GameAdsLayer/GameAdsLayerBG.pvr.ccz"));
}

TEST(Gallery, PromotionPanel) {
    forEachLook([](const StageOptions& options) {
        Game game({.on = options});
        game.add(backdrop("MainMenu/MainMenuBG.webp"));
        openPromotion(game);
        snapshot(game, "promotion");
    });
}

}  // namespace
