/*
 * Holds the fixed table of props and works out where the bar's buttons go. Prop buttons are
 * measured from the right edge of the window and the pause button from the left, all in art pixels
 * that art converts, and they share the height given by barLevel.
 */
#include "ui/props/PropKind.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "foundation/resolution/Art.h"
#include "platform/MVGameCommon.h"

using namespace engine;
using namespace morvek;

// The distances fall by 132 from entry to entry, which spaces the buttons evenly and keeps the
// table in order from left to right. The array's size is also part of its declaration in the
// header, so both change together when a prop is added.
const std::array<PropKind, 4> kPropKinds{{
    {.id = PropMagicFish,
     .distanceFromRight = 465,
     .icon = "BottomLayer/magicFish.png",
     .bigPicture = "BottomLayer/magicFishBig.png",
     .bannerText = "BottomText/selectedCat.png",
     .guideText = "GuideLayerText/tryThisProp.png",
     .unlockText = "PropUnlockLayer/magicFish",
     .offerTitle = "BuyToolsLayer/magicFish",
     .offerText = "BuyToolsLayer/magicFishText",
     .goldUse = GoldForMagicFish},
    {.id = PropShuffle,
     .distanceFromRight = 333,
     .icon = "BottomLayer/shuffle.png",
     .bigPicture = "BottomLayer/shuffleBig.png",
     .bannerText = "BottomText/shuffleText.png",
     .guideText = "GuideLayerText/guideShuffle.png",
     .unlockText = "PropUnlockLayer/shuffleText",
     .offerTitle = "BuyToolsLayer/shuffle",
     .offerText = "BuyToolsLayer/shuffleText",
     .goldUse = GoldForShuffle},
    {.id = PropRockets,
     .distanceFromRight = 201,
     .icon = "BottomLayer/rocket.png",
     .bigPicture = "BottomLayer/rocketBig.png",
     .bannerText = "BottomText/rocketsText.png",
     .guideText = "GuideLayerText/guideRockets.png",
     .unlockText = "PropUnlockLayer/rocketsText",
     .offerTitle = "BuyToolsLayer/rockets",
     .offerText = "BuyToolsLayer/rocketsText",
     .goldUse = GoldForRockets},
    {.id = PropBombs,
     .distanceFromRight = 69,
     .icon = "BottomLayer/bomb.png",
     .bigPicture = "BottomLayer/bombBig.png",
     .bannerText = "BottomText/bombsText.png",
     .guideText = "GuideLayerText/guideBombs.png",
     .unlockText = "PropUnlockLayer/bombsText",
     .offerTitle = "BuyToolsLayer/bombs",
     .offerText = "BuyToolsLayer/bombsText",
     .goldUse = GoldForBombs},
}};

// Computed at each call from the current window size and bar level, so a stored result does not
// follow later changes.
Vec2 PropKind::buttonPosition() const { return {windowSize().width - art(distanceFromRight), barLevel()}; }

const PropKind* findPropKind(PropID id) {
    // The result points into the constant table, so it stays valid and the caller must not free
    // it.
    const auto found = std::ranges::find(kPropKinds, id, &PropKind::id);
    return found == kPropKinds.end() ? nullptr : &*found;
}

bool isBarRaised() { return isTallScreen() && MVGameCommon::getChannel() == 1; }

// The raised bar puts its buttons 30 art pixels further up than the usual one.
float barLevel() { return art(isBarRaised() ? 87 : 57); }

Vec2 pauseButtonPosition() { return {art(64), barLevel()}; }
