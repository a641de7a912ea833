#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr int kOpaque = 255;

/// A colour with opacity, each from 0 to 1, by which a picture is multiplied.
struct Tint {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Tint from(Color color, int opacity = kOpaque) {
        return {color.r / 255.f, color.g / 255.f, color.b / 255.f, opacity / 255.f};
    }
    constexpr Tint operator*(Tint other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
};

}  // namespace engine
