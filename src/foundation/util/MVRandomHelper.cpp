/*
 * All draws go through one generator that is seeded once, so a call to seed() before the first
 * draw keeps the clock out and makes the sequence repeatable.
 */
#include "foundation/util/MVRandomHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "foundation/util/Saturate.h"

namespace morvek {
namespace {

bool isSeeded = false;

int draw() {
    MVRandomHelper::initialize();
    return std::rand();
}

}  // namespace

void MVRandomHelper::initialize() {
    if (!isSeeded) seed(static_cast<unsigned>(saturate<long long>(engine::Clock::current().now())));
}

void MVRandomHelper::seed(unsigned value) {
    std::srand(value);
    isSeeded = true;
}

// With a RAND_MAX of 2^31 - 1 the quotient stays below 1 as a double, but the cast can round it up
// to 1.
float MVRandomHelper::random0_1() { return static_cast<float>(draw() / 0x1p31); }

int MVRandomHelper::randomIntBetween(int a, int b) {
    initialize();
    const long long low = std::min(a, b);
    // Equal bounds would mean a remainder by zero. Bounds 3 and 7 give 3 + draw() % 4, so 3 to 6;
    // the long long keeps a wide span from overflowing.
    return a == b ? a : static_cast<int>(low + draw() % (std::max(a, b) - low));
}

int MVRandomHelper::randomIntRange(int center, int spread) {
    // Both ends stop at the limits of int instead of wrapping.
    return randomIntBetween(saturate<int>(static_cast<long long>(center) - spread),
                            saturatingAdd(center, spread));
}

float MVRandomHelper::randomFloatBetween(float a, float b) {
    initialize();
    return a == b ? a : std::fma(random0_1(), std::abs(b - a), std::min(a, b));
}

}  // namespace morvek
