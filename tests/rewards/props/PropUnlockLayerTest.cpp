/*
 * Checks the screen that presents a newly unlocked prop. Creating the layer already updates the
 * profile, while its collect button announces the prop and sends the layer away. Each test loads
 * the common sheet first and uses lockedProp() to put a prop back to its untouched state, so that
 * a change made by the layer becomes visible.
 */
#include "rewards/props/PropUnlockLayer.h"

#include "effects/GameAnimationHelper.h"
#include "engine/core/Notifications.h"
#include "engine/render/TextureCache.h"
#include "foundation/values/MVNumber.h"
#include "support/Game.h"
#include "ui/kit/GoldCounter.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;
using testing::ElementsAre;

namespace {

constexpr const char* kCollect = "PropUnlockLayer/collect";

/// A prop the player has never met.
PropData& lockedProp(PropID id) {
    // This is a reference into the profile, so callers see what the layer changes later.
    PropData& prop = *profile().getPropWithID(id);
    prop.setPropState(PropLocked);
    prop.setDidShowUnlock(false);
    prop.setDidGuide(false);
    return prop;
}

TEST(PropUnlock, BeingMadeUnlocksThePropWithoutGivingAny) {
    Game game;
    loadSheet(kCommonSheet);
    for (const PropID id : {PropMagicFish, PropShuffle, PropRockets, PropBombs}) {
        SCOPED_TRACE(id);
        const PropData& prop = lockedProp(id);
        const int stock = prop.getPropCount();
        // The layer is never added to the scene here: creation alone has to unlock the prop, and
        // the stock must stay as it was.
        PropUnlockLayer::create(id);
        game.step();

        EXPECT_EQ(prop.getPropState(), PropUnlocked);
        EXPECT_TRUE(prop.getDidShowUnlock());
        EXPECT_TRUE(prop.getDidGuide());
        EXPECT_EQ(prop.getPropCount(), stock);
    }
}

TEST(PropUnlock, CollectingOnceAfterTheEntranceNamesThePropOnceAndUnloads) {
    Game game;
    loadSheet(kCommonSheet);
    std::vector<int> announced;
    game.scene()->observe(NotificationPropIsUnlcok, [&](Ref* object) {
        // The prop's id travels as an MVNumber. The cast to a reference throws if the notification
        // carries anything else.
        announced.push_back(dynamic_cast<MVNumber&>(*object).intValue());
    });
    lockedProp(PropRockets);
    PropUnlockLayer::create(PropRockets)->showInNode(game.scene(), 12);

    game.wait(0.1f);
    EXPECT_EQ(game.audio.count("propUnlock"), 0);
    // This tap comes during the entrance. It must be dropped, not remembered, so the list is still
    // empty 0.2 seconds later.
    game.tap(kCollect);
    game.wait(0.2f);
    EXPECT_EQ(game.audio.count("propUnlock"), 1);
    EXPECT_THAT(announced, testing::IsEmpty());

    game.wait(0.2f);
    // The first tap counts and the other two do nothing, which one announcement and one button
    // sound confirm.
    for (int tap = 0; tap < 3; ++tap) game.tap(kCollect);
    EXPECT_THAT(announced, ElementsAre(PropRockets));
    EXPECT_EQ(game.audio.count("EffectButton"), 1);
    game.wait(0.5f);
    EXPECT_FALSE(game.find<PropUnlockLayer>());
    EXPECT_THAT(announced, ElementsAre(PropRockets));
    // The layer's own texture and animation data must leave the caches together with it.
    EXPECT_FALSE(TextureCache::find("Game/PropUnlockLayer.pvr.ccz"));
    EXPECT_FALSE(GameAnimationHelper::sharedInstance()->getArmatureData(ArmatureRotateStar));
}

TEST(PropUnlock, AnUnknownPropIsAnnouncedWithoutTouchingTheProfile) {
    Game game;
    loadSheet(kCommonSheet);
    int announcements = 0;
    game.scene()->observe(NotificationPropIsUnlcok, [&] { ++announcements; });
    const auto states = [] {
        std::vector<int> seen;
        for (const PropID id : {PropMagicFish, PropShuffle, PropRockets, PropBombs})
            seen.push_back(profile().getPropWithID(id)->getPropState());
        return seen;
    };
    // With one prop locked, an unlock by mistake would change the list compared at the end.
    lockedProp(PropBombs);
    const std::vector<int> before = states();

    PropUnlockLayer::create(PropNone)->showInNode(game.scene(), 12);
    game.wait(0.5f);
    // An id without a prop still gets a picture of its own and can be collected like the others.
    EXPECT_TRUE(game.shows("PropUnlockLayer/propX3.png"));
    EXPECT_FALSE(game.shows("BottomLayer/bombBig.png"));
    game.tap(kCollect);
    game.wait(0.5f);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(states(), before);
}

}  // namespace
