/*
 * Hands out the system's wall clock until another clock is installed.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace engine {
namespace {

class SystemClock : public Clock {
    double now() const override {
        timespec time{};
        clock_gettime(CLOCK_REALTIME, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }
};

Clock* installed = nullptr;

}  // namespace

Clock& Clock::current() {
    static SystemClock system;
    // The installed clock is not owned here, so it must stay alive until another or null replaces
    // it.
    return installed ? *installed : system;
}

void Clock::install(Clock* clock) { installed = clock; }

}  // namespace engine
