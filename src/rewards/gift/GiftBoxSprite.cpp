/*
 * Builds one tappable gift box and gives it the coins and draw weight that belong to its index.
 */
#include "rewards/gift/GiftBoxSprite.h"

#include "data/DataSource.h"
#include "rewards/gift/GiftArt.h"
#include "ui/kit/MVMenuItemSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

struct Odds {
    int coins = 0;
    int oldUserWeight = 0;
    int newUserWeight = 0;
};

// Both weight columns add up to 100, so with all three boxes in the draw they read as per cent: 4
// coins come up 30 times in 100 for an old user, 25 for a new one.
constexpr Odds kOdds[] = {{2, 30, 40}, {3, 40, 35}, {4, 30, 25}};

}  // namespace

bool GiftBoxSprite::initWithNormal(Callback onTap, int index) {
    indexID = index;
    bonusFit();

    // An armature has no size, so a still of the box lends it one.
    setContentSize(frameSprite("VideoGiftLayer/giftBox.png")->contentSize());
    menu = place(Menu::create(), {}, 0, anchors::kBottomLeft);
    auto* button = MVMenuItemSprite::createWithNormal(group(contentSize()), group(contentSize()),
                                                      [this, onTap = std::move(onTap)] {
                                                          // The index is read at the tap, so a later
                                                          // setIndexID changes what is reported.
                                                          if (onTap) onTap(indexID);
                                                      });
    menu->place(button, center())->setTag(indexID);

    // The button is only an empty group, so this is what the player sees; without it the box still
    // takes taps.
    if (Skeleton* look = place(giftArmature(), center())) look->play("PrepareOpen", true);
    return true;
}

void GiftBoxSprite::bonusFit() {
    // An index outside the table gets no coins and a weight of 0, which no ticket can hit.
    const Odds odds = indexID >= 0 && indexID < std::ssize(kOdds) ? kOdds[indexID] : Odds{};
    bonusNum = odds.coins;
    setWeight(profile().getOldUser() ? odds.oldUserWeight : odds.newUserWeight);
}
