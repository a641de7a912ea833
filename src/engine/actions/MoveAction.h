#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

/// Base of the actions that carry a node along a path. Whatever else moves the node meanwhile
/// shifts the path with it, so moves that run together add up.
class MoveAction : public Action {
public:
    using Action::Action;
    void update(float progress) override;

protected:
    void begin() override;
    /// The point at `progress` on the path that starts at `from`.
    virtual Vec2 pointAt(Vec2 from, float progress) const = 0;

private:
    Vec2 from_;
    Vec2 drift_;
    Vec2 last_;
};

/// A straight move to a point.
class MoveTo : public ActionOf<MoveTo, MoveAction> {
public:
    MoveTo(float duration, Vec2 destination) : ActionOf(duration), destination_(destination) {}

protected:
    Vec2 pointAt(Vec2 from, float progress) const override;

private:
    Vec2 destination_;
};

}  // namespace engine
