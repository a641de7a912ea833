#pragma once

#include <functional>

namespace engine {

/// The queue through which other threads hand work to the thread that runs the frame loop.
class MainThread {
public:
    /// Makes the calling thread the main one.
    static void adopt();
    static bool isCurrent();

    /// Runs `work` at the start of the next frame. Any thread may call this.
    static void post(std::function<void()> work);
    /// Runs `work` at once on the main thread and posts it from any other.
    static void run(std::function<void()> work);
    /// Runs what has been posted so far.
    static void drain();
};

}  // namespace engine
