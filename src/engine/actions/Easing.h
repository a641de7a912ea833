#pragma once

#include <functional>

/// Easing curves: each maps linear progress from 0 to 1 onto eased progress.
namespace engine::easing {

using Curve = std::function<float(float)>;

float linear(float t);

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);

float backIn(float t);
float backOut(float t);
float backInOut(float t);

float bounceOut(float t);

/// Powers of the progress: `rate` is the exponent.
Curve in(float rate);
Curve out(float rate);
Curve inOut(float rate);

Curve elasticOut(float period = 0.3f);

}  // namespace engine::easing
