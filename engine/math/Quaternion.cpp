/*
 * Builds, converts, compares and blends rotations held as quaternions. Nothing is stored between
 * calls. Conversions from angles go through AngleAxis, and conversions from directions build a
 * basis or a half-angle quaternion that Normalized then scales to unit length. Blending funnels
 * into SlerpUnclamped, which hands nearly equal rotations to LerpUnclamped. Degenerate input such
 * as a zero axis or direction mostly yields Identity instead of NaN.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace Engine {

namespace {

// Slack on |Dot|, the cosine of half the angle between unit quaternions. Angle and operator==
// share it, so both treat rotations less than about 0.16 degrees apart as the same.
constexpr float kDotEqualTolerance = 1e-6f;

// Angles wrapped into [0, 360); results within rounding of a whole turn become exactly 0 so that
// "unrotated" reads as 0 rather than 359.9999.
float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 below.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    // Snapping the top end also stops the float cast from rounding a value just under 360 up to
    // 360 itself.
    if (wrapped < 1e-4 || wrapped > 360.0 - 1e-4) {
        return 0.0f;
    }
    return static_cast<float>(wrapped);
}

// Rotation matrix columns (right, up, forward) to quaternion.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    // m(row, col): column 0 = r, column 1 = u, column 2 = f.
    const float m00 = r.x, m10 = r.y, m20 = r.z;
    const float m01 = u.x, m11 = u.y, m21 = u.z;
    const float m02 = f.x, m12 = f.y, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace

Quaternion Quaternion::Euler(const Vector3& degrees) {
    return AngleAxis(degrees.y, Vector3::Up()) * AngleAxis(degrees.x, Vector3::Right()) *
           AngleAxis(degrees.z, Vector3::Forward());
}

// Inverts the composition order used by Euler, so a change to that order must be matched in the
// entries read here.
Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    // Rotation matrix entries in double: R = Ry * Rx * Rz, so m12 = -sin(x), m02 / m22 give y, m10 / m11 give
    // z.
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m01 = 2.0 * (qx * qy - qw * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;

    // cosX is never negative, so x stays within -90 to 90 before wrapping. Using atan2 keeps
    // precision near the poles, where asin loses it.
    const double sinX = std::clamp(-m12, -1.0, 1.0);
    const double cosX = std::sqrt(m02 * m02 + m22 * m22);
    const double angleX = std::atan2(sinX, cosX);
    double angleY = 0.0;
    double angleZ = 0.0;
    if (cosX > 1e-6) {
        angleY = std::atan2(m02, m22);
        angleZ = std::atan2(m10, m11);
    } else if (sinX > 0.0) {
        // Looking straight down: only y - z is defined.
        angleY = std::atan2(m01, m00);
    } else {
        // Looking straight up: only y + z is defined.
        angleY = std::atan2(-m01, m00);
    }
    return {WrapDegrees(angleX * toDegrees), WrapDegrees(angleY * toDegrees),
            WrapDegrees(angleZ * toDegrees)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const float length = axis.Magnitude();
    if (length < kVectorEpsilon) {
        return Identity();
    }
    const float half = degrees * MathUtil::Deg2Rad * 0.5f;
    // Dividing by the length here normalises the axis, so (0, 2, 0) and (0, 1, 0) give the same
    // rotation.
    const float s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) {
        return Identity();
    }
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r.SqrMagnitude() == 0.0f) {
        // up is parallel to forward (or zero): any perpendicular will do, prefer one built from world up.
        const Vector3 fallbackUp = std::fabs(f.y) < 0.9f ? Vector3::Up() : Vector3::Forward();
        r = Vector3::Cross(fallbackUp, f).Normalized();
    }
    // Recomputing up from two perpendicular unit vectors makes the basis orthonormal even when the
    // given up is tilted towards forward.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) {
        return Identity();
    }
    const float d = Vector3::Dot(a, b);
    // Near -1 both the cross product and 1 + d vanish, so the general formula below would have no
    // usable axis.
    if (d < -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any perpendicular axis.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        // Here a lies almost along the x axis, so crossing with Right gives no direction.
        if (axis.SqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::Up(), a);
        }
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle); their ratio is the tangent
    // of the half angle, so normalising suffices without trigonometry. Forward to Right gives (0,
    // 1, 0, 1), a 90 degree turn about y.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::Inverse() const {
    const float norm = Dot(*this, *this);
    if (norm <= 0.0f) {
        return Identity();
    }
    return {-x / norm, -y / norm, -z / norm, w / norm};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    // The finite check also catches NaN, which would pass the length comparison.
    if (length < MathUtil::Epsilon * 8.0f || !std::isfinite(length)) {
        return Identity();
    }
    return {x / length, y / length, z / length, w / length};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value; the cap keeps rounding from
    // pushing acos out of its domain.
    const float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return d > 1.0f - kDotEqualTolerance ? 0.0f : std::acos(d) * 2.0f * MathUtil::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, MathUtil::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {
        // Negating b keeps its rotation but puts it on the shorter arc from a.
        end = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Close to 1, sinTheta nears zero and the weights become unstable. This branch also keeps a
    // cosine rounded above 1 away from acos.
    if (cosTheta > 0.9995f) {
        return LerpUnclamped(a, end, t);
    }
    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Quaternion{a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb,
                      a.w * wa + end.w * wb}
        .Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, MathUtil::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    // The cap at 1 prevents overshoot, while the unclamped blend lets a negative step through.
    // With 90 degrees to go and a limit of 30, t is 1/3.
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}

bool operator==(const Quaternion& a, const Quaternion& b) {
    return std::fabs(Quaternion::Dot(a, b)) > 1.0f - kDotEqualTolerance;
}

}  // namespace Engine
