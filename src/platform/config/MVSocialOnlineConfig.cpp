/*
 * Moves one set of limits between three forms: a server reply, the live object and the save. The
 * key tables pair each key with a member of Values, so create, encodeWithCoder and initWithCoder
 * loop over the same list and a new table row reaches all three. A received configuration is a
 * separate object until updateConfig copies its values.
 */
#include "platform/config/MVSocialOnlineConfig.h"

#include "data/DataSource.h"
#include "foundation/coding/MVCoder.h"
#include "foundation/util/MVDictionaryUtil.h"

using namespace engine;

namespace morvek {

MVSocialOnlineConfig* MVSocialOnlineConfig::sharedInstance() {
    return DataSource::sharedDataSource()->getOnlineConfig();
}

MVSocialOnlineConfig* MVSocialOnlineConfig::create(const Dictionary* data) {
    const Dictionary* configs = MVDictionaryUtil::tryToGetDictionaryValue(data, "configs");
    if (!configs) return nullptr;

    auto* config = makePooled<MVSocialOnlineConfig>();
    Values& values = config->values_;
    // Only the number 1 means on, so a reply with 2 turns the flag off.
    values.ShopSalePackageAdsEnable = MVDictionaryUtil::tryToGetIntValue(configs, kSaleFlagKey) == 1;
    for (const auto& [key, field] : kNumbers)
        values.*field = MVDictionaryUtil::tryToGetIntValue(configs, key);
    for (const auto& [key, field] : kTexts) {
        values.*field = MVDictionaryUtil::tryToGetStringValue(configs, key)->text();
    }
    return config;
}

// Copies the values and not the object, so pointers from sharedInstance stay good.
void MVSocialOnlineConfig::updateConfig(const MVSocialOnlineConfig* received) {
    if (received) values_ = received->values_;
}

void MVSocialOnlineConfig::encodeWithCoder(MVCoder* coder) {
    if (!coder) return;
    coder->encodeBoolForKey(values_.ShopSalePackageAdsEnable, kSaleFlagKey);
    for (const auto& [key, field] : kNumbers) coder->encodeIntForKey(values_.*field, key);
    for (const auto& [key, field] : kTexts) coder->encodeStringForKey(values_.*field, key);
}

void MVSocialOnlineConfig::initWithCoder(MVCoder* coder) {
    if (!coder) return;
    // Supplies the declared defaults, so a save without "ShopVideoAdCoolTime" gives 10.
    const Values defaults;
    values_.ShopSalePackageAdsEnable =
        coder->decodeBoolForKey(kSaleFlagKey, defaults.ShopSalePackageAdsEnable);
    for (const auto& [key, field] : kNumbers) values_.*field = coder->decodeIntForKey(key, defaults.*field);
    for (const auto& [key, field] : kTexts) values_.*field = coder->decodeTextForKey(key, defaults.*field);
}

}  // namespace morvek
