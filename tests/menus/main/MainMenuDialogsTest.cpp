/*
 * Plays the main menu as a user would, tapping buttons and pressing the back key, and checks the
 * dialogs, guides and captions that follow. Tests set the user's flags before launch or before the
 * menu is rebuilt, since these decide which guide appears. Where saved state or a clean start
 * matters, inOwnProcess separates the runs, and only the save folder carries over between them.
 */
#include "effects/GameAnimationHelper.h"
#include "engine/core/Notifications.h"
#include "menus/main/GDPRLayer.h"
#include "menus/main/MainMenuLayer.h"
#include "menus/records/HistoryRecordLayer.h"
#include "menus/settings/LanguageLayer.h"
#include "play/GameLayer.h"
#include "rewards/RewardNotifications.h"
#include "rewards/mystery/MysteryBoxLayer.h"
#include "rewards/mystery/MysteryBoxLockLayer.h"
#include "rewards/store/StoreAlertLayer.h"
#include "rewards/wheel/LuckySpinLayer.h"
#include "support/Game.h"
#include "support/ScriptedAds.h"

using namespace engine;
using namespace morvek;
using testing::Contains;
using testing::Not;

namespace {

// Reads through a fresh DataSource, so it sees the gold that was saved and not what the running
// game holds.
int savedGold() { return DataSource().getGameUser()->getGoldNumber(); }

void backAndSettle(Game& game) {
    game.back();
    game.wait(1);
}

// Taps twice to show that a second tap on the way in does not open a second dialog. The button is
// looked up once, so both taps go to the same sprite.
template <class Dialog>
void expectOpensOnceAndBacksOut(Game& game, const char* button) {
    SCOPED_TRACE(button);
    const Sprite* face = game.sprites(button).at(0);
    game.tap(face);
    game.tap(face);
    game.wait(1);
    EXPECT_EQ(game.all<Dialog>().size(), 1U);
    backAndSettle(game);
    EXPECT_FALSE(game.find<Dialog>());
}

// The gift is credited as soon as the dialog is there, but the counter shows it only after a
// button is tapped. The guides wait until the next launch.
TEST(WelcomeGift, PaysOnceByEitherButtonAndHoldsTheGuidesBack) {
    for (const char* button : {"newUserLayer/sure", "CommonResource/closeBtn.png"}) {
        // Each button gets a new folder, or the second round would find the gift already taken.
        const TemporaryFolder saves;
        const GameOptions newcomer{.on = {.saveFolder = saves.path()}, .asSaved = true};
        inOwnProcess([&] {
            Game game(newcomer);
            game.launch();
            // The back key must not close this dialog: its buttons are still tapped below.
            backAndSettle(game);
            EXPECT_EQ(game.gold(), 100);
            EXPECT_THAT(game.texts(), Not(Contains("100")));

            game.tap(button);
            game.tap(button);
            game.waitUntil([&] { return !game.find<NewUserLayer>(); }, 3);
            EXPECT_EQ(game.audio.count("coins"), 14);
            EXPECT_THAT(game.texts(), Contains("100"));
            EXPECT_FALSE(game.find<GuideLayer>());
            // With no dialog open, the back key saves, which is how the next process learns that
            // the gift was paid.
            game.back();
        });
        inOwnProcess([&] {
            Game game(newcomer);
            game.launch();
            EXPECT_FALSE(game.find<NewUserLayer>());
            EXPECT_TRUE(game.find<GuideLayer>());
            // Even a dialog made by hand must not pay again, so the gold stays at 100.
            NewUserLayer::create();
            EXPECT_EQ(game.gold(), 100);
        });
    }
}

TEST(Consent, IsTakenAsGivenOutsideItsRegions) {
    Game game;
    game.launch();
    EXPECT_TRUE(game.user().getDidPrivacyPolicyAccept());
}

TEST(Consent, DialogOpensItsLinksAndClosesOnlyByAccepting) {
    // The language is Thai, yet the pictures tapped below end in _En: this dialog shows its
    // English pictures then.
    Game game({.on = {.language = LanguageThai}});
    // Has to come before launch, which otherwise takes consent as given, as the test above shows.
    game.java.answer("isGDPRCountry", true);
    game.launch();
    auto* dialog = GDPRLayer::create();
    dialog->setTag(GDPRLayer::kTag);
    dialog->showInNode(game.find<MainMenuLayer>(), GDPRLayer::kZOrder);
    game.wait(0.5f);

    game.tap("GDPRLayer/termsServices_En.png");
    game.tap("GDPRLayer/privacy_En.png");
    game.tap("GDPRLayer/privacy_En.png");
    // The back key leaves the dialog open, and opening the links does not count as consent.
    backAndSettle(game);
    EXPECT_EQ(game.java.count("openGDPRTermsOfServicesUrl"), 1);
    EXPECT_EQ(game.java.count("openGDPRPrivacyPolicyUrl"), 2);
    EXPECT_FALSE(game.user().getDidPrivacyPolicyAccept());

    game.tap("GDPRLayer/accept_En.png");
    game.wait(0.5f);
    EXPECT_FALSE(game.find<GDPRLayer>());
    EXPECT_TRUE(game.user().getDidPrivacyPolicyAccept());
    EXPECT_EQ(game.java.count("sendGDPRResult"), 1);
}

TEST(MainMenuDialogs, EachButtonOpensOneThatTheBackKeyClosesAndOnlyThenDoesItSave) {
    Game game({.gold = 70});
    game.launch();
    expectOpensOnceAndBacksOut<SettingLayer>(game, "MainMenu/settingIcon.png");
    expectOpensOnceAndBacksOut<StoreAlertLayer>(game, "MainMenu/storButton.png");
    expectOpensOnceAndBacksOut<StoreAlertLayer>(game, "CommonResource/goldAdd.png");
    expectOpensOnceAndBacksOut<LuckySpinLayer>(game, "MainMenu/luckySpinCircle.png");
    expectOpensOnceAndBacksOut<MysteryBoxLockLayer>(game, "MainMenu/CompleteLevel");
    expectOpensOnceAndBacksOut<MVAlertLayer>(game, "MainMenu/NewGame");
    // The game holds 70 gold, but closing dialogs with the back key has saved none of it.
    EXPECT_EQ(savedGold(), 0);

    game.back();
    EXPECT_EQ(savedGold(), 70);
}

// Gold is added without telling the counter, so only the notification can bring the new total to
// the screen. Adding 111 each round keeps the second total from matching the first.
TEST(MainMenuDialogs, GoldCounterFollowsRewardsAndPurchases) {
    Game game;
    game.launch();
    for (const char* notification : {kNotificationDidGetMagicFish, kNotificationDidPurchaseProduct}) {
        game.user().addGoldNumber(111);
        Notifications::post(notification);
        EXPECT_THAT(game.texts(), Contains(std::to_string(game.gold())));
    }
}

// Leaves the settings open: the last back key closes only the language chooser.
void chooseRussianInTheSettings(Game& game) {
    game.tap("MainMenu/settingIcon.png");
    game.wait(1);
    game.tap("SettingLayer/language");
    game.wait(1);
    game.tap("SettingLayer/countryText_Ru.png");
    game.wait(1);
    backAndSettle(game);
}

TEST(MainMenuDialogs, ChosenLanguageReachesEveryCaptionAndTheChooserClosesFirst) {
    Game game;
    game.launch();
    chooseRussianInTheSettings(game);
    EXPECT_FALSE(game.find<LanguageLayer>());
    EXPECT_TRUE(game.find<SettingLayer>());

    for (const std::string caption :
         {"NewGame", "Continue", "myRecord_gray", "MainHighScore", "CompleteLevel"})
        EXPECT_EQ(game.sprites("MainMenu/" + caption + "_Ru.png").size(), 1U) << caption;
}

TEST(MainMenuDialogs, ChosenLanguageReachesTheOtherScreensWhenTheyAreNextShown) {
    Game game({.score = 900});
    // Leaves a record to look at, so the records screen can open.
    game.user().saveHistoryRecordData();
    game.launch();
    chooseRussianInTheSettings(game);
    backAndSettle(game);
    ASSERT_FALSE(game.find<SettingLayer>());

    game.tap("MainMenu/myRecord");
    game.waitUntil([&] { return game.find<HistoryRecordLayer>(); });
    game.wait(1);
    for (const std::string caption : {"title", "tips", "level"})
        EXPECT_TRUE(game.shows("HistoryRecordLayer/" + caption + "_Ru.png")) << caption;

    game.tap("CommonResource/backHome.png");
    game.waitForMainMenu();
    game.tap("MainMenu/NewGame");
    game.waitUntil([&] { return game.find<GameLayer>(); });
    game.wait(1);
    EXPECT_THAT(game.texts(), Contains(testing::HasSubstr("Уровень")));
    // This frame has the same name in each language, so the language shows only in the path of its
    // texture.
    const std::vector<Sprite*> stage = game.sprites("GameText/Stage.png");
    ASSERT_FALSE(stage.empty());
    EXPECT_THAT(stage.front()->frame()->texture->path(), testing::HasSubstr("GameText_Ru"));
}

// Tapping through the guide in the menu opens the records, where the next guide has to be waiting.
TEST(MainMenuGuides, RecordsGuideLeadsOnToTheFirstRecord) {
    Game game({.score = 900});
    game.user().saveHistoryRecordData();
    game.user().setDidGuideHistoryRecord(false);
    game.launch();
    game.tap("MainMenu/myRecord");
    game.wait(1.5f);
    EXPECT_TRUE(game.find<HistoryRecordLayer>());
    EXPECT_TRUE(game.shows("GuideLayerText/historySelf.png"));
}

TEST(MainMenuGuides, WheelGuideAnswersToNothingButItsCopyOverTheRealButton) {
    Game game;
    game.user().setDidGuideRoulett(false);
    game.launch();
    game.tap("MainMenu/settingIcon.png");
    // Neither the tap on the settings nor the back key may get past the guide.
    backAndSettle(game);
    EXPECT_FALSE(game.find<SettingLayer>());

    // Two sprites share this frame: the real button comes first, and the guide's copy, the one
    // that answers, second.
    game.tap(game.sprites("MainMenu/luckySpinCircle.png").at(1));
    game.wait(1);
    EXPECT_FALSE(game.find<GuideLayer>());
    EXPECT_TRUE(game.find<LuckySpinLayer>());
    EXPECT_TRUE(game.user().getDidGuideRoulett());
    // One sound in all, so the blocked tap on the settings was silent too.
    EXPECT_EQ(game.audio.count("EffectButton"), 1);
}

/// The copy is drawn over the dimmed button: where they differ by a pixel, the button shows around it.
/// A guide may hide the button under its copy, and a copy may have a pressed face that is not shown.
void expectCopyOverButton(Game& game, const std::string& frame, bool isButtonHidden = false) {
    SCOPED_TRACE(frame);
    std::vector<Sprite*> both = game.all<Sprite>();
    std::erase_if(both, [&](const Sprite* sprite) {
        // The pressed face of a copy is a picture of its own, shown only while pressed.
        return !sprite->frame() || sprite->frame()->name != frame ||
               (!isButtonHidden && !sprite->parent()->isVisible());
    });
    // Exactly the button and its copy have to be left. This is an ASSERT because the lines below
    // index both.
    ASSERT_EQ(both.size(), 2U);
    const Vec2 first = both[0]->worldPosition();
    const Vec2 second = both[1]->worldPosition();
    EXPECT_NEAR(first.x, second.x, 0.01f);
    EXPECT_NEAR(first.y, second.y, 0.01f);
}

// Builds the menu anew, so that it chooses its guide from the flags as they are now. The step lets
// the director switch scenes.
void revisit(Game& game) {
    Director::shared().replaceScene(MainMenuLayer::scene(false));
    game.step();
    game.waitForMainMenu();
}

TEST(MainMenuGuides, EachCopyLiesExactlyOverItsButtonOnEveryScreenAndBesideABanner) {
    for (const Size frame : {Size{480, 800}, Size{480, 1040}}) {
        inOwnProcess([&] {
            Game game({.on = {.frame = frame}, .score = 900});
            ScriptedAds ads(game);
            game.user().saveHistoryRecordData();
            game.user().setDidGuideHistoryRecord(false);
            // Two guides are pending, but the one for the records comes first. Marking it done and
            // rebuilding the menu brings up the wheel's.
            game.user().setDidGuideRoulett(false);
            game.launch();
            expectCopyOverButton(game, "MainMenu/myRecord_En.png");
            ads.showBanner();
            game.wait(1);
            // The banner moves the layout, and the copy has to move along with its button. It
            // stays up for the checks that follow.
            expectCopyOverButton(game, "MainMenu/myRecord_En.png");

            game.user().setDidGuideHistoryRecord(true);
            revisit(game);
            expectCopyOverButton(game, "MainMenu/luckySpinIcon.png");

            game.user().setDidGuideRoulett(true);
            game.user().setDidGuideMysteryBox(false);
            game.user().setDidGainMysteryBox(false);
            revisit(game);
            game.wait(1);
            ASSERT_TRUE(game.find<GuideLayer>());
            expectCopyOverButton(game, "MainMenu/mysteryBoxOpenBG.png", true);
        });
    }
}

TEST(MainMenuGuides, MysteryBoxGuideOpensTheBoxWhoseClosingBringsTheLock) {
    Game game({.stage = 6});
    game.user().setDidGuideMysteryBox(false);
    game.launch();
    EXPECT_EQ(game.sprites("MainMenu/open").size(), 1U);
    game.tap("MainMenu/open");
    // The tap itself marks the guide as done, without waiting for the box to be opened.
    EXPECT_TRUE(game.user().getDidGuideMysteryBox());
    game.wait(4);
    // The back key must not close a box that has not been claimed.
    backAndSettle(game);
    ASSERT_TRUE(game.find<MysteryBoxLayer>());

    game.tap("MysteryBoxLayer/open");
    game.wait(8);
    game.tap("MysteryBoxLayer/claim");
    game.waitUntil([&] { return !game.find<MysteryBoxLayer>(); });
    EXPECT_TRUE(game.shows("MainMenu/CompleteLevel"));
    EXPECT_FALSE(game.shows("MainMenu/open"));
    EXPECT_THAT(game.texts(), Contains(std::to_string(game.gold())));
    // A count of one shows that the closed box kept no reference to its animation data.
    EXPECT_EQ(
        GameAnimationHelper::sharedInstance()->getArmatureData(ArmatureMysteryBox)->getReferenceNumber(), 1);
}

}  // namespace
