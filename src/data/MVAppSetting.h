#pragma once

#include <atomic>
#include <set>

#include "foundation/coding/MVCoding.h"
#include "foundation/language/MVLanguageHelper.h"

class MVLanguageEnable;

/// The player's settings.
class MVAppSetting : public morvek::MVCoding {
public:
    /// The music.
    bool getIsSoundOn() const { return isSoundOn; }
    void setIsSoundOn(bool value) { isSoundOn = value; }
    /// Any thread may read this one: the Java side mutes its videos by it.
    bool getIsSoundEffect() const { return isSoundEffect; }
    void setIsSoundEffect(bool value) { isSoundEffect = value; }
    /// The first tap on a group removes it.
    bool getisOneClicked() const { return isOneClicked; }
    void setIsOneClicked(bool value) { isOneClicked = value; }
    bool getIsLocalNotificationOn() const { return isLocalNotificationOn; }
    void setIsLocalNotificationOn(bool value) { isLocalNotificationOn = value; }

    /// The choice to save; MVLanguageHelper holds the language in force.
    void setCurrentLanguageType(morvek::MVLanguageType language) { currentLanguageType = language; }

    bool getLanguageEnable(morvek::MVLanguageType language) const {
        return !disabledLanguages.contains(language);
    }
    bool getLanguageEnableEnglish() const { return getLanguageEnable(morvek::LanguageEnglish); }
    bool getLanguageEnableChinese() const { return getLanguageEnable(morvek::LanguageChinese); }
    bool getLanguageEnableRussian() const { return getLanguageEnable(morvek::LanguageRussian); }
    bool getLanguageEnableVietnamese() const { return getLanguageEnable(morvek::LanguageVietnamese); }
    bool getLanguageEnableThai() const { return getLanguageEnable(morvek::LanguageThai); }
    bool getLanguageEnablePortuguese() const { return getLanguageEnable(morvek::LanguagePortuguese); }
    bool getLanguageEnableIndonesian() const { return getLanguageEnable(morvek::LanguageIndonesian); }
    /// Takes the server's switches over; a player whose language goes gets English.
    void LanguageEnable(const MVLanguageEnable* enable);

    void encodeWithCoder(morvek::MVCoder* coder) override;
    void initWithCoder(morvek::MVCoder* coder) override;
    /// Reads the settings from the legacy preference store.
    void reloadHistoryData();

private:
    void codeFields(auto code);

    bool isSoundOn = true;
    std::atomic<bool> isSoundEffect = true;
    bool isOneClicked = false;
    bool isLocalNotificationOn = true;
    morvek::MVLanguageType currentLanguageType = morvek::LanguageNotSet;
    std::set<morvek::MVLanguageType> disabledLanguages;
};
