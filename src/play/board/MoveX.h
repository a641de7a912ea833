#pragma once

#include "engine/actions/MoveAction.h"

/// Moves a node to a point's x and leaves its y to others.
class MoveX : public engine::ActionOf<MoveX, engine::MoveTo> {
public:
    static MoveX* create(float duration, engine::Vec2 point) {
        return engine::makePooled<MoveX>(duration, point);
    }
    using ActionOf::ActionOf;

private:
    engine::Vec2 pointAt(engine::Vec2 from, float progress) const override {
        return {MoveTo::pointAt(from, progress).x, from.y};
    }
};
