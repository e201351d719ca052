/*
 * Builds transform and projection matrices, applies them to points and inverts them. Elements are
 * addressed as (row, column) and points are column vectors, so translation sits in column 3 and
 * the right-hand matrix of a product acts first. TRS extends Rotate, Perspective feeds Frustum,
 * and WorldToCamera inverts a TRS; Inverse and Determinant share Adjugate. Both projections expect
 * visible points at negative z and map the near plane to -1 and the far plane to 1.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace Engine {

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    // The formulas below give a pure rotation only for a unit quaternion.
    const Quaternion q = rotation.Normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r = Identity();
    // For 90 degrees about z, zz and wz are both 0.5, so r(0, 0) = 0, r(0, 1) = -1 and r(1, 0) =
    // 1: the x axis turns onto the y axis.
    r(0, 0) = 1.0f - 2.0f * (yy + zz);
    r(0, 1) = 2.0f * (xy - wz);
    r(0, 2) = 2.0f * (xz + wy);
    r(1, 0) = 2.0f * (xy + wz);
    r(1, 1) = 1.0f - 2.0f * (xx + zz);
    r(1, 2) = 2.0f * (yz - wx);
    r(2, 0) = 2.0f * (xz - wy);
    r(2, 1) = 2.0f * (yz + wx);
    r(2, 2) = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 r = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        // Scaling the columns equals rotation times scale, so a point is scaled along its own axes
        // before it is rotated. The position is written afterwards and stays unscaled.
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = Identity();
    // Each pair of bounds must differ, or the divisions break down. With left 0 and right 800 the
    // factor is 0.0025 and the offset -1, so x = 0 lands on -1 and x = 800 on 1.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar) {
    // Needs the default matrix to be all zeros: r(3, 3) is not set below and must be 0 for w to be
    // exactly -z.
    Matrix4x4 r;
    r(0, 0) = 2.0f * zNear / (right - left);
    r(1, 1) = 2.0f * zNear / (top - bottom);
    r(0, 2) = (right + left) / (right - left);
    r(1, 2) = (top + bottom) / (top - bottom);
    // With zNear 1 and zFar 3 this is -2 and the next entry -3. A point at z = -1 gives -1 over w
    // = 1, and one at z = -3 gives 3 over w = 3, so depth runs from -1 to 1.
    r(2, 2) = -(zFar + zNear) / (zFar - zNear);
    r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    // Copies -z into w, so the later divide by w shrinks distant points.
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    // The angle spans the full height of the view, hence the half: 90 degrees at zNear 1 gives top
    // = 1. The aspect then widens only the horizontal side.
    const float top = zNear * std::tan(fovDegrees * MathUtil::Deg2Rad * 0.5f);
    const float right = top * aspect;
    return Frustum(-right, right, -top, top, zNear, zFar);
}

Matrix4x4 Matrix4x4::WorldToCamera(const Vector3& position, const Quaternion& rotation) {
    // The inverse takes world points into the camera's own axes, then z is negated to suit the
    // projections above. For an unrotated camera at the origin, (0, 0, 5) becomes (0, 0, -5).
    return Scale({1, 1, -1}) * TRS(position, rotation, Vector3::One()).Inverse();
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    const Vector4 r = *this * Vector4{point, 1.0f};
    // With w = 0 there is nothing to divide by, so x, y and z are returned as they are.
    if (r.w == 0.0f) {
        return r.ToVector3();
    }
    return r.ToVector3() / r.w;
}

namespace {

// The cofactor expansion of a column-major 4x4 matrix, done in double so near-singular transforms keep
// their precision. Returns the adjugate in `adj` and the determinant.
double Adjugate(const float* a, double* adj) {
    // Element (row, column) is a[row + 4 * column]. Each entry is a signed 3x3 minor with row and
    // column swapped: adj[4], at (0, 1), leaves out row 1 and column 0. The cast on the first
    // factor makes the whole product double, as multiplication runs left to right.
    adj[0] = double(a[5]) * a[10] * a[15] - double(a[5]) * a[11] * a[14] - double(a[9]) * a[6] * a[15] +
             double(a[9]) * a[7] * a[14] + double(a[13]) * a[6] * a[11] - double(a[13]) * a[7] * a[10];
    adj[4] = -double(a[4]) * a[10] * a[15] + double(a[4]) * a[11] * a[14] + double(a[8]) * a[6] * a[15] -
             double(a[8]) * a[7] * a[14] - double(a[12]) * a[6] * a[11] + double(a[12]) * a[7] * a[10];
    adj[8] = double(a[4]) * a[9] * a[15] - double(a[4]) * a[11] * a[13] - double(a[8]) * a[5] * a[15] +
             double(a[8]) * a[7] * a[13] + double(a[12]) * a[5] * a[11] - double(a[12]) * a[7] * a[9];
    adj[12] = -double(a[4]) * a[9] * a[14] + double(a[4]) * a[10] * a[13] + double(a[8]) * a[5] * a[14] -
              double(a[8]) * a[6] * a[13] - double(a[12]) * a[5] * a[10] + double(a[12]) * a[6] * a[9];
    adj[1] = -double(a[1]) * a[10] * a[15] + double(a[1]) * a[11] * a[14] + double(a[9]) * a[2] * a[15] -
             double(a[9]) * a[3] * a[14] - double(a[13]) * a[2] * a[11] + double(a[13]) * a[3] * a[10];
    adj[5] = double(a[0]) * a[10] * a[15] - double(a[0]) * a[11] * a[14] - double(a[8]) * a[2] * a[15] +
             double(a[8]) * a[3] * a[14] + double(a[12]) * a[2] * a[11] - double(a[12]) * a[3] * a[10];
    adj[9] = -double(a[0]) * a[9] * a[15] + double(a[0]) * a[11] * a[13] + double(a[8]) * a[1] * a[15] -
             double(a[8]) * a[3] * a[13] - double(a[12]) * a[1] * a[11] + double(a[12]) * a[3] * a[9];
    adj[13] = double(a[0]) * a[9] * a[14] - double(a[0]) * a[10] * a[13] - double(a[8]) * a[1] * a[14] +
              double(a[8]) * a[2] * a[13] + double(a[12]) * a[1] * a[10] - double(a[12]) * a[2] * a[9];
    adj[2] = double(a[1]) * a[6] * a[15] - double(a[1]) * a[7] * a[14] - double(a[5]) * a[2] * a[15] +
             double(a[5]) * a[3] * a[14] + double(a[13]) * a[2] * a[7] - double(a[13]) * a[3] * a[6];
    adj[6] = -double(a[0]) * a[6] * a[15] + double(a[0]) * a[7] * a[14] + double(a[4]) * a[2] * a[15] -
             double(a[4]) * a[3] * a[14] - double(a[12]) * a[2] * a[7] + double(a[12]) * a[3] * a[6];
    adj[10] = double(a[0]) * a[5] * a[15] - double(a[0]) * a[7] * a[13] - double(a[4]) * a[1] * a[15] +
              double(a[4]) * a[3] * a[13] + double(a[12]) * a[1] * a[7] - double(a[12]) * a[3] * a[5];
    adj[14] = -double(a[0]) * a[5] * a[14] + double(a[0]) * a[6] * a[13] + double(a[4]) * a[1] * a[14] -
              double(a[4]) * a[2] * a[13] - double(a[12]) * a[1] * a[6] + double(a[12]) * a[2] * a[5];
    adj[3] = -double(a[1]) * a[6] * a[11] + double(a[1]) * a[7] * a[10] + double(a[5]) * a[2] * a[11] -
             double(a[5]) * a[3] * a[10] - double(a[9]) * a[2] * a[7] + double(a[9]) * a[3] * a[6];
    adj[7] = double(a[0]) * a[6] * a[11] - double(a[0]) * a[7] * a[10] - double(a[4]) * a[2] * a[11] +
             double(a[4]) * a[3] * a[10] + double(a[8]) * a[2] * a[7] - double(a[8]) * a[3] * a[6];
    adj[11] = -double(a[0]) * a[5] * a[11] + double(a[0]) * a[7] * a[9] + double(a[4]) * a[1] * a[11] -
              double(a[4]) * a[3] * a[9] - double(a[8]) * a[1] * a[7] + double(a[8]) * a[3] * a[5];
    adj[15] = double(a[0]) * a[5] * a[10] - double(a[0]) * a[6] * a[9] - double(a[4]) * a[1] * a[10] +
              double(a[4]) * a[2] * a[9] + double(a[8]) * a[1] * a[6] - double(a[8]) * a[2] * a[5];
    // Expands along the first column, whose cofactors are already in adj[0], adj[4], adj[8] and
    // adj[12].
    return double(a[0]) * adj[0] + double(a[1]) * adj[4] + double(a[2]) * adj[8] + double(a[3]) * adj[12];
}

}  // namespace

float Matrix4x4::Determinant() const {
    double adj[16];
    return static_cast<float>(Adjugate(m, adj));
}

Matrix4x4 Matrix4x4::Inverse() const {
    double adj[16];
    const double det = Adjugate(m, adj);
    // A singular matrix, or one whose determinant is infinite or NaN, yields the zero matrix
    // rather than an error, so callers that care must check for it.
    if (det == 0.0 || !std::isfinite(det)) {
        return Zero();
    }
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) {
        // Divides in double and narrows last. A uniform scale of 2 has determinant 8 and adj[0] =
        // 4, giving 0.5.
        r.m[i] = static_cast<float>(adj[i] / det);
    }
    return r;
}

}  // namespace Engine
