#pragma once

#include <string>

namespace morvek {

/// The numbers are stored in saves and known to the Java side.
enum MVLanguageType : int {
    LanguageNotSet,
    LanguageEnglish,
    LanguageChinese,
    LanguageTraditionalChinese,
    LanguageRussian,
    LanguageVietnamese,
    LanguageThai,
    LanguagePortuguese,
    LanguageGerman,
    LanguageIndonesian,
};

inline constexpr const char* kLanguageDidChangedNotification = "kLanguageDidChangedNotification";

/// The interface language. Any thread may ask for it.
class MVLanguageHelper {
public:
    /// Taken from the device until one is set.
    static MVLanguageType getCurrentLanguage();
    /// Posting the notification is up to the caller.
    static void setCurrentLanguage(MVLanguageType language);

    /// In either script.
    static bool isChinese();
    /// The ending of the current language's sheets and captions: En, Zh, Ru, Vi, Th, Pt or Id.
    static std::string captionCode() { return captionCode(getCurrentLanguage()); }
    static std::string captionCode(MVLanguageType language);
};

}  // namespace morvek
