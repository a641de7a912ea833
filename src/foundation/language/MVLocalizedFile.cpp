/*
 * Maps a file name to a localised variant by inserting a language suffix before the extension and
 * checking which candidate exists.
 */
#include "foundation/language/MVLocalizedFile.h"

#include "engine/io/Files.h"

namespace morvek {
namespace {

/// A compressed file's two extensions stay together.
std::size_t extensionStart(const std::string& name) {
    const std::size_t last = name.rfind('.');
    const bool isCompressed = name.ends_with(".ccz") || name.ends_with(".gz");
    // For "title.pvr.ccz" this gives the dot at 5, not 9, so the suffix lands before both
    // extensions. Without an earlier dot, rfind gives npos and min falls back to the last one.
    return isCompressed && last > 0 ? std::min(name.rfind('.', last - 1), last) : last;
}

}  // namespace

MVLocalizedFile* MVLocalizedFile::sharedInstance() {
    static auto& instance = engine::immortal<MVLocalizedFile>();
    return &instance;
}

void MVLocalizedFile::setSuffixForLanguage(const char* suffix, MVLanguageType language) {
    if (suffix) suffixes_[language] = suffix;
}

const char* MVLocalizedFile::getSuffix(MVLanguageType language) const {
    const auto found = suffixes_.find(language);
    // The pointer belongs to the map entry, so setting that language's suffix again can invalidate
    // it.
    return found == suffixes_.end() ? nullptr : found->second.c_str();
}

std::optional<std::string> MVLocalizedFile::getLocalizedFile(const char* name) const {
    if (!name) return std::nullopt;
    const std::string plain = name;
    const char* suffix = getSuffix(MVLanguageHelper::getCurrentLanguage());
    // A name that already contains the suffix is returned unchanged, which keeps it from being
    // added twice.
    if (!suffix || plain.find(suffix) != std::string::npos) return plain;

    const std::size_t extension = extensionStart(plain);
    if (extension == std::string::npos) return plain + suffix;
    // The English suffix cannot be null: the map starts with one, and setSuffixForLanguage ignores
    // null and removes nothing.
    for (const char* candidateSuffix : {suffix, getSuffix(LanguageEnglish)}) {
        const std::string candidate = std::string(plain).insert(extension, candidateSuffix);
        if (engine::Files::exists(candidate)) return candidate;
    }
    return plain;
}

}  // namespace morvek
