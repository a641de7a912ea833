/*
 * Computes eased progress, either directly from plain functions or through closures that hold a
 * rate or period. The in-out curves with a steep or overshooting half are built by mirroring that
 * half, and backOut is backIn turned round. Some curves leave the range 0 to 1 or miss its ends
 * slightly, so callers must allow for both.
 */
#include "engine/actions/Easing.h"

#include "engine/core/Geometry.h"

namespace engine::easing {
namespace {

constexpr float kOvershoot = 1.70158f;

// Dips below 0 before rising to 1: with an overshoot of 1.70158, t = 0.5 gives about -0.088.
float pullBack(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

/// `in` for the first half and its mirror image for the second.
template <class In>
float mirrored(float t, In in) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float linear(float t) { return t; }

float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }

float sineOut(float t) { return std::sin(t * kPi / 2); }

float sineInOut(float t) { return (1 - std::cos(t * kPi)) / 2; }

float exponentialIn(float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)) - 0.001f; }

float exponentialOut(float t) { return t == 1 ? 1 : 1 - std::exp2(-10 * t); }

float exponentialInOut(float t) {
    return mirrored(t, [](float half) { return std::exp2(10 * (half - 1)); });
}

float backIn(float t) { return pullBack(t, kOvershoot); }

float backOut(float t) { return 1 - backIn(1 - t); }

float backInOut(float t) {
    return mirrored(t, [](float half) { return pullBack(half, kOvershoot * 1.525f); });
}

float bounceOut(float t) {
    // Four parabolas of one curvature: the fall and three ever lower hops.
    const float x = t * 2.75f;
    // Neighbouring hops meet at 1: at x = 2 both 0.25 + 0.75 and 0.0625 + 0.9375 give it.
    const auto hop = [x](float apex, float level) { return (x - apex) * (x - apex) + level; };
    if (x < 1) return hop(0, 0);
    if (x < 2) return hop(1.5f, 0.75f);
    return x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

Curve in(float rate) {
    // A negative base with a fractional exponent would give NaN, hence the clamp.
    return [rate](float t) { return std::pow(std::max(t, 0.f), rate); };
}

Curve out(float rate) { return in(1 / rate); }

Curve inOut(float rate) {
    return [half = in(rate)](float t) { return mirrored(t, half); };
}

Curve elasticOut(float period) {
    return [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / period); };
}

}  // namespace engine::easing
