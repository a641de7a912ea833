/*
 * Takes pictures of the first launch and of the main menu in each look. The first test walks from
 * the developer start through splash, gift and menu to the consent dialog. The second marks one
 * guide after another as done and calls revisit between them, because the menu has to be rebuilt
 * to show the next one.
 */
#include "menus/main/GDPRLayer.h"
#include "menus/main/MainMenuLayer.h"
#include "shell/GameApplication.h"
#include "shell/TestLayer.h"
#include "support/Gallery.h"
#include "support/Game.h"
#include "support/ScriptedAds.h"

using namespace engine;

namespace {

void revisit(Game& game) {
    Director::shared().replaceScene(MainMenuLayer::scene(false));
    game.step();
    game.waitForMainMenu();
    game.wait(1.5f);
}

TEST(Gallery, FirstLaunch) {
    forEachLook([](const StageOptions& options) {
        Game game({.on = options, .asSaved = true});
        Director::shared().replaceScene(TestLayer::scene(true, true, true));
        game.step();
        snapshot(game, "developer-start");

        // Starts the application's own launch from here, which replaces the developer start with
        // the splash.
        GameApplication::shared().didFinishLaunching();
        game.step();
        snapshot(game, "splash");

        game.waitForMainMenu();
        game.wait(1);
        snapshot(game, "welcome-gift");
        game.tap("newUserLayer/sure");
        game.wait(3);
        snapshot(game, "main-menu-first");

        // Shown by hand, so the picture does not depend on the region.
        GDPRLayer::create()->showInNode(game.scene(), GDPRLayer::kZOrder);
        game.wait(0.5f);
        snapshot(game, "consent");
    });
}

TEST(Gallery, MainMenu) {
    forEachLook([](const StageOptions& options) {
        Game game({.on = options, .gold = 1240, .stage = 12, .score = 31840});
        ScriptedAds ads(game);
        game.user().setHighScore(128420);
        game.user().saveHistoryRecordData();
        game.user().setCurrentGame(MVGameData::create());
        game.data().setStage(12);
        game.user().setDidGainMysteryBox(false);
        game.launch();
        game.wait(16);
        snapshot(game, "main-menu");

        // All three guides are pending at once, and the menu shows one at a time: records, then
        // wheel, then mystery box.
        game.user().setDidGuideHistoryRecord(false);
        game.user().setDidGuideRoulett(false);
        game.user().setDidGuideMysteryBox(false);
        revisit(game);
        snapshot(game, "guide-records");
        game.user().setDidGuideHistoryRecord(true);
        revisit(game);
        snapshot(game, "guide-wheel");
        game.user().setDidGuideRoulett(true);
        revisit(game);
        snapshot(game, "guide-mystery-box");

        game.user().setDidGainMysteryBox(true);
        // The banner is up before the rebuild, so the new menu is laid out with it in place.
        ads.showBanner();
        revisit(game);
        snapshot(game, "main-menu-banner");
    });
}

}  // namespace
