#pragma once

#include "support/Stage.h"

/// Presses at `from` and moves by `step` once a frame. The finger stays down at the point returned.
inline engine::Vec2 pull(Stage& stage, engine::Vec2 from, engine::Vec2 step, int frames = 1) {
    stage.press(from);
    for (; frames > 0; --frames) {
        stage.step();
        stage.drag(from += step);
    }
    return from;
}

/// A pull that lifts at full speed.
inline void flick(Stage& stage, engine::Vec2 from, engine::Vec2 step, int frames = 1) {
    stage.release(pull(stage, from, step, frames));
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return (arg - engine::Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 0.02f;
}
