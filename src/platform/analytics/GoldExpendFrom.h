#pragma once

namespace morvek {

/// Where gold came from or went, as the analytics events number it.
enum GoldExpendFrom : int {
    GoldUnknown = 0,
    GoldFromNewUserGift = 1,
    GoldFromStoreVideo = 3,
    GoldForMagicFish = 4,
    GoldForShuffle = 5,
    GoldForRockets = 6,
    GoldForBombs = 7,
    GoldForReplay = 8,
    GoldFromLuckyWheel = 9,
    GoldForContinue = 10,
    GoldFromGiftBoxVideo = 11,
    GoldFromGiftBox = 12,
    GoldFromMysteryBox = 13,
};

}  // namespace morvek
