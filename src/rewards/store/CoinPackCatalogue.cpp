/*
 * Turns a property list of coin packs into objects, finds them by slot and period, and pays out a
 * chosen one. The shared catalogue fills itself on first use. The store asks packFor about each
 * slot it draws and later hands the chosen pack's id to choosePack, which credits the profile.
 */
#include "rewards/store/CoinPackCatalogue.h"

#include "data/DataSource.h"
#include "engine/core/Notifications.h"
#include "engine/io/PropertyList.h"
#include "foundation/util/MVDictionaryUtil.h"
#include "rewards/RewardNotifications.h"

using namespace engine;
using namespace morvek;

CoinPackCatalogue* CoinPackCatalogue::sharedCatalogue() {
    static CoinPackCatalogue* const catalogue = [] {
        // A static's initialiser runs once, so the file is read on the first call and later calls
        // return the same catalogue.
        auto& loaded = immortal<CoinPackCatalogue>();
        loaded.load("EncryptConfig/CoinPacks.plist");
        return &loaded;
    }();
    return catalogue;
}

void CoinPackCatalogue::load(const std::string& file) {
    packs_.clear();
    const RefPtr<Array> entries = PropertyList::readArray(file);
    for (Ref* item : *entries) {
        const auto* entry = dynamic_cast<Dictionary*>(item);
        // Entries of another type are skipped, so there can be fewer packs than entries.
        if (!entry) continue;
        CoinPack& pack = *packs_.emplace_back(makeOwned<CoinPack>());
        pack.slotIndex = MVDictionaryUtil::tryToGetIntValue(entry, "slotIndex");
        pack.isSalePack = MVDictionaryUtil::tryToGetBoolValue(entry, "isSalePack");
        pack.priceText = entry->text("priceText");
        pack.coinAmount = MVDictionaryUtil::tryToGetIntValue(entry, "coinAmount");
        pack.packId = entry->text("packId");
    }
}

CoinPack* CoinPackCatalogue::packFor(int slot, bool isSale) const {
    for (CoinPack* pack : packs_) {
        if (pack->slotIndex == slot && pack->isSalePack == isSale) return pack;
    }
    return nullptr;
}

bool CoinPackCatalogue::choosePack(const std::string& packId) const {
    for (const CoinPack* pack : packs_) {
        if (pack->packId != packId) continue;
        // Credited before the post, so an observer that reads the balance finds the coins already
        // there.
        profile().addGoldNumber(pack->coinAmount);
        Notifications::post(kNotificationDidPurchaseProduct);
        return true;
    }
    return false;
}
