/*
 * Each update compares the node's position with the one it last set, and adds the difference to a
 * drift laid over the path.
 */
#include "engine/actions/MoveAction.h"

#include "engine/scene/Node.h"

namespace engine {

void MoveAction::begin() {
    from_ = last_ = target()->position();
    drift_ = {};
}

void MoveAction::update(float progress) {
    drift_ += target()->position() - last_;
    last_ = pointAt(from_, progress) + drift_;
    target()->setPosition(last_);
}

Vec2 MoveTo::pointAt(Vec2 from, float progress) const {
    return {std::lerp(from.x, destination_.x, progress), std::lerp(from.y, destination_.y, progress)};
}

}  // namespace engine
