#pragma once

#include <cstddef>

namespace engine {

class Action;

/// Advances every running action, in the order they were started. One started during a frame takes
/// its first step in the next. Actions wait while their node is paused or off the stage.
class Scheduler {
public:
    static void add(Action* action);
    static void advance(float seconds);
};

}  // namespace engine
