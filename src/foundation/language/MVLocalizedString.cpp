/*
 * Resolves text keys through string tables that are loaded on first use and cached by file name.
 * Both lookups go through find, which locks the cache, loads a table if needed and returns a copy
 * of the text. A cached table holds one text per key, already chosen for the language at load
 * time, so the cache has to be emptied when the language changes.
 */
#include "foundation/language/MVLocalizedString.h"

#include "engine/core/MissingResource.h"
#include "engine/core/Text.h"
#include "engine/io/PropertyList.h"
#include "foundation/language/MVLanguageHelper.h"

using namespace engine;

namespace morvek {
namespace {

/// The table's codes to try, best first.
std::vector<std::string> codesFor(MVLanguageType language) {
    switch (language) {
        case LanguageChinese: return {"Zh", "En"};
        case LanguageTraditionalChinese: return {"Zht", "Zh", "En"};
        case LanguageRussian: return {"Ru", "En"};
        case LanguageVietnamese: return {"Vi", "En"};
        case LanguagePortuguese: return {"Pt", "En"};
        case LanguageGerman: return {"De", "En"};
        // Thai and Indonesian have no entry and read the English texts.
        default: return {"En"};
    }
}

const char* fontCodeFor(MVLanguageType language) {
    switch (language) {
        case LanguageChinese: return "zh";
        case LanguageTraditionalChinese: return "zht";
        case LanguageRussian: return "ru";
        default: return "en";
    }
}

}  // namespace

MVLocalizedString* MVLocalizedString::sharedInstance() {
    static auto& instance = immortal<MVLocalizedString>();
    return &instance;
}

std::string MVLocalizedString::getLocalizedString(const char* key, const char* table) {
    const auto text = find(key, table);
    // A null key gives empty text without a report.
    if (key && !text) MissingResource::report("text", key);
    return text.value_or("");
}

std::string MVLocalizedString::getLocalizedStringThreadSafe(const char* key, const char* table) {
    return find(key, table).value_or("");
}

std::string MVLocalizedString::getLocalizedFntName(const std::string& name) const {
    return format("%s_%s.fnt", name.c_str(), fontCodeFor(MVLanguageHelper::getCurrentLanguage()));
}

void MVLocalizedString::releaseCacheData() {
    const std::lock_guard lock(mutex_);
    cache_.clear();
}

std::optional<std::string> MVLocalizedString::find(const char* key, const char* table) {
    if (!key) return std::nullopt;
    // Detecting the language calls the Java side, which must not happen under the lock.
    MVLanguageHelper::getCurrentLanguage();

    const std::lock_guard lock(mutex_);
    // try_emplace adds an empty table under a new name and leaves a known one alone, so a file is
    // read once until the cache is released, even if it yields no texts.
    const auto [cached, isNew] = cache_.try_emplace(table ? table : kMVLocalizedDefaultPlist);
    auto& [file, texts] = *cached;
    if (isNew) texts = loadLocalziedStringFile(file);
    const auto text = texts.find(key);
    // The text is copied while the lock is held, since another thread may clear the cache right
    // afterwards.
    return text == texts.end() ? std::nullopt : std::optional(text->second);
}

MVLocalizedString::Table MVLocalizedString::loadLocalziedStringFile(const std::string& file) {
    const std::vector<std::string> codes = codesFor(MVLanguageHelper::getCurrentLanguage());
    const RefPtr<Dictionary> root = PropertyList::readDictionary(file);
    Table table;
    for (const auto& [key, value] : *root) {
        const auto* translations = dynamic_cast<Dictionary*>(value.get());
        if (!translations) continue;
        for (const std::string& code : codes) {
            // emplace does not replace an existing key, so the first code with a text wins. In
            // Traditional Chinese, an entry with Zh and En but no Zht keeps the Zh text.
            if (const auto* text = translations->get<String>(code)) table.emplace(key, text->text());
        }
    }
    return table;
}

}  // namespace morvek

// Uses the reporting lookup, so its main thread rule applies here as well.
std::string gameText(const char* key) {
    return morvek::MVLocalizedString::sharedInstance()->getLocalizedString(key, "Text/GameText.plist");
}
