/*
 * Applies the server's language switches and saves the player's sound, tap, notification and
 * language choices. The disabled languages live in memory only, since the field list leaves them
 * out. The language is held twice, here for saving and in MVLanguageHelper for use, so loading
 * passes the saved one on and a forced change to English sets both.
 */
#include "data/MVAppSetting.h"

#include "data/SavedFields.h"
#include "foundation/language/MVLanguageEnable.h"

using namespace morvek;

void MVAppSetting::LanguageEnable(const MVLanguageEnable* enable) {
    if (!enable || enable->getLanguageEnableVersion()) return;

    // English and Chinese cannot be switched off.
    disabledLanguages.clear();
    for (const auto& [language, isEnabled] : {std::pair{LanguageRussian, enable->getLanguageEnableRussian()},
                                              {LanguageVietnamese, enable->getLanguageEnableVietnamese()},
                                              {LanguageThai, enable->getLanguageEnableThai()},
                                              {LanguagePortuguese, enable->getLanguageEnablePortuguese()},
                                              {LanguageIndonesian, enable->getLanguageEnableIndonesian()}}) {
        if (!isEnabled) disabledLanguages.insert(language);
    }
    if (getLanguageEnable(MVLanguageHelper::getCurrentLanguage())) return;
    currentLanguageType = LanguageEnglish;
    MVLanguageHelper::setCurrentLanguage(LanguageEnglish);
}

void MVAppSetting::codeFields(auto code) {
    // FieldReader needs a plain bool reference, which an atomic cannot give, so the value passes
    // through a local. When writing, the store at the end puts the same value back.
    bool areEffectsOn = isSoundEffect;
    code("isBackgroundSoundOn", isSoundOn);
    code("isEffectSoundOn", areEffectsOn);
    code("IsOneClicked", isOneClicked);
    code("isLocalNotificationOn", isLocalNotificationOn);
    code("CurrentLanguageType", currentLanguageType);
    isSoundEffect = areEffectsOn;
}

void MVAppSetting::encodeWithCoder(MVCoder* coder) {
    if (!coder) return;
    // A language that was never chosen is saved as the one now in force, so the next load restores
    // that language instead of skipping the step for LanguageNotSet.
    if (currentLanguageType == LanguageNotSet) currentLanguageType = MVLanguageHelper::getCurrentLanguage();
    codeFields(FieldWriter{*coder});
}

void MVAppSetting::initWithCoder(MVCoder* coder) {
    if (!coder) return;
    codeFields(FieldReader{*coder});
    if (currentLanguageType != LanguageNotSet) MVLanguageHelper::setCurrentLanguage(currentLanguageType);
}
