/*
 * Describes one app by its identifiers, names, descriptions, icon and points, and lets it be saved
 * and restored through a coder. The accessors just read or replace a field, while the two coder
 * methods reach the texts through the kTexts table. Points is a float, so it stands outside that
 * table and is coded separately.
 */
#pragma once

#include <string>

#include "foundation/coding/MVCoding.h"

namespace morvek {

/// One app on an offer wall. A text that is empty is not saved.
class MVPointWallUnit : public MVCoding {
public:
    static MVPointWallUnit* create() { return engine::makePooled<MVPointWallUnit>(); }

    // The reference leads into the unit itself: it must not outlive the unit, and it shows the new
    // text after a set. Copy it to keep the old one.
    const std::string& getAppID() const { return AppID; }
    void setAppID(std::string text) { AppID = std::move(text); }
    const std::string& getAppBundleID() const { return AppBundleID; }
    void setAppBundleID(std::string text) { AppBundleID = std::move(text); }
    const std::string& getAppUrlScheme() const { return AppUrlScheme; }
    void setAppUrlScheme(std::string text) { AppUrlScheme = std::move(text); }
    const std::string& getAppNameEn() const { return AppNameEn; }
    void setAppNameEn(std::string text) { AppNameEn = std::move(text); }
    const std::string& getAppNameZh() const { return AppNameZh; }
    void setAppNameZh(std::string text) { AppNameZh = std::move(text); }
    const std::string& getAppDescriptionEn() const { return AppDescriptionEn; }
    void setAppDescriptionEn(std::string text) { AppDescriptionEn = std::move(text); }
    const std::string& getAppDescriptionZh() const { return AppDescriptionZh; }
    void setAppDescriptionZh(std::string text) { AppDescriptionZh = std::move(text); }
    const std::string& getIconUrl() const { return IconUrl; }
    void setIconUrl(std::string text) { IconUrl = std::move(text); }
    float getPoints() const { return Points; }
    void setPoints(float points) { Points = points; }

    void encodeWithCoder(MVCoder* coder) override;
    void initWithCoder(MVCoder* coder) override;

private:
    std::string AppID;
    std::string AppBundleID;
    std::string AppUrlScheme;
    std::string AppNameEn;
    std::string AppNameZh;
    std::string AppDescriptionEn;
    std::string AppDescriptionZh;
    std::string IconUrl;
    float Points = 0;

    // Pairs each key with a pointer to its field, for the loops that save and restore. A new text
    // needs a row here, or it is neither saved nor restored, and a changed key no longer finds
    // what was saved under the old one. The table must stay below the fields it names.
    static constexpr std::pair<const char*, std::string MVPointWallUnit::*> kTexts[] = {
        {"appID", &MVPointWallUnit::AppID},
        {"appBundleID", &MVPointWallUnit::AppBundleID},
        {"appUrlScheme", &MVPointWallUnit::AppUrlScheme},
        {"appNameEn", &MVPointWallUnit::AppNameEn},
        {"appNameZh", &MVPointWallUnit::AppNameZh},
        {"appDescriptionEn", &MVPointWallUnit::AppDescriptionEn},
        {"appDescriptionZh", &MVPointWallUnit::AppDescriptionZh},
        {"iconUrl", &MVPointWallUnit::IconUrl},
    };
};

}  // namespace morvek
