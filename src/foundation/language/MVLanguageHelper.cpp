/*
 * Holds the interface language in one atomic that is filled from the device on first request and
 * replaced by setCurrentLanguage. Setting LanguageNotSet makes the next request detect again.
 */
#include "foundation/language/MVLanguageHelper.h"

#include <atomic>

#include "engine/core/Application.h"
#include "foundation/language/MVLocalizedString.h"
#include "platform/MVGameCommon.h"

namespace morvek {
namespace {

std::atomic<MVLanguageType> current = LanguageNotSet;

MVLanguageType detect() {
    using enum engine::DeviceLanguage;
    switch (engine::Application::deviceLanguage()) {
        case Chinese:
            return MVGameCommon::isTraditionalChineseLanguage() ? LanguageTraditionalChinese
                                                                : LanguageChinese;
        case German: return LanguageGerman;
        case Russian: return LanguageRussian;
        case Portuguese: return LanguagePortuguese;
        case Vietnamese: return LanguageVietnamese;
        // Thai and Indonesian are not among the results, so they become current only through
        // setCurrentLanguage.
        default: return LanguageEnglish;
    }
}

}  // namespace

MVLanguageType MVLanguageHelper::getCurrentLanguage() {
    // A choice that another thread makes meanwhile wins over the detection.
    MVLanguageType unset = LanguageNotSet;
    if (current == unset) current.compare_exchange_strong(unset, detect());
    return current;
}

void MVLanguageHelper::setCurrentLanguage(MVLanguageType language) {
    // The new language is stored before the cache is emptied. The other way round, another thread
    // could refill the cache with texts of the old language in between. Setting the same language
    // again keeps the cache.
    if (current.exchange(language) != language) MVLocalizedString::releaseCache();
}

bool MVLanguageHelper::isChinese() { return captionCode() == "Zh"; }

std::string MVLanguageHelper::captionCode(MVLanguageType language) {
    switch (language) {
        case LanguageChinese:
        case LanguageTraditionalChinese: return "Zh";
        case LanguageRussian: return "Ru";
        case LanguageVietnamese: return "Vi";
        case LanguageThai: return "Th";
        case LanguagePortuguese: return "Pt";
        case LanguageIndonesian: return "Id";
        // German has no code of its own here and shares the English one.
        default: return "En";
    }
}

}  // namespace morvek
