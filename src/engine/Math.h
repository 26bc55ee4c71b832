#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantor {

/// The one way from a float to an integer: it rounds toward zero, saturates, and takes NaN as 0.
constexpr int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return value == value ? static_cast<int>(value) : 0;
}

/// A point, size or velocity. In a scene x grows to the right and y upward.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from * (1 - t) + to * t;
}

constexpr float radians(float degrees) {
    return degrees * (3.14159265358979f / 180);
}

/// `v` turned counter-clockwise.
inline Vec2 rotated(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float cos = std::cos(radians(degrees));
    const float sin = std::sin(radians(degrees));
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 center() const { return (min + max) / 2; }
    constexpr bool isEmpty() const { return !(min.x < max.x && min.y < max.y); }
    constexpr bool contains(Vec2 p) const {
        return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
    }
    constexpr Rect intersected(Rect other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr Rect united(Rect other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Scales, then turns counter-clockwise by degrees, then moves.
struct Transform {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;

    Vec2 apply(Vec2 point) const { return position + rotated(point * scale, rotation); }
    Vec2 unapply(Vec2 point) const {
        return rotated(point - position, -rotation) * Vec2{1 / scale.x, 1 / scale.y};
    }
    /// The upright box around two opposite corners; exact for quarter turns.
    Rect apply(Rect rect) const {
        const Vec2 a = apply(rect.min);
        const Vec2 b = apply(rect.max);
        return Rect{a, a}.united({b, b});
    }
    /// The transform of a child that has `local` within this one.
    Transform operator*(const Transform& local) const {
        return {apply(local.position), scale * local.scale, rotation + local.rotation};
    }
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr Color faded(float alpha) const { return {r, g, b, a * alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

/// Scene units in one cell, which is also a metre of the physics and the longest step drawn smoothly.
inline constexpr float unitsPerCell = 48;
/// Scene units in one world unit, the measure of speeds and of a camera's size.
inline constexpr float unitsPerWorldUnit = 360;

}  // namespace vantor
