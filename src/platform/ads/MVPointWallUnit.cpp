/*
 * Saves and restores a unit by walking one table, so both directions use the same keys.
 */
#include "platform/ads/MVPointWallUnit.h"

#include "foundation/coding/MVCoder.h"

namespace morvek {

void MVPointWallUnit::encodeWithCoder(MVCoder* coder) {
    if (!coder) return;
    for (const auto& [key, field] : kTexts) {
        if (!(this->*field).empty()) coder->encodeStringForKey(this->*field, key);
    }
    coder->encodeFloatForKey(Points, "points");
}

void MVPointWallUnit::initWithCoder(MVCoder* coder) {
    if (!coder) return;
    // Each text is assigned, so a reused unit keeps none of its old ones.
    for (const auto& [key, field] : kTexts) this->*field = coder->decodeTextForKey(key, "");
    Points = coder->decodeFloatForKey("points");
}

}  // namespace morvek
