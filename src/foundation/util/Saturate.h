#pragma once

#include <limits>

namespace morvek {

/// Converts to an integer type, towards zero, stopping at the type's limits. NaN gives 0.
template <class Integer, class Number>
constexpr Integer saturate(Number value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<Number>(Limits::max())) return Limits::max();
    if (value <= static_cast<Number>(Limits::min())) return Limits::min();
    return value == value ? static_cast<Integer>(value) : 0;  // NOLINT(misc-redundant-expression)
}

/// For sums of gold, score and counts, which must never wrap around.
constexpr int saturatingAdd(int a, int b) { return saturate<int>(static_cast<long long>(a) + b); }

}  // namespace morvek
