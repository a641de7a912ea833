#pragma once

#include "engine/core/Values.h"
#include "foundation/coding/MVCoding.h"

namespace morvek {

/// The limits that the configuration server may tune, kept in the save between runs.
class MVSocialOnlineConfig : public MVCoding {
public:
    /// The one that the data source holds.
    static MVSocialOnlineConfig* sharedInstance();
    /// Decodes the "data" of a reply; null when it holds no "configs".
    static MVSocialOnlineConfig* create(const engine::Dictionary* data);

    /// Null changes nothing.
    void updateConfig(const MVSocialOnlineConfig* received);

    bool getShopSalePackageAdsEnable() const { return values_.ShopSalePackageAdsEnable; }
    /// Cool-downs are in minutes, maxima to a day.
    int getRouletteVideoAdCoolTime() const { return values_.RouletteVideoAdCoolTime; }
    int getRouletteVideoAdPlayMaxNumber() const { return values_.RouletteVideoAdPlayMaxNumber; }
    int getShopVideoAdCoolTime() const { return values_.ShopVideoAdCoolTime; }
    int getShopVideoPlayMaxNum() const { return values_.ShopVideoPlayMaxNum; }
    const std::string& getMysteryBoxParam() const { return values_.MysteryBoxParam; }
    const std::string& getLanguageEnableParam() const { return values_.LanguageEnableParam; }
    const std::string& getLanguageEnableVersion() const { return values_.LanguageEnableVersion; }

    void encodeWithCoder(MVCoder* coder) override;
    void initWithCoder(MVCoder* coder) override;

private:
    struct Values {
        bool ShopSalePackageAdsEnable = true;
        int RouletteVideoAdCoolTime = 10;
        int RouletteVideoAdPlayMaxNumber = 8;
        int ShopVideoAdCoolTime = 10;
        int ShopVideoPlayMaxNum = 8;
        std::string MysteryBoxParam = "0_10";
        std::string LanguageEnableParam = "0";
        std::string LanguageEnableVersion = "0";
    };

    // A reply and a save use the same keys.
    static constexpr const char* kSaleFlagKey = "ShopSalePackageAdsEnable";
    static constexpr std::pair<const char*, int Values::*> kNumbers[] = {
        {"ShopVideoAdCoolTime", &Values::ShopVideoAdCoolTime},
        {"ShopVideoAdPlayMaxNumber", &Values::ShopVideoPlayMaxNum},
        {"RouletteVideoAdCoolTime", &Values::RouletteVideoAdCoolTime},
        {"RouletteVideoAdPlayMaxNumber", &Values::RouletteVideoAdPlayMaxNumber},
    };
    static constexpr std::pair<const char*, std::string Values::*> kTexts[] = {
        {"MVMysteryBoxParam", &Values::MysteryBoxParam},
        {"LanguageEnableVersion", &Values::LanguageEnableVersion},
        {"LanguageEnableParam", &Values::LanguageEnableParam},
    };

    Values values_;
};

}  // namespace morvek
