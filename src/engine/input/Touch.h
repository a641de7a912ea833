#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// One finger, in world coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

enum class KeyPhase { Down, Up };

}  // namespace engine
