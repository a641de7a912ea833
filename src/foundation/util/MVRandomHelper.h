#pragma once

namespace morvek {

/// The game's random numbers, from the C library's generator, seeded from the clock on first use.
class MVRandomHelper {
public:
    static void initialize();
    /// Takes the place of the clock's seed, for runs that must repeat.
    static void seed(unsigned value);

    /// From 0 to 1, both included.
    static float random0_1();
    static bool randomBool() { return random0_1() >= 0.5f; }
    static float randomPercent() { return random0_1() * 100; }

    /// The bounds may come in either order; the upper one is never drawn unless they are equal.
    static int randomIntBetween(int a, int b);
    static int randomIntRange(int center, int spread);
    static int randomInt(int bound) { return randomIntBetween(0, bound); }

    static float randomFloatBetween(float a, float b);
    static float randomFloatRange(float center, float spread) {
        return randomFloatBetween(center - spread, center + spread);
    }
    static float randomFloat(float bound) { return randomFloatBetween(0, bound); }
};

}  // namespace morvek
