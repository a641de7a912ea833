#pragma once

#include "engine/scene/Node.h"

// How a reward travels to its counter: it swells out of nothing, rises to the counter's height, glides
// in and vanishes. Points are in the parent's space.

struct PrizeFlight {
    float delay = 0;
    float appearTime = 0.3f;
    float appearScale = 0.5f;
    /// Between appearing and setting off.
    float pause = 0;
    float flightTime = 0.8f;
    float landingScale = 1;
    /// Whether it lands with the coin sound.
    bool chimes = false;
};

/// Adds `prize` to `parent` and sends it on its way.
void flyPrize(engine::Node* parent, engine::Node* prize, engine::Vec2 from, engine::Vec2 to, int z,
              const PrizeFlight& flight);

struct CoinStream {
    int coins;
    /// From one coin to the next.
    float interval;
    float flightTime;
};

/// Chiming coins from the common sheet, one behind the other.
void flyCoins(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int z, const CoinStream& stream);
