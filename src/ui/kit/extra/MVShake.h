#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

/// Jitters a node about its place, ever harder, and puts it back when it ends or is stopped.
class MVShake : public engine::ActionOf<MVShake> {
public:
    /// A strength is how far the last jolt may reach to either side, in points.
    static MVShake* create(float duration, float strength) {
        return createWithStrength(duration, strength, strength);
    }
    static MVShake* createWithStrength(float duration, float strengthX, float strengthY) {
        return engine::makeWith<MVShake>(&MVShake::initWithDuration, duration, strengthX, strengthY);
    }
    virtual bool initWithDuration(float duration, float x, float y);

    static float shakeRangeRand(float min, float max);

    void update(float progress) override;

protected:
    void begin() override;
    void end() override;

private:
    float strengthX = 0;
    float strengthY = 0;
    engine::Vec2 startPosition;
};
