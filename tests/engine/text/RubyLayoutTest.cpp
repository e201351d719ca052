// Ruby laid out with the box font at size 10 (readings at 5: wide characters 5 across, line
// height 5, descent 1): where readings go, which lines grow, and that a base never splits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/text/LineBreakTable.h"
#include "engine/text/RichText.h"
#include "tests/engine/text/TextTestSupport.h"

using namespace Engine;
using namespace Engine::TextTest;

namespace {

class RubyLayoutTest : public ::testing::Test, protected BoxTextFixture {
protected:
    TextLayoutResult LayRich(const std::string& markup, float width) {
        const RichText text = ParseRichText(markup, RichTextBase{Color::White(), 10, 0});
        TextLayoutResult result;
        layout.Layout(text, Settings(width), result);
        return result;
    }
};

struct RubyLayoutCase {
    const char* name;
    const char* markup;
    float width;
    std::vector<std::string> lines;
    std::vector<float> lineHeights;
    // Per ruby: the line it is on, the x of its reading's first glyph and of its base's first glyph.
    std::vector<std::vector<float>> rubies;
};

}  // namespace

TEST_F(RubyLayoutTest, ReadingsSitCentredAboveTheirBasesAndOnlyTheirLinesGrow) {
    const RubyLayoutCase cases[] = {
        {"one ruby as wide as its base", "<r=めいたんてい>名探偵</r>", 0, {"名探偵"}, {15}, {{0, 0, 0}}},
        // Over plain neighbours a reading may reach by a quarter of the base size; beyond that,
        // or with no plain neighbour, the base is spread.
        {"a wider reading reaches over its neighbours",
         "あ<r=じけん>事</r>い",
         0,
         {"あ事い"},
         {15},
         {{0, 7.5f, 10}}},
        {"a much wider reading also spreads its base",
         "あ<r=とうきょう>京</r>い",
         0,
         {"あ京い"},
         {15},
         {{0, 7.5f, 15}}},
        {"a wider reading with no neighbour spreads its base",
         "<r=じけん>事</r>",
         0,
         {"事"},
         {15},
         {{0, 0, 2.5f}}},
        {"a reading narrower than its base is centred", "<r=ぼ>帳簿</r>", 0, {"帳簿"}, {15}, {{0, 7.5f, 0}}},
        {"two in a line",
         "<r=じけん>事件</r><r=ぼ>簿</r>",
         0,
         {"事件簿"},
         {15},
         {{0, 2.5f, 0}, {0, 22.5f, 20}}},
        {"readings of neighbouring rubies never meet",
         "<r=じけん>事</r><r=ぼうし>帽</r>",
         0,
         {"事帽"},
         {15},
         {{0, 0, 2.5f}, {0, 15, 17.5f}}},
        // "あいう事" would fit 40, but the base goes down whole with its reading.
        {"ruby at a line break",
         "あいう<r=じけん>事件</r>",
         40,
         {"あいう", "事件"},
         {10, 15},
         {{1, 2.5f, 0}}},
        {"a line with and a line without", "<r=か>火</r><br>水", 0, {"火", "水"}, {15, 10}, {{0, 2.5f, 0}}},
        {"a base wider than the line overflows it",
         "<r=とうきょう>東京都</r>",
         20,
         {"東京都"},
         {15},
         {{0, 2.5f, 0}}},
    };
    for (const RubyLayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TextLayoutResult result = LayRich(c.markup, c.width);
        EXPECT_EQ(LineTexts(result), c.lines);
        ASSERT_EQ(result.lines.size(), c.lineHeights.size());
        float total = 0;
        for (std::size_t l = 0; l < c.lineHeights.size(); ++l) {
            EXPECT_FLOAT_EQ(result.lines[l].height, c.lineHeights[l]) << "line " << l;
            total += c.lineHeights[l];
        }
        EXPECT_FLOAT_EQ(result.preferredSize.y, total) << "the size is known before drawing";
        ASSERT_EQ(result.rubies.size(), c.rubies.size());
        for (std::size_t r = 0; r < c.rubies.size(); ++r) {
            const LaidOutRuby& ruby = result.rubies[r];
            const LaidOutGlyph& reading = result.rubyGlyphs[static_cast<std::size_t>(ruby.firstGlyph)];
            const LaidOutGlyph& base = result.glyphs[static_cast<std::size_t>(ruby.baseFirstGlyph)];
            EXPECT_EQ(ruby.line, static_cast<int>(c.rubies[r][0])) << "ruby " << r;
            EXPECT_EQ(reading.line, ruby.line);
            EXPECT_EQ(base.line, ruby.line) << "ruby " << r;
            EXPECT_FLOAT_EQ(reading.position.x, c.rubies[r][1]) << "ruby " << r;
            EXPECT_FLOAT_EQ(base.position.x, c.rubies[r][2]) << "ruby " << r;
            // Above the base: its ascent (8) plus the reading's descent (1).
            EXPECT_FLOAT_EQ(reading.position.y - base.position.y, 9) << "ruby " << r;
        }
    }
}

TEST_F(RubyLayoutTest, ReadingsTakeTheirBasesLookAndAreRevealedWithIt) {
    const RichText text = ParseRichText("<color=#00FF00><b><r=めいたんてい>名探偵</r></b></color>の",
                                        RichTextBase{Color::White(), 10, 0});
    TextLayoutResult result;
    layout.Layout(text, Settings(0), result);
    ASSERT_EQ(result.rubyGlyphs.size(), 6u);
    for (std::size_t j = 0; j < 6; ++j) {
        const LaidOutGlyph& glyph = result.rubyGlyphs[j];
        EXPECT_EQ(glyph.color, Color::Green());
        EXPECT_EQ(glyph.styles, kTextBold);
        EXPECT_EQ(rasterizer.FontPixelSize(glyph.font), 5);
        // Two reading characters per base character.
        EXPECT_EQ(glyph.index, static_cast<int>(j / 2));
    }
}

TEST_F(RubyLayoutTest, JapaneseLineBreakingAppliesToTheBaseText) {
    // The base before "。" may not end the line alone: "。" cannot start one.
    const TextLayoutResult result = LayRich("あいう<r=え>絵</r>。", 40);
    EXPECT_EQ(LineTexts(result), (std::vector<std::string>{"あいう", "絵。"}));
    // From 40 on: "「名探偵" is the longest stretch that may not be broken.
    for (float width = 40; width <= 120; width += 5) {
        const TextLayoutResult wrapped =
            LayRich("「<r=めいたんてい>名探偵</r>の<r=じけん>事件</r><r=ぼ>簿</r>」、はじまり。", width);
        for (const LaidOutLine& line : wrapped.lines) {
            const char32_t first = wrapped.glyphs[static_cast<std::size_t>(line.firstGlyph)].codepoint;
            EXPECT_FALSE(CannotStartLine(first)) << "width " << width;
        }
        for (const LaidOutRuby& ruby : wrapped.rubies) {
            for (int g = 0; g < ruby.baseGlyphCount; ++g)
                EXPECT_EQ(wrapped.glyphs[static_cast<std::size_t>(ruby.baseFirstGlyph + g)].line, ruby.line)
                    << "width " << width;
        }
    }
}

TEST_F(RubyLayoutTest, AuthoredSizesOutOfRangeAreClampedToWhatFontsCanBe) {
    const TextLayoutResult huge = LayRich("<size=1e30>あ</size><size=1000%><size=1000%>い</size></size>", 0);
    ASSERT_EQ(huge.glyphs.size(), 2u);
    EXPECT_EQ(rasterizer.FontPixelSize(huge.glyphs[0].font), 1024);
    EXPECT_EQ(rasterizer.FontPixelSize(huge.glyphs[1].font), 1000);
    const TextLayoutResult tiny = LayRich("<size=0.001>う</size>", 0);
    EXPECT_EQ(rasterizer.FontPixelSize(tiny.glyphs[0].font), 1);
}
