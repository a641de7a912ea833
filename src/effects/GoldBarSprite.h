#pragma once

#include "engine/scene/Node.h"

/// The spinning gold of a shower: each piece appears near a point, dips and then flies to a counter.
class GoldBarSprite {
public:
    /// Launches one piece; points are in the parent's space. Returns the seconds until it has arrived,
    /// or 0 when there is none.
    static float showGoldFlyAction(float delay, engine::Node* parent, engine::Vec2 from, engine::Vec2 to,
                                   int z);
};
