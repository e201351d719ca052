#pragma once
// A 4x4 float matrix stored column-major (m[col * 4 + row]), acting on column vectors: M * v, so in
// (A * B) * v, B applies first. The projection builders use the usual clip convention: view space looks
// along -z, and the visible volume maps to [-1, 1] on every axis after the perspective divide.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

struct Matrix4x4 {
    float m[16] = {};  // the zero matrix by default; use Identity() for "no transform"

    // Element at (row, col), both 0..3.
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }

    // Translation, then rotation, then scale as one matrix: TRS(p, q, s) * v == p + q * Scale(s, v).
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static constexpr Matrix4x4 Translate(const Vector3& offset) {
        Matrix4x4 r = Identity();
        r.m[12] = offset.x;
        r.m[13] = offset.y;
        r.m[14] = offset.z;
        return r;
    }
    static constexpr Matrix4x4 Scale(const Vector3& scale) {
        Matrix4x4 r;
        r.m[0] = scale.x;
        r.m[5] = scale.y;
        r.m[10] = scale.z;
        r.m[15] = 1.0f;
        return r;
    }
    static Matrix4x4 Rotate(const Quaternion& rotation);

    // Orthographic projection of the view-space box [left, right] x [bottom, top] x [-near, -far].
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Symmetric perspective projection; fovDegrees is the vertical field of view, aspect = width / height.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    // Off-centre perspective projection; the edges are given on the near plane.
    static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);
    // The view matrix of a camera placed at position with rotation (the camera looks along its Forward):
    // the inverse of its placement with z flipped, so that the projections above see it looking along -z.
    static Matrix4x4 WorldToCamera(const Vector3& position, const Quaternion& rotation);

    // The inverse; a singular matrix (determinant 0 or not finite) gives the zero matrix.
    Matrix4x4 Inverse() const;
    constexpr Matrix4x4 Transpose() const {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                r(col, row) = (*this)(row, col);
            }
        }
        return r;
    }
    float Determinant() const;

    constexpr Vector4 GetColumn(int col) const {
        return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
    }
    constexpr Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    constexpr void SetColumn(int col, const Vector4& v) {
        m[col * 4] = v.x;
        m[col * 4 + 1] = v.y;
        m[col * 4 + 2] = v.z;
        m[col * 4 + 3] = v.w;
    }
    constexpr void SetRow(int row, const Vector4& v) {
        m[row] = v.x;
        m[4 + row] = v.y;
        m[8 + row] = v.z;
        m[12 + row] = v.w;
    }
    // The translation part (column 3).
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // A point transformed with the full matrix including the divide by w (for projections).
    // A w of 0 (a point on the eye plane) skips the divide.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // A point transformed by an affine matrix (the bottom row is ignored; no divide).
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // A direction transformed without translation.
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    constexpr bool ExactlyEquals(const Matrix4x4& o) const {
        for (int i = 0; i < 16; ++i) {
            if (m[i] != o.m[i]) {
                return false;
            }
        }
        return true;
    }
};

constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            r(row, col) =
                a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
        }
    }
    return r;
}

constexpr Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

}  // namespace Engine
