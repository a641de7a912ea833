#include "rewards/wheel/SpinMotion.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMaxSpeed = 602;
constexpr float kAcceleration = 700;
constexpr float kDeceleration = 190;
constexpr float kCreepSpeed = 30;

constexpr float kAccelerateTime = kMaxSpeed / kAcceleration;
constexpr float kDecelerateTime = kMaxSpeed / kDeceleration;
constexpr float kRampsAngle = kMaxSpeed * (kAccelerateTime + kDecelerateTime) / 2;

/// Nearly eight turns, which leave the middle of the first segment at the top.
constexpr float kFirstSegmentTarget = 2858;

}  // namespace

SpinMotion::SpinMotion(float startRotation, int segment)
    : rotation(startRotation),
      targetRotation(kFirstSegmentTarget - kSegmentAngle * static_cast<float>(segment)),
      uniformTime((targetRotation - startRotation - kRampsAngle) / kMaxSpeed) {}

void SpinMotion::advance(float seconds) {
    if (hasStopped) return;
    if (spinTime > kAccelerateTime + uniformTime + kDecelerateTime) {
        creep(seconds);
    } else {
        followPlan(seconds);
    }
}

void SpinMotion::followPlan(float seconds) {
    const float before = spinTime;
    const float speedBefore = spinSpeed;
    const float brakeTime = kAccelerateTime + uniformTime;
    const float endTime = brakeTime + kDecelerateTime;

    spinTime += seconds;
    spinSpeed =
        std::clamp(std::min(kAcceleration * spinTime, kDeceleration * (endTime - spinTime)), 0.f, kMaxSpeed);

    const float meanSpeed = (speedBefore + spinSpeed) / 2;
    if (before < kAccelerateTime) {
        // The frame that reaches full speed falls a little short, which leaves the creep its way to go.
        rotation += meanSpeed * (std::min(spinTime, kAccelerateTime) - before);
    } else {
        const float running = std::clamp(brakeTime - before, 0.f, seconds);
        const float braking = std::min(spinTime, endTime) - before - running;
        rotation += kMaxSpeed * running + meanSpeed * braking;
    }
}

void SpinMotion::creep(float seconds) {
    if (std::trunc(rotation) == targetRotation) {
        rotation = std::fmod(targetRotation, 360.f);
        hasStopped = true;
        return;
    }
    // A step never passes the target: on long frames the wheel would swing about it for ever.
    const float reach = kCreepSpeed * seconds;
    rotation = std::clamp(targetRotation, rotation - reach, rotation + reach);
}
