/*
 * Checks how the language is chosen and what follows from it: texts, caption images, numbers and
 * file names. The language is shared state, so tests set it explicitly, through the stage's
 * options or the helper, before reading anything that depends on it. The fallback is English
 * throughout, but each kind of content falls back on its own. The last test lets server settings
 * override a language that is already in use.
 */
#include "engine/core/Application.h"
#include "engine/core/Notifications.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Files.h"
#include "foundation/language/MVLanguageEnable.h"
#include "foundation/language/MVLanguageFitValues.h"
#include "foundation/language/MVLocalizedFile.h"
#include "foundation/language/MVLocalizedString.h"
#include "support/Game.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

TEST(Language, IsDetectedFromTheDevice) {
    Stage stage;
    // The answer is true for every row, yet only zh_TW gives Traditional Chinese, so the locale
    // has to be looked at first.
    stage.java.answer("isTraditionalChineseLanguage", true);
    for (const auto& [locale, language] : {std::pair{"pt_BR.UTF-8", LanguagePortuguese},
                                           {"zh_TW", LanguageTraditionalChinese},
                                           {"vi", LanguageVietnamese},
                                           {"th_TH", LanguageEnglish},
                                           {"C", LanguageEnglish}}) {
        Application::setDeviceLocale(locale);
        // Clears the remembered language, so that the next call detects it again from the locale.
        MVLanguageHelper::setCurrentLanguage(LanguageNotSet);
        EXPECT_EQ(MVLanguageHelper::getCurrentLanguage(), language) << locale;
    }
}

TEST(Language, TextsAndCaptionsFollowAChangeAndFallBack) {
    Stage stage;
    const std::string table = Files::writableFolder() + "table.plist";
    FileSystem::current().write(
        table,
        "<plist><dict><key>k</key><dict><key>En</key><string>cat</string><key>Zh</key>"
        "<string>猫</string><key>Ru</key><string>кот</string></dict></dict></plist>");
    loadSheet("MainMenu/MVAlertLayer");
    const Sprite* caption = stage.add(liveCaption("MVAlertLayer/yes"));

    // Text and caption may fall back separately. Thai has a caption image but no entry in the
    // table, so the text is the English "cat" beside a Th image; German has neither. Traditional
    // Chinese uses the Zh entries.
    const std::tuple<MVLanguageType, const char*, std::string> cases[] = {
        {LanguageRussian, "кот", "Ru"},
        {LanguageTraditionalChinese, "猫", "Zh"},
        {LanguageThai, "cat", "Th"},
        {LanguageGerman, "cat", "En"}};
    for (const auto& [language, text, code] : cases) {
        MVLanguageHelper::setCurrentLanguage(language);
        // The caption is already on the stage and changes its frame on this notice, whereas the
        // text below is looked up anew.
        Notifications::post(kLanguageDidChangedNotification);
        EXPECT_EQ(MVLocalizedString::sharedInstance()->getLocalizedString("k", table.c_str()), text);
        EXPECT_EQ(caption->frame()->name, "MVAlertLayer/yes_" + code + ".png");

        MVLanguageFitNumber* number = MVLanguageFitNumber::create();
        number->setNumber(2, LanguageRussian);
        // The English value also serves languages without one of their own, so Russian gives 2 and
        // the others 1.
        number->setNumber(1, LanguageEnglish);
        EXPECT_EQ(number->intValue(), language == LanguageRussian ? 2 : 1);
    }
}

TEST(Language, LocalizedFileKeepsDoubleExtensionsAndFallsBackToEnglish) {
    Stage stage({.language = LanguageRussian});
    const std::string folder = Files::writableFolder();
    // Empty files will do, as only their existence decides the name.
    for (const char* name : {"a_ru.pvr.ccz", "b_en.png"}) FileSystem::current().write(folder + name, "");
    // The code goes before the first dot, so ".pvr.ccz" stays whole. With neither a Russian nor an
    // English file, the name comes back unchanged.
    for (const auto& [name, found] :
         {std::pair{"a.pvr.ccz", "a_ru.pvr.ccz"}, {"b.png", "b_en.png"}, {"c.png", "c.png"}}) {
        EXPECT_EQ(MVLocalizedFile::sharedInstance()->getLocalizedFile((folder + name).c_str()),
                  folder + found);
    }
}

TEST(Language, TheServerSwitchesLanguagesOffForListedVersionsOnly) {
    Game game({.on = {.language = LanguageThai}});
    game.java.answer("getAppVersion", "1.2");
    // Entries are split by underscores, each a number and a 0 or 1 joined by a dash. The last two
    // are malformed and must do no harm.
    String* languages = String::create("6-0_4-1_1-0_-_9");
    // The app reports version 1.2, which is not in this list, so Thai stays. The second list names
    // it and the language drops to English.
    appSetting().LanguageEnable(MVLanguageEnable::create(String::create("1.0_1.1"), languages));
    EXPECT_EQ(MVLanguageHelper::getCurrentLanguage(), LanguageThai);

    appSetting().LanguageEnable(MVLanguageEnable::create(String::create("1.1_1.2"), languages));
    EXPECT_EQ(MVLanguageHelper::getCurrentLanguage(), LanguageEnglish);
    EXPECT_FALSE(appSetting().getLanguageEnableThai());
    EXPECT_TRUE(appSetting().getLanguageEnableEnglish() && appSetting().getLanguageEnableIndonesian());
}

}  // namespace
