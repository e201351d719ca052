/*
 * Checks that Random is repeatable from a seed or a saved state, and that its ranges, floats,
 * booleans and points follow their documented bounds and spread. Each statistical test seeds its
 * own generator, so its draws are the same on every run and its limits cannot fail by chance. Hard
 * bounds are asserted on each draw, while coverage and evenness are judged after the loop. Only
 * the global generator is shared state, and it is reseeded before use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/log/ScopedLogCapture.h"
#include "engine/math/Random.h"

using namespace Engine;

namespace {

// Takes the generator by reference, so the caller's generator moves on by count draws.
std::vector<std::uint32_t> Draws(Random& random, int count) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(random.NextUInt());
    }
    return out;
}

}  // namespace

TEST(Random, SameSeedGivesTheSameSequence) {
    Random a(42), b(42), c(43);
    const auto first = Draws(a, 100);
    EXPECT_EQ(first, Draws(b, 100));
    EXPECT_NE(first, Draws(c, 100));
    // Reseeding must rewind the generator completely, leaving no trace of the 100 draws already
    // made.
    a.Seed(42);
    EXPECT_EQ(Draws(a, 100), first);

    // Saving and restoring the state continues the sequence exactly.
    Random saved(7);
    // The results are dropped; these draws only move the state away from its starting point, so
    // that the restored copy has to resume mid-sequence.
    Draws(saved, 10);
    Random restored(0);
    restored.SetState(saved.State());
    EXPECT_EQ(Draws(restored, 50), Draws(saved, 50));
}

TEST(Random, GlobalStartsFromTheFixedDefaultSeed) {
    Random fresh;
    Random expected(Random::kDefaultSeed);
    EXPECT_EQ(Draws(fresh, 20), Draws(expected, 20));
    // Other code in the process may already have drawn from the shared generator, so both are
    // reseeded to start level.
    Random::Global().Seed(Random::kDefaultSeed);
    expected.Seed(Random::kDefaultSeed);
    EXPECT_EQ(Draws(Random::Global(), 20), Draws(expected, 20));
}

TEST(Random, FloatRangeIncludesBothEndsAndSwapsInvertedBounds) {
    Random random(1);
    // Between two adjacent floats only the two ends are possible results: both must come up.
    const float low = 1.0f;
    const float high = std::nextafter(1.0f, 2.0f);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 200; ++i) {
        const float value = random.Range(low, high);
        ASSERT_TRUE(value == low || value == high) << value;
        sawLow = sawLow || value == low;
        sawHigh = sawHigh || value == high;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);

    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
    float smallest = 10, largest = -10;
    for (int i = 0; i < 20000; ++i) {
        // The bounds arrive the wrong way round and are swapped, so the results cover -5 to 5.
        const float value = random.Range(5.0f, -5.0f);
        ASSERT_GE(value, -5.0f);
        ASSERT_LE(value, 5.0f);
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
    }
    // About 20 of the 20000 draws should fall in the last 0.01 of a range 10 wide, so both limits
    // are easily reached.
    EXPECT_LT(smallest, -4.99f);
    EXPECT_GT(largest, 4.99f);
    // Extreme bounds must not overflow to infinity.
    const float max = std::numeric_limits<float>::max();
    for (int i = 0; i < 100; ++i) {
        // The width max - (-max) is infinite in float, so a plain low + t * (high - low) would not
        // stay finite.
        ASSERT_TRUE(std::isfinite(random.Range(-max, max)));
    }
}

TEST(Random, ValueStaysInZeroToOne) {
    Random random(2);
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
    }
    // The mean of 100000 uniform values typically strays by about 0.001, a tenth of this
    // tolerance.
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

TEST(Random, IntRangeExcludesTheUpperEndAndCoversTheRestEvenly) {
    Random random(3);
    int counts[3] = {};
    for (int i = 0; i < 30000; ++i) {
        const int value = random.Range(0, 3);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 3);
        // The fatal assertions above leave the test on a bad value, which keeps this index inside
        // the array.
        ++counts[value];
    }
    for (const int count : counts) {
        // Each count should be near 10000 with a typical spread of about 80, so 1000 either way is
        // generous.
        EXPECT_GT(count, 9000);
        EXPECT_LT(count, 11000);
    }
    bool sawLowest = false;
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Range(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 2);
        sawLowest = sawLowest || value == -2;
    }
    EXPECT_TRUE(sawLowest);
    // With the upper end excluded, 9 is the only possible value.
    EXPECT_EQ(random.Range(9, 10), 9);
}

TEST(Random, EmptyOrInvertedIntRangeGivesTheLowerBoundWithAWarning) {
    Random random(4);
    // The capture has to exist before the calls that log, or their warnings would not be counted.
    ScopedLogCapture capture;
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 3), 5);
    // An empty range and an inverted one give the same warning, and both return the first
    // argument.
    EXPECT_EQ(capture.Count(LogLevel::Warning, "empty integer range"), 2);
    EXPECT_EQ(random.RangeInclusive(4, 3), 4);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "inverted integer range"), 1);
    // Clearing drops the three earlier warnings, so the last check sees only what the one-value
    // range logs.
    capture.Clear();
    EXPECT_EQ(random.RangeInclusive(4, 4), 4);  // one value, not empty
    EXPECT_EQ(capture.Records().size(), 0u);
}

TEST(Random, InclusiveIntRangeReachesBothEnds) {
    Random random(5);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 1000; ++i) {
        const int value = random.RangeInclusive(0, 2);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 2);
        sawLow = sawLow || value == 0;
        sawHigh = sawHigh || value == 2;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

TEST(Random, FullIntRangesDoNotOverflow) {
    Random random(6);
    constexpr int lo = std::numeric_limits<int>::min();
    constexpr int hi = std::numeric_limits<int>::max();
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        // The distance from lo to hi does not fit in an int, and the inclusive range holds one
        // value more, 2^32 for a 32-bit int, which would wrap to 0 in 32-bit unsigned arithmetic.
        const int value = random.Range(lo, hi);
        ASSERT_LT(value, hi);
        const int inclusive = random.RangeInclusive(lo, hi);
        sawNegative = sawNegative || inclusive < 0;
        sawPositive = sawPositive || inclusive > 0;
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_TRUE(sawPositive);
}

TEST(Random, BoolIsEven) {
    Random random(7);
    int trues = 0;
    for (int i = 0; i < 10000; ++i) {
        trues += random.Bool() ? 1 : 0;
    }
    // The spread of 10000 fair flips is about 50, so the limits lie six times that from 5000.
    EXPECT_GT(trues, 4700);
    EXPECT_LT(trues, 5300);
}

TEST(Random, CirclesAndSpheresStayInsideOrOnTheUnitShape) {
    Random random(8);
    Vector2 circleSum;
    Vector3 sphereSum;
    int innerHalf = 0;
    for (int i = 0; i < 5000; ++i) {
        const Vector2 inCircle = random.InsideUnitCircle();
        ASSERT_LE(inCircle.SqrMagnitude(), 1.0f);
        circleSum += inCircle;
        const Vector3 inSphere = random.InsideUnitSphere();
        ASSERT_LE(inSphere.SqrMagnitude(), 1.0f);
        innerHalf += inSphere.Magnitude() < 0.5f ? 1 : 0;
        const Vector3 onSphere = random.OnUnitSphere();
        ASSERT_NEAR(onSphere.Magnitude(), 1.0f, 1e-5f);
        sphereSum += onSphere;
    }
    // Uniform in volume: an eighth of the points lie within half the radius.
    EXPECT_NEAR(innerHalf / 5000.0, 0.125, 0.02);
    // Points spread evenly in all directions cancel out. The mean of 5000 typically has a length
    // of 0.01 for the circle and 0.014 for the sphere surface.
    EXPECT_LT((circleSum / 5000).Magnitude(), 0.05f);
    EXPECT_LT((sphereSum / 5000).Magnitude(), 0.05f);
}
