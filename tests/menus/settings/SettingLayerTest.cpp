/*
 * Tests the settings drawer and the language chooser that opens over it. The Settings fixture acts
 * as the drawer's owner: it receives the delegate calls, opens the chooser when asked and counts
 * the language notifications. The tests tap switches, links and languages, then check the sounds,
 * the calls to the Java side, the captions and the stored settings. Sheets and the backdrop are
 * loaded in the fixture's constructor, so they are in place before open() creates the drawer.
 */
#include "audio/GameSound.h"
#include "menus/settings/SettingLayer.h"

#include "engine/render/TextureCache.h"
#include "menus/settings/LanguageCell.h"
#include "menus/settings/LanguageLayer.h"
#include "support/Gallery.h"
#include "support/Game.h"
#include "support/ScriptedAds.h"
#include "ui/kit/GoldCounter.h"
#include "ui/kit/Pieces.h"

using namespace morvek;
using testing::ElementsAre;

namespace {

// The pictures are named the other way round from what they switch: soundIcon controls the effects
// and effectIcon controls the music.
constexpr const char* kEffectsSwitch = "SettingLayer/soundIcon.png";
constexpr const char* kMusicSwitch = "SettingLayer/effectIcon.png";
constexpr const char* kCloseChooser = "CommonResource/closeBtnSm.png";
// Close to the right edge, where the drawer does not reach. A point such as {100, 700} lies inside
// it.
constexpr engine::Vec2 kBesideDrawer{470, 400};

/// The drawer, sliding in over an owner that opens the chooser and counts what it hears.
struct Settings : Game, SettingLayerDelegate {
    explicit Settings(const GameOptions& options = {}) : Game(options) {
        loadSheet(kCommonSheet);
        add(backdrop("MainMenu/MainMenuBG.webp"));
        // The two counters differ: the first goes up with each real change of language, the second
        // when the chooser closes with another language than it opened with.
        scene()->observe(kLanguageDidChangedNotification, [this] { ++languageChanges; });
        scene()->observe(NotificationLanguageLayerDidDismiss, [this] { ++changedDismissals; });
    }

    void open(float seconds = 0.5f) {
        drawer = SettingLayer::create();
        drawer->setDelegate(this);
        drawer->showInNode(scene(), 4);
        wait(seconds);
    }
    void tapAndWait(const std::string& picture) {
        tap(picture);
        wait(0.6f);
    }
    void choose(const std::string& code) { tap("SettingLayer/countryText_" + code + ".png"); }
    // Returns a list and not a single value, so that a test can notice no mark or two marks. The
    // cast to a reference throws if a mark is ever placed outside a language cell.
    std::vector<MVLanguageType> markedLanguages() const {
        std::vector<MVLanguageType> marked;
        for (engine::Sprite* mark : sprites("SettingLayer/right.png")) {
            marked.push_back(dynamic_cast<LanguageCell&>(*mark->parent()).getCurLanguageType());
        }
        return marked;
    }

    void settingLayerRateUsButtonAction() override {}
    // The drawer does not open the chooser itself but leaves this to its owner.
    void settingLayerLanguageItemAction() override { LanguageLayer::create()->showInNode(scene(), 5); }

    SettingLayer* drawer = nullptr;
    int languageChanges = 0;
    int changedDismissals = 0;
};

TEST(Settings, SwitchesActAtOnce) {
    Settings game;
    game.open();

    // Switching off silences the tap itself, while switching back on is already heard. Two taps
    // therefore leave one click sound.
    game.tap(kEffectsSwitch);
    EXPECT_THAT(game.audio.effects, ElementsAre());
    game.tap(kEffectsSwitch);
    EXPECT_THAT(game.audio.effects, ElementsAre("EffectButton"));
    const auto videoSound = game.java.callsTo("setVideoAdsSoundEnable");
    ASSERT_EQ(videoSound.size(), 2u);
    EXPECT_THAT(videoSound[0].arguments, ElementsAre(engine::JavaValue(false)));
    EXPECT_THAT(videoSound[1].arguments, ElementsAre(engine::JavaValue(true)));

    // Music has to be playing first, or switching it off would prove nothing.
    GameSound::sharedGameSound()->playBackground(BackgroundGame);
    game.tap(kMusicSwitch);
    EXPECT_FALSE(game.audio.isMusicPlaying());
    game.tap(kMusicSwitch);
    EXPECT_TRUE(game.audio.isMusicPlaying());

    // The button shows the current mode, so its picture changes after the tap and the way back
    // needs the other name.
    game.tap("SettingLayer/doubleClick");
    EXPECT_TRUE(appSetting().getisOneClicked());
    game.tap("SettingLayer/oneClick");
    EXPECT_FALSE(appSetting().getisOneClicked());
}

TEST(Settings, SwitchesAndLanguageSurviveARestart) {
    const TemporaryFolder folder;
    const GameOptions saved{.on = {.saveFolder = folder.path()}, .asSaved = true};
    inOwnProcess([&] {
        Settings game(saved);
        game.open();
        for (const char* toggle : {kEffectsSwitch, kMusicSwitch, "SettingLayer/doubleClick"})
            game.tap(toggle);
        game.tapAndWait("SettingLayer/language");
        game.choose("Th");
        DataSource::saveDataSource();
    });

    Settings game(saved);
    game.open();
    // One line for the effects and one for the music, which were both switched off before the
    // restart.
    EXPECT_EQ(game.sprites("SettingLayer/lineSprite.png").size(), 2u);
    // One picture shows two saved values at once, the click mode and the Thai language.
    EXPECT_TRUE(game.shows("SettingLayer/oneClick_Th.png"));
}

TEST(Settings, OnlyATapBesideTheRestingDrawerClosesIt) {
    Settings game;
    // A tap beside the drawer is ignored at 0.3 seconds, while it slides in. Once it rests, a tap
    // inside it must not close it either.
    game.open(0.3f);
    game.tapAt(kBesideDrawer);
    game.wait(0.2f);
    game.tapAt({100, 700});
    EXPECT_FALSE(game.drawer->getIsDismissing());

    game.tapAt(kBesideDrawer);
    game.wait(0.5f);
    EXPECT_FALSE(game.find<SettingLayer>());
    // Closing must also release the drawer's own textures, not just remove it from the scene.
    EXPECT_FALSE(engine::TextureCache::find("MainMenu/SettingLayer.pvr.ccz"));
    EXPECT_FALSE(engine::TextureCache::find("MainMenu/SettingLayerBG.webp"));
}

TEST(Settings, LinksReachTheJavaSideAndPrivacyOptionsShowOnlyWhereRequired) {
    Settings game;
    // The answers are set before the drawer is opened, and the changed privacy answer is checked
    // on a newly opened drawer.
    game.java.answer("getAppVersion", std::string("2.5"));
    game.open();
    EXPECT_THAT(game.texts(), ElementsAre("Ver:2.5"));
    EXPECT_FALSE(game.shows("SettingLayer/privacySettings"));
    game.tapAndWait("CommonResource/closeBtn.png");

    game.java.answer("isPrivacyOptionsRequired", true);
    game.open();
    // The last number is how many click sounds the button makes: 1 for support and 0 for the other
    // three.
    for (const auto& [button, method, clicks] :
         {std::tuple{"SettingLayer/support", "openSupportMail", 1},
          {"SettingLayer/termsOfServices", "openGDPRTermsOfServicesUrl", 0},
          {"SettingLayer/privacy", "openGDPRPrivacyPolicyUrl", 0},
          {"SettingLayer/privacySettings", "showPrivacyOptionsForm", 0}}) {
        // Cleared so that the count belongs to this button alone.
        game.audio.effects.clear();
        game.tap(button);
        EXPECT_EQ(game.java.count(method), 1) << button;
        EXPECT_EQ(game.audio.count("EffectButton"), clicks) << button;
    }
}

TEST(Settings, CloseButtonFollowsABannerThatComesAndGoesQuickly) {
    Settings game;
    ScriptedAds ads(game);
    game.open();
    const engine::Node* close = game.sprites("CommonResource/closeBtn.png").at(0);
    const float top = close->worldPosition().y;

    ads.showBanner(75);
    // The test tells the drawer to move its button after each change of the banner, as showing the
    // banner is not expected to do it here.
    game.drawer->adjustCloseItemPositon();
    game.wait(0.5f);
    EXPECT_NEAR(close->worldPosition().y, top - 75, 0.5f);

    ads.hideBanner();
    game.drawer->adjustCloseItemPositon();
    game.wait(0.2f);
    // This second call comes 0.2 seconds into the move back. The button must still end at its old
    // height and not at one reckoned from the halfway position.
    game.drawer->adjustCloseItemPositon();
    game.wait(0.5f);
    EXPECT_NEAR(close->worldPosition().y, top, 0.5f);
}

TEST(LanguageChooser, EachChoiceChangesTheOpenPanelsAtOnce) {
    Settings game;
    game.open();
    game.tapAndWait("SettingLayer/language");
    // English is already in use, so choosing it must announce nothing.
    game.choose("En");
    EXPECT_EQ(game.languageChanges, 0);

    // The list ends with English, by then a real change from Thai, which makes seven changes in
    // all.
    for (const auto& [code, language] : {std::pair<std::string, MVLanguageType>{"Zh", LanguageChinese},
                                         {"Ru", LanguageRussian},
                                         {"Vi", LanguageVietnamese},
                                         {"Id", LanguageIndonesian},
                                         {"Pt", LanguagePortuguese},
                                         {"Th", LanguageThai},
                                         {"En", LanguageEnglish}}) {
        SCOPED_TRACE(code);
        game.choose(code);
        EXPECT_THAT(game.markedLanguages(), ElementsAre(language));
        // These captions belong to the chooser and the drawer beneath it, so both must have
        // switched language without being opened again.
        for (const char* caption : {"languageTitle_", "setting_", "support_", "doubleClick_"}) {
            EXPECT_TRUE(game.shows("SettingLayer/" + (caption + code) + ".png")) << caption;
        }
        EXPECT_EQ(game.sprites("SettingLayer/country").size(), 2u);
        EXPECT_EQ(game.shows("SettingLayer/privacy_Zh.png"), language == LanguageChinese);
    }

    game.tapAndWait(kCloseChooser);
    EXPECT_FALSE(game.find<LanguageLayer>());
    EXPECT_EQ(game.languageChanges, 7);
    // The language is English again, as it was when the chooser opened, so closing does not count
    // as a change despite the seven in between.
    EXPECT_EQ(game.changedDismissals, 0);
}

TEST(LanguageChooser, MarksTraditionalChineseButNothingForGerman) {
    inOwnProcess([] {
        Settings game({.on = {.language = LanguageTraditionalChinese}});
        game.open();
        game.tapAndWait("SettingLayer/language");
        EXPECT_THAT(game.markedLanguages(), ElementsAre(LanguageTraditionalChinese));
    });

    // The chooser has no mark to show for German. After English is chosen, the language differs
    // from the one at opening, so closing is announced once.
    Settings game({.on = {.language = LanguageGerman}});
    game.open();
    game.tapAndWait("SettingLayer/language");
    EXPECT_THAT(game.markedLanguages(), ElementsAre());
    game.choose("En");
    EXPECT_THAT(game.markedLanguages(), ElementsAre(LanguageEnglish));
    game.tapAndWait(kCloseChooser);
    EXPECT_EQ(game.changedDismissals, 1);
}

TEST(Gallery, Settings) {
    forEachLook([](const StageOptions& options) {
        Settings game({.on = options});
        game.java.answer("getAppVersion", std::string("1.0"));
        // The taller screens show the privacy options and the other click mode, so the pictures
        // cover both states of each.
        game.java.answer("isPrivacyOptionsRequired", options.frame.height > 800);
        game.open();
        game.tap(kMusicSwitch);
        if (options.frame.height > 800) game.tap("SettingLayer/doubleClick");
        snapshot(game, "settings");
        game.tapAndWait("SettingLayer/language");
        snapshot(game, "language-chooser");
    });
}

}  // namespace
