#pragma once
// A 4D vector of floats (homogeneous points, shader parameters). Value type; operator== compares within
// the engine's vector tolerance (kVectorEpsilon).

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float ax, float ay, float az, float aw = 0) : x(ax), y(ay), z(az), w(aw) {}
    // A 3D vector extended with w (0 for a direction, 1 for a point).
    explicit constexpr Vector4(const Vector3& v, float aw = 0) : x(v.x), y(v.y), z(v.z), w(aw) {}

    // The x, y and z components (w dropped, no perspective divide).
    constexpr Vector3 ToVector3() const { return {x, y, z}; }

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The unit vector in the same direction; a vector shorter than kVectorEpsilon gives zero.
    Vector4 Normalized() const;

    constexpr bool ExactlyEquals(const Vector4& o) const {
        return x == o.x && y == o.y && z == o.z && w == o.w;
    }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static float Distance(const Vector4& a, const Vector4& b);
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, MathUtil::Clamp01(t));
    }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vector4 operator+(const Vector4& v) {
    return v;
}
constexpr Vector4 operator*(const Vector4& v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, const Vector4& v) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator/(const Vector4& v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    return (a - b).SqrMagnitude() < kVectorEpsilon * kVectorEpsilon;
}

inline Vector4 Vector4::Normalized() const {
    const float length = Magnitude();
    return length > kVectorEpsilon ? *this / length : Zero();
}

inline float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).Magnitude();
}

}  // namespace Engine
