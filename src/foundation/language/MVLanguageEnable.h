#pragma once

#include <set>

#include "engine/core/Values.h"
#include "foundation/language/MVLanguageHelper.h"

/// Lets the server switch languages off for certain versions of the application.
class MVLanguageEnable : public engine::Ref {
public:
    /// `versions` lists the versions concerned, as "1.0_1.1"; `languages` gives flags by language
    /// number, as "4-0_6-1". Either may be null.
    static MVLanguageEnable* create(const engine::String* versions, const engine::String* languages) {
        return engine::make<MVLanguageEnable>(versions, languages);
    }
    bool init(const engine::String* versions, const engine::String* languages);

    /// False when the running version is listed.
    bool getLanguageEnableVersion() const { return isVersionEnabled_; }
    bool getLanguageEnableEnglish() const { return true; }
    bool getLanguageEnableChinese() const { return true; }
    bool getLanguageEnableRussian() const { return !disabled_.contains(morvek::LanguageRussian); }
    bool getLanguageEnableVietnamese() const { return !disabled_.contains(morvek::LanguageVietnamese); }
    bool getLanguageEnableThai() const { return !disabled_.contains(morvek::LanguageThai); }
    bool getLanguageEnablePortuguese() const { return !disabled_.contains(morvek::LanguagePortuguese); }
    bool getLanguageEnableIndonesian() const { return !disabled_.contains(morvek::LanguageIndonesian); }

private:
    void parseVersionEnable(const std::string& versions);
    void parseLanguageEnable(const std::string& languages);

    bool isVersionEnabled_ = true;
    std::set<int> disabled_;
};
