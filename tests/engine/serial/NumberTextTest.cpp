/*
 * Checks number formatting and parsing against fixed texts and against each other. Formatting
 * gives the shortest text that reads back as the same value, always with a dot. Parsing allows
 * surrounding whitespace and one leading sign, and gives an empty result for anything else.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>

#include "engine/serial/NumberText.h"

using namespace Engine;

TEST(NumberText, FormatsShortestDotDecimalText) {
    // Negative zero loses its sign. 0.1f prints as "0.1" because that already reads back as the
    // same float, though the stored value is slightly larger.
    const std::pair<float, const char*> floats[] = {
        {0.1f, "0.1"},         {1.5f, "1.5"},         {2.0f, "2"},
        {-0.25f, "-0.25"},     {0.0f, "0"},           {-0.0f, "0"},
        {100000.0f, "100000"}, {1e7f, "10000000"},    {123.456f, "123.456"},
        {1e20f, "1e+20"},      {0.00001f, "0.00001"}, {std::numeric_limits<float>::infinity(), "inf"},
    };
    for (const auto& [value, text] : floats) {
        EXPECT_EQ(FormatFloat(value), text);
    }
    EXPECT_EQ(FormatDouble(0.1), "0.1");
    EXPECT_EQ(FormatDouble(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(FormatInt(-42), "-42");
    EXPECT_EQ(FormatInt(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(NumberText, RandomFloatsReadBackExactly) {
    std::mt19937 random(12345);
    // Random bit patterns reach every exponent, tiny subnormal values included. NaN and infinity
    // turn up as well and are skipped without being counted.
    std::uniform_int_distribution<std::uint32_t> bits;
    int checked = 0;
    while (checked < 20000) {
        const std::uint32_t raw = bits(random);
        float value = 0;
        std::memcpy(&value, &raw, sizeof value);
        if (!std::isfinite(value)) {
            continue;
        }
        const auto back = ParseFloat(FormatFloat(value));
        ASSERT_TRUE(back) << FormatFloat(value);
        // If negative zero comes up it returns as plain zero, which still compares equal.
        ASSERT_EQ(*back, value) << FormatFloat(value);
        // The factor usually moves the value off the floats, so the double needs more digits.
        const double wide = static_cast<double>(value) * 1.0000001;
        ASSERT_EQ(ParseDouble(FormatDouble(wide)), wide);
        ++checked;
    }
}

TEST(NumberText, ParsesWithSpacesAndPlusButNothingElse) {
    EXPECT_EQ(ParseFloat(" +1.5 "), 1.5f);
    EXPECT_EQ(ParseFloat("-2"), -2.0f);
    EXPECT_EQ(ParseFloat(".5"), 0.5f);
    EXPECT_EQ(ParseFloat("1e3"), 1000.0f);
    EXPECT_EQ(ParseInt("\t42\n"), 42);
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_EQ(ParseInt("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    // "1e40" is well formed but beyond the largest float, about 3.4e38.
    for (const char* bad : {"1,5", "", "  ", "+", "+-1", "++1", "1.5.2", "2x", "x2", "1 2", "0x10", "1e40"}) {
        EXPECT_FALSE(ParseFloat(bad)) << '"' << bad << '"';
    }
    // "1.0" and "1e2" are whole numbers, yet their notation is refused; 2147483648 is one too many
    // for an int.
    for (const char* bad : {"1.0", "1e2", "2147483648", "", "--1", "12a"}) {
        EXPECT_FALSE(ParseInt(bad)) << '"' << bad << '"';
    }
}
