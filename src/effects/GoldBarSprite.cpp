/*
 * Sends one spinning piece of gold from a random spot near `from` to `to`, as a sequence that
 * removes the piece on arrival. The time returned is worked out from the same constants as the
 * sequence, so a change to its steps must be made in both.
 */
#include "effects/GoldBarSprite.h"

#include "audio/GameSound.h"
#include "effects/GameAnimationHelper.h"
#include "engine/actions/Actions.h"
#include "foundation/util/MVRandomHelper.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr float kScatter = 32;
constexpr float kAppearTime = 0.15f;
constexpr float kDipTime = 0.27f;
constexpr float kFlightTime = 0.45f;

// Varies one coordinate by up to 32 either way, in whole units: 100 gives something between 68 and
// 132. The axes are drawn separately, so the pieces spread over a square.
float scattered(float middle) {
    return static_cast<float>(MVRandomHelper::randomIntBetween(static_cast<int>(middle - kScatter),
                                                               static_cast<int>(middle + kScatter)));
}

}  // namespace

float GoldBarSprite::showGoldFlyAction(float delay, Node* parent, Vec2 from, Vec2 to, int z) {
    if (!parent) return 0;
    const Vec2 start{scattered(from.x), scattered(from.y)};
    Skeleton* gold = GameAnimationHelper::sharedInstance()->createSpinAnimation(AnimationGoldRotation);
    if (!gold) return 0;

    gold->setCascadeOpacity(true);
    gold->setOpacity(0);
    gold->setScale(0);
    parent->place(gold, start, z)->play("idle", true);
    // The delay counts twice, half of it before the piece appears and two and a half times while
    // it hangs there. The sound comes as the dip ends and the flight begins.
    gold->run(sequence({
        engine::delay(0.5f * delay),
        ease(easing::sineOut, together({fadeIn(kAppearTime), scaleTo(kAppearTime, 0.252f)})),
        engine::delay(2.5f * delay),
        ease(easing::sineOut, moveBy(kDipTime, {0, -60})),
        call([] { playSound(EffectCoins); }),
        ease(easing::sineIn, together({moveTo(kFlightTime, to), scaleTo(kFlightTime, 0.336f)})),
        removeSelf(),
    }));
    // The two waits add up to three delays: a delay of 0.2 gives 0.6 + 0.87 = 1.47 seconds.
    return 3 * delay + kAppearTime + kDipTime + kFlightTime;
}
