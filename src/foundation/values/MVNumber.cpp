/*
 * Keeps three views of one number in step: a flag, a double and a 64-bit whole. Each setter works
 * out the views and hands them to assign(), and the narrower getters saturate from the stored
 * ones.
 */
#include "foundation/values/MVNumber.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/Text.h"
#include "foundation/util/Saturate.h"

namespace morvek {

void MVNumber::setValue(bool value) { assign(kBool, value, value); }

void MVNumber::setValue(int value) { assign(kInt, value, value); }

void MVNumber::setValue(float value) { assign(kFloat, value, saturate<long long>(value)); }

void MVNumber::setValue(double value) { assign(kDouble, value, saturate<long long>(value)); }

void MVNumber::setValue(long long value) { assign(kInt64, static_cast<double>(value), value); }

void MVNumber::setValue(const engine::String* text) {
    if (!text) return setValue(0);

    const std::string& characters = text->text();
    // An overflow must stay finite, or a save that held it could never be written again.
    const double real = std::clamp(text->doubleValue(), -DBL_MAX, DBL_MAX);
    const bool hasExponent = characters.find_first_of("eE") != std::string::npos;
    // Digits without an exponent are parsed as an integer, because a double has 53 bits of
    // precision and would round a large 64-bit value.
    const long long whole = hasExponent ? saturate<long long>(real) : engine::parseInt64(characters);

    const bool isWord = characters == "true" || characters == "false";
    // Whole numbers outside the int range become kInt64: 3000000000 saturates to 2147483647, which
    // differs from it.
    assign(isWord ? kBool : whole == saturate<int>(whole) ? kInt : kInt64, real, whole);
    // Comes after assign(), which would otherwise overwrite it with real != 0.
    flag_ = text->boolValue();
}

int MVNumber::intValue() const { return saturate<int>(whole_); }

float MVNumber::floatValue() const {
    return static_cast<float>(std::isfinite(real_) ? std::clamp<double>(real_, -FLT_MAX, FLT_MAX) : real_);
}

void MVNumber::assign(ValueType type, double real, long long whole) {
    type_ = type;
    flag_ = real != 0;
    real_ = real;
    whole_ = whole;
}

}  // namespace morvek
