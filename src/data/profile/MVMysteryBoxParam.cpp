/*
 * Takes the lower bound from the piece before the first underscore and the upper from the next;
 * further pieces are ignored.
 */
#include "data/profile/MVMysteryBoxParam.h"

#include "engine/core/Text.h"
#include "foundation/util/MVStringUtil.h"

void MVMysteryBoxParam::parseParam(const engine::String* text) {
    const auto pieces = componentsSeparatedByString(text ? text->text() : "", "_");
    if (!pieces.empty()) rewardsMin = engine::parseInt(pieces[0]);
    if (pieces.size() > 1) rewardsMax = engine::parseInt(pieces[1]);
}
