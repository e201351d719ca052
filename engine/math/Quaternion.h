#pragma once
// A rotation as a unit quaternion in the engine's left-handed, Y-up space (+x right, +y up, +z forward).
// A positive angle about an axis turns clockwise when looking along the axis, so Euler(0, 90, 0) turns
// Forward into Right. Euler angles are in degrees and applied in the order Z, then X, then Y (each about
// the fixed world axes), i.e. Euler(x, y, z) == AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z,
// Forward).

#include "engine/math/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float ax, float ay, float az, float aw) : x(ax), y(ay), z(az), w(aw) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    // The rotation with these Euler angles in degrees (order Z, X, Y; any range, > 360 wraps).
    static Quaternion Euler(const Vector3& degrees);
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees) {
        return Euler(Vector3{xDegrees, yDegrees, zDegrees});
    }
    // Euler angles in degrees, each in [0, 360), such that Euler(EulerAngles()) is this rotation.
    // At the poles (x = ±90) the whole turn about the vertical is reported in y and z is 0.
    Vector3 EulerAngles() const;

    // A turn of `degrees` about axis (need not be unit length); a zero axis gives Identity.
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // The rotation whose Forward is `forward` and whose Up lies as close to `up` as possible. A zero
    // forward gives Identity; an up parallel to forward picks another up.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    // The shortest rotation that turns direction `from` into direction `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    // The opposite rotation (the conjugate scaled by the inverse squared norm).
    Quaternion Inverse() const;
    // The unit quaternion in the same direction; a (near-)zero quaternion gives Identity.
    Quaternion Normalized() const;

    constexpr bool ExactlyEquals(const Quaternion& o) const {
        return x == o.x && y == o.y && z == o.z && w == o.w;
    }

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Spherical blend along the shorter arc; t clamped to [0, 1] (Slerp) or not (SlerpUnclamped).
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Component blend along the shorter arc, then normalised; cheaper than Slerp, uneven speed.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegrees (a negative value turns away), never past it.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
};

// Composition: (a * b) applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// The vector rotated by q (q is assumed to be of unit length).
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(axis, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(axis, t);
}

// The same rotation: true when |Dot| is within 1e-6 of 1, so q and -q are equal.
bool operator==(const Quaternion& a, const Quaternion& b);

}  // namespace Engine
