#pragma once

#include <map>
#include <optional>

#include "engine/core/Ref.h"
#include "foundation/language/MVLanguageHelper.h"

namespace morvek {

/// Finds the current language's variant of a file, such as "title_ru.png" for "title.png".
class MVLocalizedFile : public engine::Ref {
public:
    static MVLocalizedFile* sharedInstance();

    void setSuffixForLanguage(const char* suffix, MVLanguageType language);
    /// Null when the language has none.
    const char* getSuffix(MVLanguageType language) const;

    /// The variant when it exists, else the English one, else `name`. Nothing for a null name.
    std::optional<std::string> getLocalizedFile(const char* name) const;

private:
    std::map<MVLanguageType, std::string> suffixes_{{LanguageChinese, "_zh"},
                                                    {LanguageTraditionalChinese, "_zht"},
                                                    {LanguageRussian, "_ru"},
                                                    {LanguageEnglish, "_en"}};
};

}  // namespace morvek
