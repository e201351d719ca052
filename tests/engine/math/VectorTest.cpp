/*
 * Checks arithmetic, comparison and geometric helpers of the float vector types, mostly Vector3
 * with some Vector2 and Vector4 cases. The tests build their operands from literals and share no
 * state, so they can run in any order. ExactlyEquals appears where a result must match component
 * for component, and the tolerant == where rounding may leave a small difference.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector4.h"
#include "tests/engine/math/MathPrinters.h"

using namespace Engine;

TEST(Vector, EqualityUsesTheVectorToleranceAndExactlyEqualsDoesNot) {
    const Vector3 a{1, 2, 3};
    // The literal differs from 3 by about 5e-6, which is many float steps at this size, so it does
    // not simply round to 3. Accepting 5e-6 and rejecting 2e-5 brackets the tolerance from both
    // sides.
    EXPECT_TRUE(a == (Vector3{1, 2, 3.000005f}));
    EXPECT_FALSE(a.ExactlyEquals({1, 2, 3.000005f}));
    EXPECT_FALSE(a == (Vector3{1, 2, 3.00002f}));
    EXPECT_TRUE((Vector2{1, 1}) == (Vector2{1.000005f, 1}));
    EXPECT_FALSE((Vector2{1, 1}) == (Vector2{1.00002f, 1}));
}

TEST(Vector, CrossFollowsTheLeftHandedBasis) {
    // The three lines are cyclic shifts of one identity. Swapping the operands of a cross product
    // negates it, so a flipped convention fails here.
    EXPECT_TRUE(Vector3::Cross(Vector3::Up(), Vector3::Forward()).ExactlyEquals(Vector3::Right()));
    EXPECT_TRUE(Vector3::Cross(Vector3::Right(), Vector3::Up()).ExactlyEquals(Vector3::Forward()));
    EXPECT_TRUE(Vector3::Cross(Vector3::Forward(), Vector3::Right()).ExactlyEquals(Vector3::Up()));
}

TEST(Vector, NormalizedKeepsZeroAndTinyVectorsAtZero) {
    EXPECT_TRUE(Vector3::Zero().Normalized().ExactlyEquals(Vector3::Zero()));
    // A length of 1e-6 counts as zero; dividing by it would give a full unit vector made of noise.
    EXPECT_TRUE((Vector3{1e-6f, 0, 0}).Normalized().ExactlyEquals(Vector3::Zero()));
    EXPECT_TRUE((Vector3{3, 0, 4}).Normalized() == (Vector3{0.6f, 0, 0.8f}));
    EXPECT_TRUE((Vector2{0, -5}).Normalized() == Vector2::Down());
    EXPECT_TRUE((Vector4{0, 0, 0, 2}).Normalized() == (Vector4{0, 0, 0, 1}));
}

TEST(Vector, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a{0, 0, 0}, b{2, 4, 6};
    EXPECT_TRUE(Vector3::Lerp(a, b, 0.5f) == (Vector3{1, 2, 3}));
    // A factor of 2 is clamped to 1 and gives b, while the unclamped form below goes on to 2 * (2,
    // 4, 6).
    EXPECT_TRUE(Vector3::Lerp(a, b, 2.0f) == b);
    EXPECT_TRUE(Vector3::Lerp(a, b, -1.0f) == a);
    EXPECT_TRUE(Vector3::LerpUnclamped(a, b, 2.0f) == (Vector3{4, 8, 12}));
    EXPECT_TRUE(Vector2::Lerp({0, 0}, {1, 1}, 3.0f) == Vector2::One());
}

TEST(Vector, MoveTowardsStepsByAtMostTheDistanceAndStopsOnTarget) {
    const Vector3 target{10, 0, 0};
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::Zero(), target, 3) == (Vector3{3, 0, 0}));
    // Only 1 unit is left and the step is 3, so the result is the target itself and not 12.
    EXPECT_TRUE(Vector3::MoveTowards({9, 0, 0}, target, 3).ExactlyEquals(target));
    EXPECT_TRUE(Vector3::MoveTowards(target, target, 3).ExactlyEquals(target));
    EXPECT_TRUE(Vector2::MoveTowards({0, 0}, {0, 1}, 0.25f) == (Vector2{0, 0.25f}));
}

TEST(Vector, AngleIsUnsignedDegreesAndZeroForDegenerateInput) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Left()), 180.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    // Parallel vectors of different lengths must not push acos out of its domain.
    EXPECT_NEAR(Vector3::Angle({0.1f, 0.2f, 0.3f}, {1, 2, 3}), 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::Right(), {1, 1}), 45.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Down()), -90.0f);
    // The sign follows the cross product along the axis: Forward × Right is Up, which agrees with
    // the given axis, so the angle is positive.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
}

TEST(Vector, ScaleDotDistanceAndConversions) {
    EXPECT_TRUE(Vector3::Scale({1, 2, 3}, {4, 5, 6}).ExactlyEquals({4, 10, 18}));
    EXPECT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32.0f);
    EXPECT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
    EXPECT_TRUE(Vector3(Vector2{1, 2}).ExactlyEquals({1, 2, 0}));
    EXPECT_TRUE((Vector3{1, 2, 3}).ToVector2().ExactlyEquals({1, 2}));
    EXPECT_TRUE((-(Vector3{1, 2, 3}) / 2.0f).ExactlyEquals({-0.5f, -1, -1.5f}));
    EXPECT_TRUE((Vector3{1, -1, 0}).ExactlyEquals({1, -1}));  // z defaults to 0
}
