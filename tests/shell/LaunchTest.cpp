/*
 * Starts the application on a scripted device and follows it from the splash or the developer's
 * start screen to the main menu. The launch tests watch what is loaded, saved and heard on the
 * way, also across a trip to the background. The developer tests tap choices by their text and
 * check that they still hold once the menu is up.
 */
#include <filesystem>

#include "engine/render/TextureCache.h"
#include "foundation/resolution/Art.h"
#include "menus/main/MainMenuLayer.h"
#include "shell/GameApplication.h"
#include "shell/SplashLayer.h"
#include "shell/TestLayer.h"
#include "support/Game.h"

using namespace engine;
using namespace morvek;

namespace {

// Taps the first label with exactly this text. FAIL leaves just this helper, so a calling test
// carries on after a missing text.
void tapText(Stage& stage, const std::string& text) {
    for (Label* label : stage.all<Label>()) {
        if (label->getString() == text) return stage.tap(label);
    }
    FAIL() << "nothing reads " << text;
}

TEST(Launch, SplashCoversEveryWindowAndLoadsNothingUntilItIsSeen) {
    for (const Size frame : {Size{480, 800}, Size{720, 1280}, Size{1080, 2340}, Size{1536, 2048}}) {
        // The texture cache and the data source are reached through static calls, so a process of
        // its own keeps one window size from finding what another has loaded.
        inOwnProcess([&] {
            Game game({.on = {.frame = frame}, .asSaved = true});
            GameApplication::shared().didFinishLaunching();
            game.wait(0.05f);
            const Size picture = game.find<Sprite>()->scaledSize();
            // The smaller overhang must be zero: the picture fits one side of the window exactly
            // and reaches at least to the edge on the other.
            EXPECT_NEAR(std::min(picture.width - windowSize().width, picture.height - windowSize().height), 0,
                        0.01);
            EXPECT_TRUE(TextureCache::all().empty());
            EXPECT_FALSE(DataSource::existingDataSource());

            game.waitForMainMenu();
            EXPECT_FALSE(game.find<SplashLayer>());
            EXPECT_EQ(game.java.count("initializeAds"), 1);
            EXPECT_GT(game.user().getSpecialSaleTimes(), game.clock.seconds);
            EXPECT_FALSE(appInfo().getIsFirstLaunch());
            EXPECT_TRUE(game.audio.isMusicPlaying());
        });
    }
}

TEST(Launch, DeviceWithoutSoundGetsBothSwitchesOff) {
    Game game;
    game.java.answer("checkSoundEffectAvailable", false);
    game.launch();
    EXPECT_FALSE(appSetting().getIsSoundOn());
    EXPECT_FALSE(appSetting().getIsSoundEffect());
    EXPECT_EQ(game.audio.musicStarts, 0);
}

TEST(Launch, BackgroundSilencesAndSavesButNeverBeforeTheSaveWasLoaded) {
    const TemporaryFolder saves;
    Game game({.on = {.saveFolder = saves.path()}, .asSaved = true});
    GameApplication& application = GameApplication::shared();
    application.didFinishLaunching();
    application.didEnterBackground();
    // The splash has not yet given way to the menu here, so writing now could replace a real save
    // with an unloaded one.
    EXPECT_TRUE(std::filesystem::is_empty(saves.path()));
    EXPECT_EQ(game.java.count("cancelAllLocalNotifications"), 1);

    application.willEnterForeground();
    game.waitForMainMenu();
    application.didEnterBackground();
    // A new DataSource stands for the next start of the application, so its gold shows what
    // reached the folder.
    EXPECT_EQ(DataSource().getGameUser()->getGoldNumber(), 100);
    EXPECT_FALSE(game.audio.isMusicPlaying());
    EXPECT_TRUE(game.audio.areEffectsPaused);
    EXPECT_FALSE(Director::shared().areFramesRunning());

    application.willEnterForeground();
    EXPECT_TRUE(game.audio.isMusicPlaying());
    EXPECT_FALSE(game.audio.areEffectsPaused);
}

TEST(DeveloperStart, ChoicesOfLanguageAndArtHoldInTheGame) {
    Game game;
    Director::shared().replaceScene(TestLayer::scene(true, true, true));
    game.step();
    tapText(game, "Edit levels");
    EXPECT_EQ(game.java.count("showAlert"), 1);

    // The order matters: "Enter game" comes last because it leaves the screen that holds the other
    // choices.
    for (const char* text : {"English", "Automatic size", "Art:768x1280", "Enter game"}) tapText(game, text);
    game.waitForMainMenu();
    EXPECT_TRUE(game.shows("MainMenu/NewGame_Zh.png"));
    EXPECT_TRUE(isTallScreen());
}

TEST(DeveloperStart, PassesOnWithNothingToChoose) {
    Game game;
    Director::shared().replaceScene(TestLayer::scene(false, false, true));
    game.waitForMainMenu();
    EXPECT_FALSE(isTallScreen());
}

}  // namespace
