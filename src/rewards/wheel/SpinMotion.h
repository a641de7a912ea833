#pragma once

/// One spin of the wheel: it gathers speed, runs, brakes, and creeps the last few degrees until the
/// chosen segment stands under the pointer. Angles are degrees, clockwise.
class SpinMotion {
public:
    static constexpr int kSegments = 8;
    static constexpr float kSegmentAngle = 360.f / kSegments;

    /// `startRotation` lies within one turn.
    SpinMotion(float startRotation, int segment);

    void advance(float seconds);

    /// Once at rest, it lies within one turn again.
    float getRotation() const { return rotation; }
    bool isAtRest() const { return hasStopped; }

private:
    static constexpr float maxSpeed = 602;
    static constexpr float acceleration = 700;
    static constexpr float deceleration = 190;
    static constexpr float accelerateTime = maxSpeed / acceleration;
    static constexpr float decelerateTime = maxSpeed / deceleration;

    void followPlan(float seconds);
    void creep(float seconds);

    float rotation;
    float targetRotation;
    /// How long the wheel runs at full speed.
    float uniformTime = 0;
    float spinSpeed = 0;
    float spinTime = 0;
    bool hasStopped = false;
};
