#pragma once

#include <algorithm>
#include <cmath>

// Plane geometry. The y axis points up and angles are in degrees, clockwise.
namespace engine {

inline constexpr float kPi = 3.14159265358979f;

constexpr float radians(float degrees) { return degrees * kPi / 180; }

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at the given shares of the width and the height.
    constexpr Vec2 at(Vec2 share) const { return {width * share.x, height * share.y}; }
    constexpr Vec2 center() const { return at({0.5f, 0.5f}); }
};

struct Rect {
    Vec2 origin;
    Size size;

    static constexpr Rect spanning(Vec2 low, Vec2 high) { return {low, {high.x - low.x, high.y - low.y}}; }

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
               other.minY() <= maxY();
    }
    /// The common part; of no size when there is none.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
        return spanning(low, {std::max(low.x, std::min(maxX(), other.maxX())),
                              std::max(low.y, std::min(maxY(), other.maxY()))});
    }
};

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then rotates, then moves.
    static Transform from(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float cosine = std::cos(radians(degrees));
        const float sine = std::sin(radians(degrees));
        return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
    }

    constexpr Vec2 direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + direction(point); }

    /// The upright box around the image of `rect`.
    constexpr Rect bounds(const Rect& rect) const {
        const Vec2 a = apply(rect.origin), b = apply({rect.maxX(), rect.minY()});
        const Vec2 c = apply({rect.minX(), rect.maxY()}), d = apply({rect.maxX(), rect.maxY()});
        return Rect::spanning({std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y})},
                              {std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})});
    }

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), apply(inner.origin)};
    }

    /// A collapsed map has no inverse; it sends every point far away, so that nothing is hit.
    constexpr Transform inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return {{}, {}, {-1e6f, -1e6f}};
        Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        result.origin = -result.direction(origin);
        return result;
    }
};

/// Anchor points, as shares of a node's size.
namespace anchors {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace anchors

}  // namespace engine
