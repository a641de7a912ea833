#pragma once

#include <map>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class Director;

/// Hands the host's touches and back key to the nodes that listen, topmost first. Points are in
/// pixels from the frame's top left. Nothing arrives while the scene is changing.
class Input {
public:
    explicit Input(Director& director) : director_(director) {}

    void touchBegan(int id, Vec2 pixel);
    void touchMoved(int id, Vec2 pixel);
    void touchEnded(int id, Vec2 pixel);
    void cancelTouches();

    void backKey(KeyPhase phase);

private:
    struct Finger {
        Touch touch;
        std::vector<RefPtr<Node>> claimants;
    };

    /// A snapshot, so that callbacks are free to change the tree.
    std::vector<RefPtr<Node>> listeners(bool (Node::*listens)() const) const;
    void moveTo(Touch& touch, Vec2 pixel) const;
    static void deliver(const Finger& finger, void (Node::*handler)(const Touch&));

    Director& director_;
    std::map<int, Finger> fingers_;
};

}  // namespace engine
