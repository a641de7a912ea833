/*
 * Copies one table row into the fields, column by column.
 */
#include "data/props/PropConfig.h"

#include "foundation/util/MVDictionaryUtil.h"

bool PropConfig::init(const engine::Dictionary* row) {
    const auto read = [row](const char* key) { return morvek::MVDictionaryUtil::tryToGetIntValue(row, key); };
    propID = read("PropID");
    unlockLevel = read("UnlockLevel");
    price = read("Price");
    priceThree = read("Price3");
    priceNine = read("Price9");
    // Failing here is how create() comes to give null for a null row.
    return row != nullptr;
}
