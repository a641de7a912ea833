/*
 * Gives a wheel segment its prize from a fixed table and draws it as an icon with a number. The
 * segment number selects the row, whose percentage becomes the weight for the draw and whose key
 * names the win in analytics.
 */
#include "rewards/wheel/SpinItem.h"

#include "engine/core/Text.h"
#include "foundation/resolution/Art.h"
#include "platform/analytics/MVUmengHelper.h"
#include "rewards/wheel/SpinMotion.h"
#include "rewards/wheel/WheelArt.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

// The percentages add up to 100: 24 for fish and 76 for gold. A change to one should be balanced
// in another to keep them readable as percent.
struct Prize {
    SpinBonusType type;
    int amount;
    int percent;
    const char* analyticsKey;
};

/// Clockwise from the top.
constexpr Prize kPrizes[SpinMotion::kSegments] = {
    {SpinBonusMagicFish, 1, 15, "MagicFish_X1"}, {SpinBonusGold, 2, 51, "Gold_X2"},
    {SpinBonusMagicFish, 2, 6, "MagicFish_X2"},  {SpinBonusGold, 4, 15, "Gold_X4"},
    {SpinBonusMagicFish, 3, 3, "MagicFish_X3"},  {SpinBonusGold, 8, 6, "Gold_X8"},
    {SpinBonusMagicFish, 5, 0, "MagicFish_X5"},  {SpinBonusGold, 10, 4, "Gold_X10"},
};

}  // namespace

bool SpinItem::init(unsigned segment) {
    index = segment;
    visiableSize = artSize(156, 113);
    setContentSize(visiableSize);
    setAnchor(anchors::kCenter);
    setCascadeOpacity(true);

    // Must come first, since the icon and the label are made from the type and amount it sets.
    bonusFit();
    initIconSprite();
    initBonusLabel();
    return true;
}

void SpinItem::bonusFit() {
    // Beyond the table the item keeps its defaults: no type, amount 0 and no key.
    if (index >= std::size(kPrizes)) return;
    const Prize& prize = kPrizes[index];
    bonusType = prize.type;
    bonusNumber = prize.amount;
    setWeight(prize.percent);
    umengKey = prize.analyticsKey;
}

void SpinItem::initIconSprite() {
    discard(iconSprite);
    iconSprite = place(frameSprite(getIconFramName()), center(), 1);
}

void SpinItem::initBonusLabel() {
    discard(bonusLabel);
    bonusLabel =
        place(wheelNumber(std::to_string(bonusNumber), "bonusNum"), {width() / 2, -art(5)}, 1, anchors::kTop);
}

std::string SpinItem::getIconFramName() const {
    if (bonusType == SpinBonusMagicFish) return kWheelFishIcon;
    // Gold pictures are numbered from 1, so segment 3 uses bonusItem4.
    return format("LuckySpinLayer/bonusItem%u.png", index + 1);
}

void SpinItem::umengCount() const {
    if (!umengKey.empty()) MVUmengHelper::event("RouletteBonus", {{"RouletteBonus", umengKey}});
}
