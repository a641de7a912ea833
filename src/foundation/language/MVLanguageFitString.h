#pragma once

#include "foundation/language/MVLanguageFitValues.h"

namespace morvek {

/// A text for the current language; above all, the frame name of a caption.
class MVLanguageFitString : public MVLanguageFitValue<MVLanguageFitString, std::string> {
public:
    using MVLanguageFitValue::create;
    /// Holds the name of the current language's frame for `prefix` or, when that is not loaded, of the
    /// Chinese or English one. Null for a null prefix.
    static MVLanguageFitString* create(const char* prefix) {
        return engine::makeWith<MVLanguageFitString>(&MVLanguageFitString::initWithStr, prefix);
    }
    virtual bool initWithStr(const char* prefix);

    void setString(const std::string& text, MVLanguageType language) { declare(text, language); }
    /// Empty when nothing applies.
    const std::string& getString() const { return value(); }
};

}  // namespace morvek
