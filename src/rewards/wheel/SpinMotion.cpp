#include "rewards/wheel/SpinMotion.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kCreepSpeed = 30;

/// Nearly eight turns, which leave the middle of the first segment at the top.
constexpr float kFirstSegmentTarget = 2858;

}  // namespace

SpinMotion::SpinMotion(float startRotation, int segment)
    : rotation(startRotation),
      targetRotation(kFirstSegmentTarget - kSegmentAngle * static_cast<float>(segment)) {
    const float spinDistance = targetRotation - startRotation;
    const float rampsAngle = maxSpeed * (accelerateTime + decelerateTime) / 2;
    uniformTime = (spinDistance - rampsAngle) / maxSpeed;
}

void SpinMotion::advance(float seconds) {
    if (hasStopped) return;
    if (spinTime > accelerateTime + uniformTime + decelerateTime) {
        creep(seconds);
    } else {
        followPlan(seconds);
    }
}

void SpinMotion::followPlan(float seconds) {
    const float before = spinTime;
    const float speedBefore = spinSpeed;
    const float brakeTime = accelerateTime + uniformTime;
    const float endTime = brakeTime + decelerateTime;

    spinTime += seconds;
    spinSpeed =
        std::clamp(std::min(acceleration * spinTime, deceleration * (endTime - spinTime)), 0.f, maxSpeed);

    const float meanSpeed = (speedBefore + spinSpeed) / 2;
    if (before < accelerateTime) {
        // The frame that reaches full speed falls a little short, which leaves the creep its way to go.
        rotation += meanSpeed * (std::min(spinTime, accelerateTime) - before);
    } else {
        const float running = std::clamp(brakeTime - before, 0.f, seconds);
        const float braking = std::min(spinTime, endTime) - before - running;
        rotation += maxSpeed * running + meanSpeed * braking;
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
