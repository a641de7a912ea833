#pragma once

#include "engine/core/Values.h"

/// One row of the prop table: the stage at which a prop unlocks and its prices in gold.
class PropConfig : public engine::Ref {
public:
    /// Null for a null row.
    static PropConfig* create(const engine::Dictionary* row) { return engine::make<PropConfig>(row); }
    bool init(const engine::Dictionary* row);

    int getPropID() const { return propID; }
    int getUnlockLevel() const { return unlockLevel; }
    int getPrice() const { return price; }
    int getPriceThree() const { return priceThree; }
    int getPriceNine() const { return priceNine; }

private:
    int propID = 0;
    int unlockLevel = 0;
    int price = 0;
    int priceThree = 0;
    int priceNine = 0;
};
