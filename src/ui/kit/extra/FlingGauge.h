#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Geometry.h"

namespace morvek {

/// Measures how fast a drag is when the finger lifts: its last move over the time since that move
/// began. A finger that rests before it lifts therefore flings nothing.
class FlingGauge {
public:
    void touchDown() {
        previousMoveTime = lastMoveTime = engine::Clock::current().now();
        lastDelta = {};
    }

    void moved(engine::Vec2 delta) {
        previousMoveTime = lastMoveTime;
        lastMoveTime = engine::Clock::current().now();
        lastDelta = delta;
    }

    /// In points a second. A shorter time counts as `shortestTime`, and no time at all as no speed.
    engine::Vec2 velocity(double shortestTime = 0) const {
        const double seconds = std::max(engine::Clock::current().now() - previousMoveTime, shortestTime);
        return seconds > 0 ? lastDelta / static_cast<float>(seconds) : engine::Vec2{};
    }

private:
    double previousMoveTime = 0;
    double lastMoveTime = 0;
    engine::Vec2 lastDelta;
};

}  // namespace morvek
