#pragma once
// A 3D vector of floats in the engine's left-handed, Y-up space: +x right, +y up, +z forward (into the
// screen). Value type; operator== compares within the engine's vector tolerance (kVectorEpsilon).

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float ax, float ay, float az = 0) : x(ax), y(ay), z(az) {}
    // A 2D vector lifted into 3D (z = 0 unless given).
    explicit constexpr Vector3(const Vector2& v, float az = 0) : x(v.x), y(v.y), z(az) {}

    // The x and y components (z dropped).
    constexpr Vector2 ToVector2() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The unit vector in the same direction; a vector shorter than kVectorEpsilon gives zero.
    Vector3 Normalized() const;

    constexpr bool ExactlyEquals(const Vector3& other) const {
        return x == other.x && y == other.y && z == other.z;
    }

    constexpr Vector3& operator+=(const Vector3& v) {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& v) {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Cross(Up, Forward) == Right in this left-handed space (the usual component formula).
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    // Blends a towards b with t clamped to [0, 1] (Lerp) or not (LerpUnclamped).
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, MathUtil::Clamp01(t));
    }
    // Moves current towards target by at most maxDistance, never past it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
    // The unsigned angle between the two directions in degrees, [0, 180]; 0 when either is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle signed by the turn's direction about axis (positive = clockwise looking along the axis).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // The vector shortened to at most maxLength.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // The part of v along onNormal (zero when onNormal is zero).
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    // The part of v across the plane with the given normal.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // direction mirrored off the plane with the given unit normal.
    static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vector3 operator+(const Vector3& v) {
    return v;
}
constexpr Vector3 operator*(const Vector3& v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3 operator*(float s, const Vector3& v) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3 operator/(const Vector3& v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}
// Equal within the engine's vector tolerance (see kVectorEpsilon); use ExactlyEquals for bitwise-exact.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    return (a - b).SqrMagnitude() < kVectorEpsilon * kVectorEpsilon;
}

inline Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    return length > kVectorEpsilon ? *this / length : Zero();
}

inline float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).Magnitude();
}

inline Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistance >= 0.0f && sqrDistance <= maxDistance * maxDistance)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistance;
}

inline float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    return std::acos(MathUtil::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * MathUtil::Rad2Deg;
}

inline float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float sign = Dot(axis, Cross(from, to)) >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

inline Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqrLength = v.SqrMagnitude();
    if (sqrLength <= maxLength * maxLength) {
        return v;
    }
    return v / std::sqrt(sqrLength) * maxLength;
}

inline Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = onNormal.SqrMagnitude();
    if (sqrLength < MathUtil::Epsilon * 8.0f) {
        return Zero();
    }
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

inline Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}

constexpr Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
}

}  // namespace Engine
