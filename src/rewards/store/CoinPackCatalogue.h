#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

/// One offer of the coin store.
struct CoinPack : engine::Ref {
    int slotIndex = 0;
    bool isSalePack = false;
    std::string priceText;
    int coinAmount = 0;
    std::string packId;
};

/// The store's packs for both of its periods, read from the package. No payment is taken for one.
class CoinPackCatalogue {
public:
    static CoinPackCatalogue* sharedCatalogue();

    /// Replaces the packs by those of a property list.
    void load(const std::string& file);

    const std::vector<engine::RefPtr<CoinPack>>& getAllPacks() const { return packs_; }
    /// The first pack for that slot and period; null when there is none.
    CoinPack* packFor(int slot, bool isSale) const;
    /// Credits the pack's coins to the profile and announces it. False for an unknown id.
    bool choosePack(const std::string& packId) const;

private:
    std::vector<engine::RefPtr<CoinPack>> packs_;
};
