/*
 * Checks Matrix4x4 storage, composition, inversion and projection by sending known points through
 * the matrices and comparing where they land. Points are column vectors, so in a product the
 * rightmost matrix acts first. Camera space looks down negative z, and the projections map their
 * volume to a cube from -1 to 1 on each axis.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "tests/engine/math/MathPrinters.h"

using namespace Engine;

namespace {

// Compares all 16 elements with an absolute tolerance, so it suits products whose entries should
// be close to 0 or 1.
bool NearIdentity(const Matrix4x4& m, float tolerance = 1e-5f) {
    const Matrix4x4 identity = Matrix4x4::Identity();
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(m.m[i] - identity.m[i]) > tolerance) {
            return false;
        }
    }
    return true;
}

}  // namespace

TEST(Matrix4x4, ElementAccessIsRowColumnOverColumnMajorStorage) {
    Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t(2, 3), 3.0f);
    // Element (row, column) lives at m[row + 4 * column]: (0, 3) is m[12] and (3, 0) is m[3].
    EXPECT_EQ(t.m[12], 1.0f);
    t(3, 0) = 9.0f;
    EXPECT_EQ(t.m[3], 9.0f);
    EXPECT_EQ(t.Transpose()(0, 3), 9.0f);
    EXPECT_TRUE(t.GetRow(0).ExactlyEquals({1, 0, 0, 1}));
    EXPECT_TRUE(t.GetColumn(3).ExactlyEquals({1, 2, 3, 1}));
}

TEST(Matrix4x4, TrsAppliesScaleThenRotationThenTranslation) {
    const Vector3 position{1, 2, 3};
    const Quaternion rotation = Quaternion::Euler(0, 90, 0);
    const Vector3 scale{2, 3, 4};
    const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 p{1, 1, 1};
    // Scaling gives (2, 3, 4), the quarter turn about y makes it (4, 3, -2), and the translation
    // moves it to (5, 5, 1).
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), position + rotation * Vector3::Scale(scale, p)));
    EXPECT_TRUE(Near(trs.MultiplyPoint(p), trs.MultiplyPoint3x4(p)));
    // A direction takes scale and rotation but no translation, so this stops at (4, 3, -2).
    EXPECT_TRUE(Near(trs.MultiplyVector(p), rotation * Vector3::Scale(scale, p)));
    const Matrix4x4 composed =
        Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale);
    EXPECT_TRUE(Near(composed.MultiplyPoint3x4(p), trs.MultiplyPoint3x4(p)));
}

TEST(Matrix4x4, InverseOfTrsRoundTripsAndSingularGivesZero) {
    const Matrix4x4 trs = Matrix4x4::TRS({-4, 7.5f, 0.25f}, Quaternion::Euler(30, 200, -15), {0.5f, 2, 3});
    const Matrix4x4 inverse = trs.Inverse();
    EXPECT_TRUE(NearIdentity(trs * inverse));
    EXPECT_TRUE(NearIdentity(inverse * trs));
    const Vector3 p{3, -2, 8};
    EXPECT_TRUE(Near(inverse.MultiplyPoint3x4(trs.MultiplyPoint3x4(p)), p));
    // Rotation and translation leave volume unchanged, so the determinant is the product of the
    // scales, 3.
    EXPECT_NEAR(trs.Determinant(), 0.5f * 2 * 3, 1e-4f);

    // A zero scale on y flattens space and cannot be undone; the inverse is then exactly the zero
    // matrix.
    const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_TRUE(flat.Inverse().ExactlyEquals(Matrix4x4::Zero()));
}

TEST(Matrix4x4, OrthoMapsTheBoxCornersToTheClipCube) {
    const Matrix4x4 ortho = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 100);
    // The near distance 0.1 is the point z = -0.1 and maps to -1; the far distance 100 maps to +1.
    EXPECT_TRUE(Near(ortho.MultiplyPoint({-2, -1, -0.1f}), {-1, -1, -1}));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({2, 1, -100}), {1, 1, 1}));
    const Matrix4x4 offCentre = Matrix4x4::Ortho(0, 640, 0, 480, -1, 1);
    EXPECT_TRUE(Near(offCentre.MultiplyPoint({320, 240, 0}), {0, 0, 0}));
    EXPECT_TRUE(Near(offCentre.MultiplyPoint({640, 0, 0}), {1, -1, 0}));
}

TEST(Matrix4x4, PerspectiveAndFrustumMapTheFrustumCornersToTheClipCube) {
    // 90 degrees vertical at aspect 2: the near plane at 1 spans x in [-2, 2] and y in [-1, 1].
    const Matrix4x4 perspective = Matrix4x4::Perspective(90, 2, 1, 10);
    EXPECT_TRUE(Near(perspective.MultiplyPoint({-2, -1, -1}), {-1, -1, -1}));
    // At depth 10 the visible half sizes are ten times those at the near plane, 20 and 10.
    EXPECT_TRUE(Near(perspective.MultiplyPoint({20, 10, -10}), {1, 1, 1}));

    // An off-centre frustum: its near window runs from 0 to 2 in x and 0 to 1 in y, so the view
    // axis passes through a corner.
    const Matrix4x4 frustum = Matrix4x4::Frustum(0, 2, 0, 1, 1, 10);
    EXPECT_TRUE(Near(frustum.MultiplyPoint({0, 0, -1}), {-1, -1, -1}));
    EXPECT_TRUE(Near(frustum.MultiplyPoint({2, 1, -1}), {1, 1, -1}));
    EXPECT_TRUE(Near(frustum.MultiplyPoint({20, 10, -10}), {1, 1, 1}));
}

TEST(Matrix4x4, WorldToCameraPutsWhatTheCameraFacesOnNegativeZ) {
    // A camera at z = -10 facing +z, turned to face +x; a point 5 units ahead of it.
    const Vector3 cameraPosition{0, 0, -10};
    const Quaternion facingRight = Quaternion::Euler(0, 90, 0);
    const Matrix4x4 view = Matrix4x4::WorldToCamera(cameraPosition, facingRight);
    EXPECT_TRUE(Near(view.MultiplyPoint3x4({5, 0, -10}), {0, 0, -5}));
    EXPECT_TRUE(Near(view.MultiplyPoint3x4({0, 1, -10}), {0, 1, 0}));
    // The view matrix acts first. The point ends up 5 units deep, between near 1 and far 100, so
    // its clip z lies strictly inside the cube and its x is centred.
    const Vector3 clip = (Matrix4x4::Perspective(60, 1, 1, 100) * view).MultiplyPoint({5, 0, -10});
    EXPECT_NEAR(clip.x, 0.0f, 1e-5f);
    EXPECT_GT(clip.z, -1.0f);
    EXPECT_LT(clip.z, 1.0f);
}
