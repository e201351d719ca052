/*
 * Fixes the rotation conventions of Quaternion by turning known vectors and comparing the results.
 * Euler angles are in degrees and apply z first, then x, then y, and a product applies its right
 * operand first. Since a quaternion and its negation describe the same rotation, results are
 * mostly compared through ==, which accepts either sign, or through the vectors they produce. The
 * rest covers conversion back to angles, building rotations from directions, and blending between
 * rotations.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "tests/engine/math/MathPrinters.h"

using namespace Engine;

namespace {

// One row of the rotation table: Euler angles in degrees, the vector to turn and where it must end
// up.
struct BasisCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

// The same angle modulo 360, tolerant of 359.9999 vs 0.
float AngleGap(float a, float b) {
    return std::fabs(MathUtil::DeltaAngle(a, b));
}

}  // namespace

TEST(Quaternion, EulerRotatesBasisVectorsLeftHandedInZThenXThenYOrder) {
    const BasisCase cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {{0, 90, 0}, Vector3::Right(), Vector3::Back()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{90, 0, 0}, Vector3::Up(), Vector3::Forward()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{0, 180, 0}, Vector3::Forward(), Vector3::Back()},
        // Orders: z before x (x-first would leave Right pointing Up), x before y.
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
        {{90, 90, 0}, Vector3::Forward(), Vector3::Down()},
        {{90, 90, 0}, Vector3::Up(), Vector3::Right()},
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},
    };
    for (const BasisCase& c : cases) {
        // For example, Euler(90, 90, 0) on Up: z does nothing, x turns Up to Forward, and y turns
        // Forward to Right.
        const Vector3 rotated = Quaternion::Euler(c.euler) * c.input;
        EXPECT_TRUE(Near(rotated, c.expected))
            << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")";
    }
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    const Vector3 cases[][2] = {
        // {input, expected angles}
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{80, 190, 300}, {80, 190, 300}},
        {{300, 45, 10}, {300, 45, 10}},
        {{-90 + 1, 0, 0}, {271, 0, 0}},
        {{0, 450, 0}, {0, 90, 0}},
        {{0, -30, 0}, {0, 330, 0}},
        {{0, 0, 180}, {0, 0, 180}},
        // x beyond 90 has an equivalent with x in [-90, 90]: (180 - x, y + 180, z + 180).
        {{120, 0, 0}, {60, 180, 180}},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::Euler(c[0]);
        const Vector3 angles = q.EulerAngles();
        // Each angle must come back in [0, 360), so an input of -30 reads 330 and 450 reads 90.
        for (const float value : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(value, 0.0f);
            EXPECT_LT(value, 360.0f);
        }
        // The gap is taken around the circle because rounding may put an angle just below 360
        // where 0 is expected.
        EXPECT_LT(AngleGap(angles.x, c[1].x), 1e-3f) << "x of " << c[0].x << ", " << c[0].y << ", " << c[0].z;
        EXPECT_LT(AngleGap(angles.y, c[1].y), 1e-3f) << "y of " << c[0].x << ", " << c[0].y << ", " << c[0].z;
        EXPECT_LT(AngleGap(angles.z, c[1].z), 1e-3f) << "z of " << c[0].x << ", " << c[0].y << ", " << c[0].z;
        // Feeding the angles back must rebuild the same rotation, including for inputs such as x =
        // 120 that return as a different triple.
        EXPECT_TRUE(Quaternion::Euler(angles) == q);
    }
    // The identity has to give exact zeros, with no rounding noise and no 360.
    const Vector3 identity = Quaternion::Identity().EulerAngles();
    EXPECT_TRUE(identity.ExactlyEquals(Vector3::Zero()));
}

TEST(Quaternion, EulerAnglesAtThePolesPutTheTurnInY) {
    // With x at 90 or -90, the y and z turns share one world axis, so only their combination is
    // defined. For x = 90, y 30 and z 20 equal y 10 with z 0; for x = -90 they equal y 50 with z
    // 0.
    for (const Vector3 input : {Vector3{90, 30, 20}, Vector3{-90, 30, 20}}) {
        const Quaternion q = Quaternion::Euler(input);
        const Vector3 angles = q.EulerAngles();
        // Near a pole a tiny error in the sine becomes a much larger error in the angle, so this
        // allows 0.05 degrees where the round trip above allows 0.001.
        EXPECT_LT(AngleGap(angles.x, input.x), 0.05f);
        EXPECT_EQ(angles.z, 0.0f);
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(angles), q), 0.05f);
    }
}

TEST(Quaternion, AngleAxisMatchesEulerAndIgnoresAxisLength) {
    EXPECT_TRUE(Quaternion::AngleAxis(90, Vector3::Up()) == Quaternion::Euler(0, 90, 0));
    // The axis is five units long, yet the turn is still 30 degrees: only its direction counts.
    EXPECT_TRUE(Quaternion::AngleAxis(30, {5, 0, 0}) == Quaternion::Euler(30, 0, 0));
    // A zero axis names no direction to turn about, so the result is exactly the identity.
    EXPECT_TRUE(Quaternion::AngleAxis(45, Vector3::Zero()).ExactlyEquals(Quaternion::Identity()));
}

TEST(Quaternion, CompositionAppliesTheRightOperandFirst) {
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    const Quaternion pitch = Quaternion::Euler(90, 0, 0);
    // Forward pitched down, then yawed, stays down; yawed first it points right, then pitching about
    // world x leaves it there.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::Forward(), Vector3::Down()));
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::Forward(), Vector3::Right()));
    const Quaternion a = Quaternion::Euler(10, 20, 30), b = Quaternion::Euler(-40, 50, 60);
    const Vector3 v{1, 2, 3};
    // Turning by the product must equal turning by b and then by a, here with angles on all three
    // axes so that a swapped order would show.
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(33, -71, 12);
    const Vector3 v{0.5f, -2, 7};
    EXPECT_TRUE(Near(q.Inverse() * (q * v), v));
    EXPECT_TRUE(q * q.Inverse() == Quaternion::Identity());
    // A non-unit quaternion inverts exactly too (conjugate alone would leave a scale of 4).
    const Quaternion doubled{q.x * 2, q.y * 2, q.z * 2, q.w * 2};
    const Quaternion product = doubled * doubled.Inverse();
    // The components are checked one by one because == also accepts the negated quaternion and
    // would not tell w = 1 from w = -1.
    EXPECT_NEAR(product.w, 1.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(product.x) + std::fabs(product.y) + std::fabs(product.z), 0.0f, 1e-5f);
}

TEST(Quaternion, EqualityAndAngleTreatNegatedQuaternionAsTheSameRotation) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // Rotating a vector multiplies quaternion components in pairs, so flipping all four signs
    // cancels out.
    const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_TRUE(q == negated);
    EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // The tolerance of == must still be fine enough to tell rotations one degree apart.
    EXPECT_FALSE(q == Quaternion::Euler(10, 20, 31));
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpUpright) {
    // No up vector is passed here, and the result still keeps Up pointing up.
    const Quaternion look = Quaternion::LookRotation(Vector3::Right());
    EXPECT_TRUE(Near(look * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(Near(look * Vector3::Up(), Vector3::Up()));
    const Vector3 direction = Vector3{1, 1, 1}.Normalized();
    const Quaternion tilted = Quaternion::LookRotation(direction, Vector3::Up());
    EXPECT_TRUE(Near(tilted * Vector3::Forward(), direction));
    // Right stays horizontal even though the view direction tilts upwards.
    EXPECT_NEAR(Vector3::Dot(tilted * Vector3::Right(), Vector3::Up()), 0.0f, 1e-5f);  // no roll
    // Up parallel to forward and a zero forward still give valid rotations.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::Zero()).ExactlyEquals(Quaternion::Identity()));
}

TEST(Quaternion, FromToRotationTurnsOneDirectionIntoAnother) {
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Right()) * Vector3::Forward(),
                     Vector3::Right()));
    // Opposite vectors have a zero cross product, which gives no axis, so some perpendicular one
    // has to be chosen. The checks look only at where the vector lands, not at which axis was
    // used.
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::Up(), Vector3::Down()) * Vector3::Up(), Vector3::Down()));
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::Right(), Vector3::Left()) * Vector3::Right(),
                     Vector3::Left()));
}

TEST(Quaternion, SlerpAndLerpBlendAlongTheShorterArc) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    const Quaternion toNegated{-to.x, -to.y, -to.z, -to.w};
    EXPECT_TRUE(Quaternion::Slerp(from, to, 0.5f) == Quaternion::Euler(0, 45, 0));
    // The negated target has a negative dot product with the start. Without flipping its sign, the
    // blend would go the long way round and reach -135 degrees at the halfway point instead of 45.
    EXPECT_TRUE(Quaternion::Slerp(from, toNegated, 0.5f) == Quaternion::Euler(0, 45, 0));
    // Slerp clamps t to 1 and stops at the target, while SlerpUnclamped carries on to twice the
    // angle, 180.
    EXPECT_TRUE(Quaternion::Slerp(from, to, 2.0f) == to);
    EXPECT_TRUE(Quaternion::SlerpUnclamped(from, to, 2.0f) == Quaternion::Euler(0, 180, 0));
    const Quaternion halfway = Quaternion::Lerp(from, toNegated, 0.5f);
    // Averaging the components alone would leave a squared length of about 0.854 here, so Lerp has
    // to normalise its result.
    EXPECT_NEAR(Quaternion::Dot(halfway, halfway), 1.0f, 1e-6f);
    EXPECT_TRUE(halfway == Quaternion::Euler(0, 45, 0));
}

TEST(Quaternion, RotateTowardsTurnsByAtMostTheStep) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30)), 30.0f, 1e-2f);
    // The step of 100 exceeds the 90 degrees left, so the turn ends on the target and does not
    // pass it.
    EXPECT_TRUE(Quaternion::RotateTowards(from, to, 100) == to);
    // With no angle left, the step cannot be expressed as a fraction of it; the target comes back
    // unchanged.
    EXPECT_TRUE(Quaternion::RotateTowards(to, to, 5).ExactlyEquals(to));
}
