#pragma once

#include "engine/actions/MoveAction.h"

// The two actions that fly the stage-clear badge, each with a trail of fading copies.

inline constexpr const char* kStageClearFrame = "GameText/StageClear.png";

/// Drops the copies. Its timer gains the action's whole age at every step, so the trail thickens.
class StageClearTrail {
public:
    explicit StageClearTrail(float secondsBetween) : interval(secondsBetween) {}
    void follow(const engine::Node& badge, float age);

private:
    float interval;
    float timer = 0;
};

class StageClearMove : public engine::ActionOf<StageClearMove, engine::MoveTo> {
public:
    static StageClearMove* create(float duration, engine::Vec2 point) {
        return engine::makePooled<StageClearMove>(duration, point);
    }
    using ActionOf::ActionOf;
    void update(float progress) override;

private:
    StageClearTrail trail{0.15f};
};

class StageClearScale : public engine::ActionOf<StageClearScale> {
public:
    static StageClearScale* create(float duration, float scale) {
        return engine::makePooled<StageClearScale>(duration, scale);
    }
    StageClearScale(float duration, float scale) : ActionOf(duration), endScale(scale) {}
    void update(float progress) override;

private:
    void begin() override;

    engine::Vec2 startScale;
    float endScale;
    StageClearTrail trail{0.05f};
};
