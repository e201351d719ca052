/*
 * Pins down what AnimationCurve returns between, on and outside its keys, for curves made by the
 * factory functions, from key lists and by writing the key array directly. Inside a segment the
 * expected numbers follow cubic Hermite interpolation, and outside the keys the nearest end value
 * holds. The later tests edit keys, where order by time and unique times matter, and try curves
 * with no key or just one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/AnimationCurve.h"
#include "engine/math/MathUtil.h"

using namespace Engine;

TEST(AnimationCurve, Linear01EvaluatesToTAndClampsOutsideItsKeys) {
    const AnimationCurve curve = AnimationCurve::Linear01();
    for (const float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        EXPECT_NEAR(curve.Evaluate(t), t, 1e-6f) << t;
    }
    EXPECT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 1.0f);
    EXPECT_EQ(curve.FirstTime(), 0.0f);
    EXPECT_EQ(curve.LastTime(), 1.0f);
    EXPECT_EQ(curve.LastValue(), 1.0f);
}

TEST(AnimationCurve, LinearIsStraightOverAnyInterval) {
    const AnimationCurve curve = AnimationCurve::Linear(2, 10, 6, 30);
    // The slope is (30 - 10) / (6 - 2) = 5 per unit, so time 3 gives 10 + 5 = 15.
    EXPECT_NEAR(curve.Evaluate(3), 15.0f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(5), 25.0f, 1e-5f);
    EXPECT_EQ(curve.LastValue(), 30.0f);
    EXPECT_EQ(curve.LastTime(), 6.0f);
}

TEST(AnimationCurve, FlatTangentsGiveASmoothStep) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    for (const float t : {0.1f, 0.25f, 0.5f, 0.75f}) {
        EXPECT_NEAR(curve.Evaluate(t), MathUtil::SmoothStep(0, 1, t), 1e-6f) << t;
    }
    // Flat at both ends: the first hundredth of the time covers far less than a hundredth of the way.
    EXPECT_LT(curve.Evaluate(0.01f), 0.001f);
    EXPECT_GT(curve.Evaluate(0.99f), 0.999f);
    const AnimationCurve constant = AnimationCurve::Constant(0, 2, 7);
    EXPECT_EQ(constant.Evaluate(1), 7.0f);
    EXPECT_EQ(constant.Evaluate(5), 7.0f);
}

TEST(AnimationCurve, HermiteUsesOutTangentOfTheEarlierAndInTangentOfTheLaterKey) {
    // Over a segment two units long the tangents scale by the segment length:
    // at the midpoint, 0.5 * v0 + 0.125 * 2 * out0 + 0.5 * v1 - 0.125 * 2 * in1.
    const AnimationCurve curve({Keyframe{0, 0, 99, 2}, Keyframe{2, 1, 0, -50}, Keyframe{3, 5, 4, 0}});
    // Here that is 0 + 0.5 + 0.5 - 0 = 1. The 99 and -50 sit on the sides this segment must not
    // read, so mixing up the tangents would shift the result far away.
    EXPECT_NEAR(curve.Evaluate(1), 1.0f, 1e-5f);
    EXPECT_EQ(curve.Evaluate(2), 1.0f);  // exactly on a key
    // Second segment, one unit: 0.5 * 1 + 0.125 * (-50) + 0.5 * 5 - 0.125 * 4.
    EXPECT_NEAR(curve.Evaluate(2.5f), 0.5f - 6.25f + 2.5f - 0.5f, 1e-5f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheEarlierValue) {
    const float infinity = std::numeric_limits<float>::infinity();
    const AnimationCurve curve({Keyframe{0, 3, 0, infinity}, Keyframe{1, 8, 0, 0}});
    EXPECT_EQ(curve.Evaluate(0.99f), 3.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 8.0f);
}

TEST(AnimationCurve, KeysStaySortedAndDuplicateTimesAreRefused) {
    AnimationCurve curve({Keyframe{2, 20}, Keyframe{0, 0}});
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    // AddKey returns the index where the key landed in time order, or -1 when that time is already
    // taken.
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(3, 30), 3);
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    ASSERT_EQ(curve.Length(), 4);
    EXPECT_EQ(curve.Keys()[1].value, 10.0f);
    curve.RemoveKey(0);
    // Index 17 is out of range and must leave the remaining keys alone.
    curve.RemoveKey(17);
    EXPECT_EQ(curve.FirstTime(), 1.0f);
    EXPECT_EQ(curve.LastValue(), 30.0f);
}

TEST(AnimationCurve, KeysWrittenOutOfOrderStillEvaluateByTime) {
    AnimationCurve curve;
    // Assigning keys directly skips the ordering done by the constructor and AddKey, so Evaluate
    // has to find the right segment from the times themselves.
    curve.keys = {Keyframe{1, 1, 1, 1}, Keyframe{0, 0, 1, 1}};
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_EQ(curve.Evaluate(-3), 0.0f);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    const AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);
    EXPECT_EQ(empty.FirstTime(), 0.0f);
    EXPECT_EQ(empty.LastTime(), 0.0f);
    EXPECT_EQ(empty.LastValue(), 0.0f);
    const AnimationCurve single({Keyframe{4, 2}});
    EXPECT_EQ(single.Evaluate(-10), 2.0f);
    EXPECT_EQ(single.Evaluate(10), 2.0f);
    // An interval of zero length has no slope to compute; the start value 5 wins over 9.
    EXPECT_EQ(AnimationCurve::Linear(1, 5, 1, 9).Evaluate(1), 5.0f);
}
