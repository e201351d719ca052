/*
 * Pins down the small arithmetic language that EvaluateFormula accepts and how TruncateToInt
 * narrows a result. A formula gives either a value with an empty error or a failure with a
 * message. Division by zero counts as a failure here, although floating-point arithmetic would
 * give infinity or NaN.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/serial/Formula.h"

using namespace Engine;

TEST(Formula, EvaluatesArithmeticAsXPathNumbers) {
    // The remainder takes the sign of the left operand, so -7 mod 2 is -1 and 7 % -2 is 1.
    // Subtraction groups from the left: 10-2-3 is 5, not 11.
    const std::pair<const char*, double> cases[] = {
        {"2 + 3 *4", 14},       {"7 div 2", 3.5}, {"7/2", 3.5},   {"-7 mod 2", -1},      {"7 % -2", 1},
        {"(1+2)*3", 9},         {"10-2-3", 5},    {"2--3", 5},    {" 0.5 + .25 ", 0.75}, {"3. * 2", 6},
        {"1 div 3", 1.0 / 3.0}, {"((4))", 4},     {"-(2+3)", -5},
    };
    for (const auto& [text, expected] : cases) {
        const FormulaResult result = EvaluateFormula(text);
        ASSERT_TRUE(result.ok) << text << ": " << result.error;
        EXPECT_DOUBLE_EQ(result.value, expected) << text;
        EXPECT_TRUE(result.error.empty());
    }
}

TEST(Formula, RejectsAnyOtherTokenBeforeEvaluationAndNamesIt) {
    // "1e3" is refused because there is no exponent form: the 1 is a number and e3 a foreign word.
    // "div2" is one word too, not div followed by 2.
    const std::pair<const char*, const char*> cases[] = {
        {"2 + abc", "\"abc\""},
        {"1 | 2", "\"|\""},
        {"count(//x)", "\"count\""},
        {"1.2.3 + 1", "\"1.2.3\""},
        {"2 + 値", "\"値\""},
        {"1 = 1", "\"=\""},
        {"string-length('aaaa')", "\"string\""},
        {"1e3", "\"e3\""},
        {"$x + 1", "\"$\""},
        {"7 div2", "\"div2\""},
    };
    for (const auto& [text, token] : cases) {
        const FormulaResult result = EvaluateFormula(text);
        EXPECT_FALSE(result.ok) << text;
        EXPECT_NE(result.error.find(token), std::string::npos) << text << ": " << result.error;
    }
}

TEST(Formula, FailsOnEmptyTextSyntaxErrorsAndNonFiniteResults) {
    // Minus may stand before a number, but plus may not, as in XPath.
    for (const char* text :
         {"", "   ", "1 div 0", "-1 div 0", "0 div 0", "5 mod 0", "2 +", "(1", "1 2", "div", "+3"}) {
        const FormulaResult result = EvaluateFormula(text);
        EXPECT_FALSE(result.ok) << text << " gave " << result.value;
        EXPECT_FALSE(result.error.empty()) << text;
    }
}

TEST(Formula, TruncateToIntGoesTowardZeroAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(TruncateToInt(3.9), 3);
    EXPECT_EQ(TruncateToInt(-3.9), -3);
    // The range applies to the truncated value: 2147483647.5 becomes the largest int, while
    // 2147483648.0 gives nothing.
    EXPECT_EQ(TruncateToInt(2147483647.5), 2147483647);
    EXPECT_EQ(TruncateToInt(-2147483648.9), -2147483647 - 1);
    EXPECT_FALSE(TruncateToInt(2147483648.0));
    EXPECT_FALSE(TruncateToInt(-2147483649.0));
    EXPECT_FALSE(TruncateToInt(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(TruncateToInt(std::numeric_limits<double>::infinity()));
}
