// Vectors and colours shared by every platform service: world units, RGBA floats 0..1.
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

struct Vec2 {
    float x = 0, y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
    // Euclidean length.
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr bool operator==(Vec3, Vec3) = default;
    // Component-wise product (scales).
    constexpr Vec3 Scaled(Vec3 s) const { return {x * s.x, y * s.y, z * s.z}; }
    constexpr Vec2 XY() const { return {x, y}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    friend constexpr bool operator==(Color, Color) = default;
    // Component-wise product (a tint applied to a colour).
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // This colour with its alpha multiplied by `alpha`.
    constexpr Color Faded(float alpha) const { return {r, g, b, a * alpha}; }
    // From 8-bit components.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
};

// `value` kept within 0..1, NaN as 0 (volumes, slider positions).
inline float Clamp01(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

// The colour a fraction `t` of the way from `a` to `b`, component by component.
inline constexpr Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Rotates `v` about the z axis by `degrees` (counter-clockwise).
inline Vec2 RotateZ(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace platform
