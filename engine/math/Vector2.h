#pragma once
// A 2D vector of floats. Value type; operator== compares within the engine's vector tolerance.

#include <cmath>

#include "engine/math/MathUtil.h"

namespace Engine {

// Two vectors closer than this are equal for operator== (compared as squared distance < kVectorEpsilon²).
inline constexpr float kVectorEpsilon = 1e-5f;

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float ax, float ay) : x(ax), y(ay) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The unit vector in the same direction; a vector shorter than kVectorEpsilon gives zero.
    Vector2 Normalized() const;

    constexpr bool ExactlyEquals(const Vector2& other) const { return x == other.x && y == other.y; }

    constexpr Vector2& operator+=(const Vector2& v) {
        x += v.x;
        y += v.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& v) {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(const Vector2& a, const Vector2& b);
    // Blends a towards b with t clamped to [0, 1] (Lerp) or not (LerpUnclamped).
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, MathUtil::Clamp01(t));
    }
    // Moves current towards target by at most maxDistance, never past it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance);
    // The unsigned angle between the two directions in degrees, [0, 180]; 0 when either is zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle with the sign of the turn from `from` to `to` (positive = counter-clockwise).
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator+(const Vector2& v) {
    return v;
}
constexpr Vector2 operator*(const Vector2& v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, const Vector2& v) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator/(const Vector2& v, float s) {
    return {v.x / s, v.y / s};
}
// Equal within the engine's vector tolerance (see kVectorEpsilon); use ExactlyEquals for bitwise-exact.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    return (a - b).SqrMagnitude() < kVectorEpsilon * kVectorEpsilon;
}

inline Vector2 Vector2::Normalized() const {
    const float length = Magnitude();
    return length > kVectorEpsilon ? *this / length : Zero();
}

inline float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).Magnitude();
}

inline Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistance) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistance >= 0.0f && sqrDistance <= maxDistance * maxDistance)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistance;
}

inline float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    return std::acos(MathUtil::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * MathUtil::Rad2Deg;
}

inline float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    const float sign = from.x * to.y - from.y * to.x >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

}  // namespace Engine
