/*
 * Checks the scalar helpers of MathUtil: float comparison, rounding, interpolation, angle wrapping
 * and damped motion. The comparison and rounding tests run tables of inputs, while the damping
 * tests call SmoothDamp frame by frame and feed back its position and velocity. Many cases sit on
 * the edges, such as halves, zero-width ranges, half turns and zero time steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/MathUtil.h"

using namespace Engine;
using namespace Engine::MathUtil;

TEST(MathUtil, ApproximatelyIsRelativeForLargeValuesAndNearlyExactAtZero) {
    // The smallest positive float serves as the unit near zero: a gap of 7 units still counts as
    // equal, a gap of 8 does not.
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        float a, b;
        bool equal;
    };
    const Case cases[] = {
        {0.0f, 0.0f, true},
        {0.0f, tiny * 7, true},
        {0.0f, tiny * 8, false},
        {0.0f, 1e-30f, false},
        {-tiny * 3, tiny * 3, true},
        {1.0f, 1.0000001f, true},
        {1.0f, 1.00001f, false},
        {1000000.0f, 1000000.5f, true},  // tolerance 1 at this size
        {1000000.0f, 1000002.0f, false},
        {1e30f, 1e30f * 1.0000005f, true},
        {-1.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(Approximately(c.b, c.a), c.equal) << c.b << " vs " << c.a;
    }
}

TEST(MathUtil, RoundHalfToEvenSendsHalvesToTheEvenInteger) {
    // The table includes 0.49999997 and 8388609, where adding 0.5 in float arithmetic already
    // rounds up, so a plain "add a half and floor" would give 1 and 8388610.
    const float cases[][2] = {
        {0.5f, 0},  {1.5f, 2},   {2.5f, 2},    {3.5f, 4},
        {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},  {2.4f, 2},
        {2.6f, 3},  {-2.6f, -3}, {0.0f, 0},    {0.49999997f, 0},
        {7.0f, 7},  {-7.0f, -7}, {1e9f, 1e9f}, {8388609.0f, 8388609.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfToEven(c[0]), c[1]) << c[0];
        EXPECT_EQ(RoundHalfToEvenInt(c[0]), static_cast<int>(c[1])) << c[0];
    }
    // Converting an out-of-range float to int is undefined in C++, so large values saturate at the
    // int limits and NaN becomes 0.
    EXPECT_EQ(RoundHalfToEvenInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundHalfToEvenInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(RoundHalfToEvenInt(std::nanf("")), 0);
}

TEST(MathUtil, LerpInverseLerpAndClamp) {
    EXPECT_EQ(Lerp(10, 20, 0.25f), 12.5f);
    EXPECT_EQ(Lerp(10, 20, 2.0f), 20.0f);
    EXPECT_EQ(LerpUnclamped(10, 20, 2.0f), 30.0f);
    EXPECT_EQ(InverseLerp(10, 20, 15), 0.5f);
    EXPECT_EQ(InverseLerp(10, 20, 30), 1.0f);
    EXPECT_EQ(InverseLerp(20, 10, 15), 0.5f);
    // A range of zero width would mean 0 / 0; the result is 0 instead.
    EXPECT_EQ(InverseLerp(5, 5, 5), 0.0f);
    EXPECT_EQ(Clamp(5, 0, 3), 3);
    EXPECT_EQ(Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(MoveTowards(0, 10, 4), 4.0f);
    EXPECT_EQ(MoveTowards(9, 10, 4), 10.0f);
    EXPECT_EQ(MoveTowards(10, 0, 4), 6.0f);
}

TEST(MathUtil, RepeatPingPongAndDeltaAngle) {
    EXPECT_FLOAT_EQ(Repeat(7, 3), 1);
    EXPECT_FLOAT_EQ(Repeat(-1, 3), 2);
    EXPECT_EQ(Repeat(5, 0), 0.0f);
    EXPECT_FLOAT_EQ(PingPong(3, 2), 1);
    // The motion repeats every 2 * 2 = 4 units, so 5 is the same as 1, on the rising half.
    EXPECT_FLOAT_EQ(PingPong(5, 2), 1);
    EXPECT_FLOAT_EQ(PingPong(2, 2), 2);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    // A half turn is reported as +180, never -180, and 540 wraps to the same value.
    EXPECT_FLOAT_EQ(DeltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(DeltaAngle(0, 540), 180);
    EXPECT_FLOAT_EQ(DeltaAngle(0, -720 - 90), -90);
    // The short way from 350 to 10 is +20, so halfway is 350 + 10 = 360. The result is not wrapped
    // back to 0.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355);
}

TEST(MathUtil, SmoothDampReachesTheTargetWithoutOvershoot) {
    float position = 0;
    float velocity = 0;
    float previous = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // SmoothDamp updates velocity through the reference, so the same variable must live across
        // frames. 300 frames at 1/60 are 5 seconds, ten times the smoothing time.
        position = SmoothDamp(position, 10, velocity, 0.5f, 1.0f / 60.0f);
        ASSERT_LE(position, 10.0f);
        ASSERT_GE(position, previous);
        previous = position;
    }
    EXPECT_NEAR(position, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(MathUtil, SmoothDampHonoursMaxSpeedAndIgnoresZeroTimeSteps) {
    float position = 0;
    float velocity = 0;
    for (int frame = 0; frame < 60; ++frame) {
        position = SmoothDamp(position, 100, velocity, 0.1f, 1.0f / 60.0f, 2.0f);
    }
    EXPECT_LE(position, 2.0f + 1e-3f);  // one second at two units per second
    EXPECT_GT(position, 1.5f);

    float still = 3;
    float stillVelocity = 1.5f;
    // With no time passing, the position stays put and the stored velocity survives, whether or
    // not the target has been reached.
    EXPECT_EQ(SmoothDamp(still, 3, stillVelocity, 0.3f, 0.0f), 3.0f);
    EXPECT_EQ(stillVelocity, 1.5f);
    EXPECT_EQ(SmoothDamp(still, 8, stillVelocity, 0.3f, 0.0f), 3.0f);
}
