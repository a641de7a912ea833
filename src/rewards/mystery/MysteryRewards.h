#pragma once

#include <array>

enum MySteryBoxProductType : int {
    MysteryProductGold = 1,
    MysteryProductMagicFish,
    MysteryProductRocket,
    MysteryProductBomb,
    MysteryProductShuffle,
};

struct MysteryReward {
    MySteryBoxProductType type;
    int amount;
};

/// What one box holds: some gold, then two different props.
std::array<MysteryReward, 3> drawMysteryRewards();

/// Adds the reward to the player's profile.
void grantMysteryReward(const MysteryReward& reward);
/// How much of that kind the player holds.
int holdingOf(MySteryBoxProductType type);

/// Frame names: the large picture of a card, and the small one of a counter.
const char* cardIconOf(MySteryBoxProductType type);
const char* counterIconOf(MySteryBoxProductType type);
