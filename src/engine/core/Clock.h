#pragma once

namespace engine {

/// The seam to the time of day. Everything that needs the date asks here.
class Clock {
public:
    static Clock& current();
    /// Null restores the system clock.
    static void install(Clock* clock);

    virtual ~Clock() = default;
    /// Seconds since 1970, with their fraction.
    virtual double now() const = 0;
};

}  // namespace engine
