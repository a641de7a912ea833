/*
 * Draws the contents of a mystery box, credits them to the profile and supplies the figures and
 * frame names to display them. Drawing changes nothing in the profile; a reward counts only once
 * it is passed to grantMysteryReward. propOf separates props from gold for all the other lookups.
 */
#include "rewards/mystery/MysteryRewards.h"

#include "data/DataSource.h"
#include "foundation/util/MVRandomHelper.h"
#include "platform/analytics/MVFirebaseHelper.h"
#include "ui/props/PropKind.h"

using namespace morvek;

namespace {

/// Null for gold.
const PropKind* propOf(MySteryBoxProductType type) {
    switch (type) {
        case MysteryProductMagicFish: return findPropKind(PropMagicFish);
        case MysteryProductRocket: return findPropKind(PropRockets);
        case MysteryProductBomb: return findPropKind(PropBombs);
        case MysteryProductShuffle: return findPropKind(PropShuffle);
        default: return nullptr;
    }
}

// The upper bound is exclusive, so the draw is 0 to 99 and exactly `percent` of those values pass.
bool chance(int percent) { return MVRandomHelper::randomIntBetween(0, 100) < percent; }

/// Any kind from the rocket up to and including `last`.
MySteryBoxProductType anyUpTo(MySteryBoxProductType last) {
    // Relies on the enum values from rocket to shuffle being consecutive. Magic fish lies below
    // the range and cannot come from here.
    return static_cast<MySteryBoxProductType>(
        MVRandomHelper::randomIntBetween(MysteryProductRocket, last + 1));
}

}  // namespace

std::array<MysteryReward, 3> drawMysteryRewards() {
    // Gives 2 to 6, as 7 is excluded.
    const int gold = MVRandomHelper::randomIntBetween(2, 7);
    const auto first = chance(61) ? MysteryProductMagicFish : anyUpTo(MysteryProductShuffle);
    // Magic fish can only be the first prop. If both draws give the rocket, the second is drawn
    // again from rocket, bomb and shuffle until it differs; two other kinds are always left, so
    // the loop can end.
    auto second = chance(46) ? MysteryProductShuffle : anyUpTo(MysteryProductBomb);
    while (second == first) second = anyUpTo(MysteryProductShuffle);
    return {{{MysteryProductGold, gold}, {first, 1}, {second, 1}}};
}

void grantMysteryReward(const MysteryReward& reward) {
    if (const PropKind* prop = propOf(reward.type)) {
        profile().addPropCountNumber(prop->id, reward.amount);
    } else if (reward.type == MysteryProductGold) {
        // Only gold is reported as earned currency; props change the profile alone.
        profile().addGoldNumber(reward.amount);
        MVFirebaseHelper::firebaseEarnVirtualCurrency(GoldFromMysteryBox, reward.amount);
    }
}

int holdingOf(MySteryBoxProductType type) {
    const PropKind* prop = propOf(type);
    return prop ? profile().getPropCountNumber(prop->id) : profile().getGoldNumber();
}

const char* cardIconOf(MySteryBoxProductType type) {
    const PropKind* prop = propOf(type);
    return prop ? prop->bigPicture : "MysteryBoxLayer/gold.png";
}

const char* counterIconOf(MySteryBoxProductType type) {
    const PropKind* prop = propOf(type);
    return prop ? prop->icon : "CommonResource/gold.png";
}
