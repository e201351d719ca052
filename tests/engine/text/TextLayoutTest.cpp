/*
 * Lays out text in the box font and checks where lines break, how they are measured and aligned,
 * and where the glyphs' pens land. At size 10 a wide character is 10 across, a Latin one 5, and a
 * line is 10 high with its baseline 8 below its top, so the expected numbers can be worked out by
 * hand. The y axis points up, so later lines have smaller baselines. A width of 0 in the settings
 * means that lines are not wrapped. Plain strings go through Lay, while tests that mix sizes,
 * colours or offsets hand their runs to the layout directly.
 */
#include <gtest/gtest.h>

#include "engine/text/LineBreakTable.h"
#include "tests/engine/text/TextTestSupport.h"

using namespace Engine;
using namespace Engine::TextTest;

namespace {

// Googletest turns each TEST_F body into a subclass of this class, so the protected base's members
// can be used there directly.
class TextLayoutTest : public ::testing::Test, protected BoxTextFixture {};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(TextLayoutTest, JapaneseSentenceWrapsBetweenCharactersAndPushesPunctuationDown) {
    // Five characters fit a line; the final "。" may not start one, so "い" goes down with it.
    const TextLayoutResult result = Lay("吾輩は猫である。名前はまだ無い。", Settings(50));
    EXPECT_EQ(LineTexts(result), (Lines{"吾輩は猫で", "ある。名前", "はまだ無", "い。"}));
    EXPECT_EQ(result.preferredSize, Vector2(50, 40));
}

TEST_F(TextLayoutTest, OpeningBracketIsCarriedToTheNextLine) {
    // Four characters fit, but the fourth is "「", which may not end a line, so it goes down
    // although it has room.
    const TextLayoutResult result = Lay("あいう「えお」", Settings(40));
    EXPECT_EQ(LineTexts(result), (Lines{"あいう", "「えお」"}));
}

TEST_F(TextLayoutTest, NoLineStartsOrEndsAgainstTheRulesAtAnyWidth) {
    const std::string text =
        "「ちょっと待って！」と彼女は言った。『それは……本当？』――ええ、そうよ。（カーテンの向こうで）"
        "ノックが聞こえた。";
    // From four characters on: "「ちょっ" is the longest run that may not be broken.
    for (float width = 40; width <= 200; width += 10) {
        const TextLayoutResult result = Lay(text, Settings(width));
        for (const LaidOutLine& line : result.lines) {
            // Must hold before the last glyph is looked up: with a count of 0 that index would
            // fall before the line's first glyph.
            ASSERT_GT(line.glyphCount, 0);
            const char32_t first = result.glyphs[static_cast<std::size_t>(line.firstGlyph)].codepoint;
            const char32_t last =
                result.glyphs[static_cast<std::size_t>(line.firstGlyph + line.glyphCount - 1)].codepoint;
            EXPECT_FALSE(CannotStartLine(first)) << "width " << width;
            EXPECT_FALSE(CannotEndLine(last)) << "width " << width;
            EXPECT_LE(line.width, width) << "width " << width;
        }
    }
}

TEST_F(TextLayoutTest, LatinWrapsAtSpacesAndBreaksAWordTooLongForALine) {
    // Ten narrow characters fit; the space at a line's end hangs and is not counted.
    TextLayoutResult result = Lay("the quick brown fox", Settings(50));
    EXPECT_EQ(LineTexts(result), (Lines{"the quick ", "brown fox"}));
    // Ten characters of 5 make 50, less 5 for the hanging space.
    EXPECT_FLOAT_EQ(result.lines[0].width, 45);

    result = Lay("go abcdefghijklm", Settings(25));
    // The break after the space is taken first; only then is the word of 13 letters, which no line
    // of five can hold, cut into 5, 5 and 3.
    EXPECT_EQ(LineTexts(result), (Lines{"go ", "abcde", "fghij", "klm"}));

    result = Lay("Tavoは探偵ゲーム", Settings(40));
    // Four Latin letters (20) and two wide characters (20) fill the first line exactly.
    EXPECT_EQ(LineTexts(result), (Lines{"Tavoは探", "偵ゲーム"}));
}

TEST_F(TextLayoutTest, ExplicitLineBreaks) {
    TextLayoutSettings settings = Settings(0);
    EXPECT_EQ(LineTexts(Lay("あ\nいう", settings)), (Lines{"あ", "いう"}));
    // A newline at the end opens another, empty line, so n newlines give n + 1 lines.
    EXPECT_EQ(Lay("あ\n", settings).lines.size(), 2u);
    EXPECT_EQ(Lay("\n\n", settings).lines.size(), 3u);
    // A carriage return with its newline makes one break, not two.
    EXPECT_EQ(Lay("a\r\nb", settings).lines.size(), 2u);
    // Empty lines keep their height, 3 * 10, but have no width.
    EXPECT_EQ(Lay("\n\n", settings).preferredSize, Vector2(0, 30));
}

TEST_F(TextLayoutTest, AlignmentInTheRectangle) {
    struct Case {
        TextAlignment alignment;
        float x;
        float baseline;
    };
    // "あい" is 20 x 10 in a 100 x 50 box: baseline 8 below the block's top.
    const Case cases[] = {
        {TextAlignment::UpperLeft, 0, 42},     {TextAlignment::UpperCenter, 40, 42},
        {TextAlignment::UpperRight, 80, 42},   {TextAlignment::MiddleLeft, 0, 22},
        {TextAlignment::MiddleCenter, 40, 22}, {TextAlignment::MiddleRight, 80, 22},
        {TextAlignment::LowerLeft, 0, 2},      {TextAlignment::LowerCenter, 40, 2},
        {TextAlignment::LowerRight, 80, 2},
    };
    for (const Case& c : cases) {
        TextLayoutSettings settings = Settings(100, 50);
        settings.alignment = c.alignment;
        const TextLayoutResult result = Lay("あい", settings);
        ASSERT_EQ(result.lines.size(), 1u);
        EXPECT_FLOAT_EQ(result.lines[0].x, c.x) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(result.lines[0].baseline, c.baseline) << static_cast<int>(c.alignment);
        EXPECT_EQ(result.glyphs[1].position, Vector2(c.x + 10, c.baseline));
    }
}

TEST_F(TextLayoutTest, LinesAreAlignedOneByOneAndTrailingSpacesDoNotCount) {
    TextLayoutSettings settings = Settings(0);
    settings.alignment = TextAlignment::UpperRight;
    const TextLayoutResult result = Lay("abcd  \nab", settings);
    EXPECT_FLOAT_EQ(result.preferredSize.x, 20);
    // With no width given, lines are aligned within the widest one. That is "abcd" at 20, as its
    // two spaces would add 10 if they counted; "ab" is 10 wide and so starts at 10.
    EXPECT_FLOAT_EQ(result.lines[0].x, 0);
    EXPECT_FLOAT_EQ(result.lines[1].x, 10);
}

TEST_F(TextLayoutTest, PreferredSizeAndLineSpacing) {
    TextLayoutSettings settings = Settings(0);
    EXPECT_EQ(Lay("あいう\nab", settings).preferredSize, Vector2(30, 20));
    settings.lineSpacing = 1.5f;
    const TextLayoutResult spaced = Lay("あいう\nab\nc", settings);
    // The spacing stretches only the steps between lines: two steps of 15 and one line of 10 make
    // 40.
    EXPECT_EQ(spaced.preferredSize, Vector2(30, 40));
    EXPECT_FLOAT_EQ(spaced.lines[0].baseline - spaced.lines[1].baseline, 15);
    EXPECT_EQ(Lay("", settings).preferredSize, Vector2(0, 0));
    // Empty text has no line at all, unlike text that holds just a newline.
    EXPECT_TRUE(Lay("", settings).lines.empty());
}

TEST_F(TextLayoutTest, RunsWithDifferentSizesShareTheirLinesBaseline) {
    // The third run contains the newline, so it belongs to both lines.
    const std::vector<TextRun> runs{
        TextRun{"あ", Color::Red(), 10, {}},
        TextRun{"い", Color::Blue(), 20, {}},
        TextRun{"う\nえ", Color::White(), 10, {0, 3}},
    };
    const TextLayoutResult result = layout.Layout(runs, Settings(0, 100));
    // The newline produces no glyph.
    ASSERT_EQ(result.glyphs.size(), 4u);
    const LaidOutLine& first = result.lines[0];
    // The tall run sets the line's ascent (16) and height (20).
    EXPECT_FLOAT_EQ(first.ascent, 16);
    // The rectangle's top is 100, and the ascent of 16 comes off it.
    EXPECT_FLOAT_EQ(first.baseline, 84);
    EXPECT_FLOAT_EQ(result.glyphs[0].position.y, first.baseline);
    EXPECT_FLOAT_EQ(result.glyphs[1].position.y, first.baseline);
    EXPECT_FLOAT_EQ(result.glyphs[1].position.x, 10);
    // The offset moves the run's glyphs but not the layout.
    EXPECT_EQ(result.glyphs[2].position, Vector2(30, first.baseline + 3));
    // The advances are 10, 20 and 10.
    EXPECT_FLOAT_EQ(first.width, 40);
    // The next line starts one tall line (20) below the first one's top.
    EXPECT_FLOAT_EQ(result.lines[1].baseline, 100 - 20 - 8);
    // The heights are 20 for the line with the tall run and 10 for the next.
    EXPECT_EQ(result.preferredSize, Vector2(40, 30));
    EXPECT_EQ(result.glyphs[1].color, Color::Blue());
    EXPECT_EQ(result.glyphs[1].run, 1);
}

TEST_F(TextLayoutTest, GlyphIndexCountsEveryCodepointOfEveryRun) {
    // The literal is split because a hex escape takes in every hex digit that follows, and "c" is
    // one.
    const std::vector<TextRun> runs{TextRun{"a\nb", Color::White(), 0, {}}, TextRun{"\xFF"
                                                                                    "c",
                                                                                    Color::White(),
                                                                                    0,
                                                                                    {}}};
    const TextLayoutResult result = layout.Layout(runs, Settings(0));
    ASSERT_EQ(result.glyphs.size(), 4u);
    EXPECT_EQ(result.glyphs[1].codepoint, U'b');
    // The newline has no glyph but still uses up index 1.
    EXPECT_EQ(result.glyphs[1].index, 2);
    EXPECT_EQ(result.glyphs[2].codepoint, kReplacementCharacter);
    // The invalid byte decodes to one replacement character with its own index, and the count
    // carries on from the first run.
    EXPECT_EQ(result.glyphs[2].index, 3);
    EXPECT_EQ(result.glyphs[3].index, 4);
}
