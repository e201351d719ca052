/*
 * Checks the line-breaking rules for Japanese and Latin text at three levels: the verdict between
 * two neighbours, the characters barred from a line's start or end, and the pass that fills in
 * verdicts for a whole text. A verdict says whether a line may, must or must not break between a
 * character and the next. The first two tests decode UTF-8 literals to code points before asking.
 */
#include <gtest/gtest.h>

#include "engine/text/LineBreakTable.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"

using namespace Engine;

namespace {

struct BreakCase {
    const char* pair;  // two characters, UTF-8
    LineBreak expected;
};

}  // namespace

TEST(LineBreaker, BreakRulesBetweenNeighbours) {
    // A space or newline stays with the line it ends: breaking before it is prohibited, breaking
    // after it is allowed or mandatory.
    const BreakCase cases[] = {
        {"あい", LineBreak::Allowed},    {"漢字", LineBreak::Allowed},    {"aあ", LineBreak::Allowed},
        {"あa", LineBreak::Allowed},     {"ab", LineBreak::Prohibited},   {"12", LineBreak::Prohibited},
        {" b", LineBreak::Allowed},      {"a ", LineBreak::Prohibited},   {"あ。", LineBreak::Prohibited},
        {"あ、", LineBreak::Prohibited}, {"あ」", LineBreak::Prohibited}, {"あ）", LineBreak::Prohibited},
        {"あっ", LineBreak::Prohibited}, {"カー", LineBreak::Prohibited}, {"あ・", LineBreak::Prohibited},
        {"あ…", LineBreak::Prohibited},  {"あ！", LineBreak::Prohibited}, {"あ？", LineBreak::Prohibited},
        {"「あ", LineBreak::Prohibited}, {"『あ", LineBreak::Prohibited}, {"（あ", LineBreak::Prohibited},
        {"」あ", LineBreak::Allowed},    {"。「", LineBreak::Allowed},    {"\na", LineBreak::Mandatory},
        {"a\n", LineBreak::Prohibited},  {"ｱｲ", LineBreak::Allowed},      {"ｱｯ", LineBreak::Prohibited},
    };
    for (const BreakCase& c : cases) {
        const std::u32string pair = DecodeUtf8(c.pair);
        ASSERT_EQ(pair.size(), 2u) << c.pair;
        EXPECT_EQ(BreakBetween(pair[0], pair[1]), c.expected) << c.pair;
    }
}

TEST(LineBreaker, KinsokuTableCoversTheListedCharacters) {
    for (char32_t c : DecodeUtf8("。、」』）】〉》・ー？！ゃゅょっぁぃぅぇぉ…"))
        EXPECT_TRUE(CannotStartLine(c)) << EncodeUtf8(std::u32string(1, c));
    for (char32_t c : DecodeUtf8("「『（【〈《"))
        EXPECT_TRUE(CannotEndLine(c)) << EncodeUtf8(std::u32string(1, c));
    for (char32_t c : DecodeUtf8("あア漢a「"))
        EXPECT_FALSE(CannotStartLine(c));
}

TEST(LineBreaker, FindLineBreaksGivesOneEntryPerCharacter) {
    // Starts with a stale entry to show that the output is replaced, not appended to.
    std::vector<LineBreak> breaks{LineBreak::Allowed};
    FindLineBreaks(U"あ。\nい", breaks);
    // Entry i is the gap before character i. The first has nothing before it and is prohibited;
    // the last follows the newline and is mandatory.
    const std::vector<LineBreak> expected{LineBreak::Prohibited, LineBreak::Prohibited, LineBreak::Prohibited,
                                          LineBreak::Mandatory};
    EXPECT_EQ(breaks, expected);
}
