// Rich-text tags read into runs, tags that are shown as text, and the partial display that keeps
// the open tags of a cut text balanced.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/RichText.h"

using namespace Engine;

namespace {

// Each run as "{flags}text": b bold, i italic, s<size>, c<RRGGBBAA> for a tag's colour,
// r<reading> for a ruby base.
std::string DescribeRichRuns(const RichText& text) {
    std::string out;
    for (const RichTextRun& run : text.runs) {
        std::string flags;
        if (run.styles & kTextBold)
            flags += "b";
        if (run.styles & kTextItalic)
            flags += "i";
        // 10 is the base size that the callers parse with, so only a size changed by a tag is
        // shown.
        if (run.size != 10)
            flags += "s" + std::to_string(static_cast<int>(run.size));
        // The substr drops the leading "#" of the hex form.
        if (run.colored)
            flags += "c" + run.color.ToHex().substr(1);
        // A run's ruby is an index into the text's list of rubies, negative when the run has none.
        if (run.ruby >= 0)
            flags += "r" + text.rubies[static_cast<std::size_t>(run.ruby)].reading;
        out += "{" + flags + "}" + (run.text == "\n" ? std::string("⏎") : run.text);
    }
    return out;
}

struct RichParseCase {
    const char* markup;
    const char* runs;
};

}  // namespace

TEST(RichText, TagsBecomeRunsAndEverythingElseIsShownAsText) {
    // A percentage is taken of the enclosing size: 25% inside size 20 gives 5, while 150% at the
    // top level gives 15 from the base 10. Tag names match in either case. Rubies do not nest: the
    // first closing tag ends the outer one, so the inner opening tag and the spare closing tag
    // stay as text.
    const RichParseCase cases[] = {
        {"<b>太</b>字<i>斜</i>", "{b}太{}字{i}斜"},
        {"<B><i>両</I></b>", "{bi}両"},
        {"<size=20>大<size=25%>小</size></size>並", "{s20}大{s5}小{}並"},
        {"<size=\"150%\">x</size>", "{s15}x"},
        {"<color=#FF000080>赤</color><color=blue>青</color>", "{cFF000080}赤{c0000FFFF}青"},
        {"一<br>二<br/>三", "{}一{}⏎{}二{}⏎{}三"},
        // Closing the outer tag first leaves the inner one open.
        {"<b>a<i>b</b>c</i>d", "{b}a{bi}b{i}c{}d"},
        // Unknown tags, bad values, stray closes and unclosed brackets are text.
        {"<u>x</u>", "{}<u>x</u>"},
        {"<size=abc>x</size>", "{}<size=abc>x</size>"},
        {"<size=-4>x", "{}<size=-4>x"},
        {"<color=#12>x", "{}<color=#12>x"},
        {"</b>x", "{}</b>x"},
        {"a<b", "{}a<b"},
        {"<b=1>x", "{}<b=1>x"},
        // Ruby: lazily matched, either name, quoted or not, tags inside the base.
        {"<r=めいたんてい>名探偵</r>の<ruby=\"じけん\">事件</ruby>簿",
         "{rめいたんてい}名探偵{}の{rじけん}事件{}簿"},
        {"<r=a>x</ruby><r=b>y</r>", "{ra}x{rb}y"},
        {"<r=かな><b>仮</b>名</r>", "{brかな}仮{rかな}名"},
        {"<r=よみ>読", "{}<r=よみ>読"},
        {"<r=>x</r>", "{}<r=>x</r>"},
        {"</r>x", "{}</r>x"},
        {"<r=a>x<r=b>y</r>z</r>", "{ra}x<r=b>y{}z</r>"},
    };
    for (const RichParseCase& c : cases) {
        const RichText parsed = ParseRichText(c.markup, RichTextBase{Color::White(), 10, 0});
        EXPECT_EQ(DescribeRichRuns(parsed), c.runs) << c.markup;
    }
}

TEST(RichText, RunsKnowWhereTheyCameFrom) {
    const std::string markup = "ab<b>cd</b><br>e";
    const RichText parsed = ParseRichText(markup);
    ASSERT_EQ(parsed.runs.size(), 4u);
    // The source is an offset into the markup and points past the tag: "ab" and the opening tag
    // take 5 bytes.
    EXPECT_EQ(parsed.runs[1].source, 5u);
    EXPECT_EQ(markup.substr(parsed.runs[1].source, 2), "cd");
    // A line break shows no character of its own, so its run points at the tag itself.
    EXPECT_EQ(parsed.runs[2].source, markup.find("<br>"));
    EXPECT_EQ(parsed.runs[3].source, markup.size() - 1);
}

TEST(RichText, CharactersCountTheShownTextWithoutReadingsOrLineBreaks) {
    EXPECT_EQ(CountRichTextCharacters("<b>太字</b>"), 2u);
    EXPECT_EQ(CountRichTextCharacters("<r=めいたんてい>名探偵</r>の"), 4u);
    // The tag and the raw newline both count as nothing, but the space counts: a, b, c, space, d.
    EXPECT_EQ(CountRichTextCharacters("a<br>b\nc d"), 5u);
    // An unknown tag is shown as text, so its brackets count too.
    EXPECT_EQ(CountRichTextCharacters("<u>"), 3u);
}

TEST(RichTextPrefix, KeepsTheOpenTagsOfACutTextBalanced) {
    struct PrefixCase {
        const char* markup;
        std::size_t characters;
        const char* expected;
    };
    // A tag is written only once a character after it is shown, so a cut at 0 gives an empty
    // string and a cut before a line break leaves the break out. A ruby cut short is rewritten
    // under its short name with a quoted reading, unless the reading itself contains a quote. A
    // ruby shown whole keeps its authored spelling.
    const PrefixCase cases[] = {
        {"<b>太字</b>です", 0, ""},
        {"<b>太字</b>です", 1, "<b>太</b>"},
        {"<b>太字</b>です", 3, "<b>太字</b>で"},
        {"<b>太字</b>です", 4, "<b>太字</b>です"},
        {"<color=red><i>abc</i></color>", 2, "<color=red><i>ab</i></color>"},
        {"<b>a<i>b</b>c</i>d", 3, "<b>a<i>b</b>c</i>"},
        {"<b>a<i>b</b>cd</i>", 3, "<b>a<i>b</b>c</i>"},
        {"<size=20>a</size><b>b</b>", 1, "<size=20>a</size>"},
        {"<b>abc", 2, "<b>ab</b>"},
        {"a<br>b", 1, "a"},
        {"a<br>b", 2, "a<br>b"},
        {"<u>x", 2, "<u"},
        // A ruby cut inside its base keeps the matching part of its reading.
        {"<r=めいたんてい>名探偵</r>の", 1, "<r=\"めい\">名</r>"},
        {"<r=めいたんてい>名探偵</r>の", 2, "<r=\"めいたん\">名探</r>"},
        {"<r=めいたんてい>名探偵</r>の", 3, "<r=めいたんてい>名探偵</r>"},
        {"<b><ruby=じけん>事件</ruby></b>", 1, "<b><r=\"じけ\">事</r></b>"},
        {"<r=a\"b>xy</r>", 1, "<r=a\">x</r>"},
    };
    for (const PrefixCase& c : cases) {
        EXPECT_EQ(RichTextPrefix(c.markup, c.characters), c.expected) << c.markup << " @" << c.characters;
    }
}

TEST(RichTextPrefix, EveryCutShowsExactlyItsCharactersInTheirLooks) {
    const std::string markup =
        "「<r=めいたんてい>名探偵</r>の<b>事件<color=#FF0000>簿</color></b>」<br><size=150%><i>第一話</i></"
        "size>";
    const std::size_t total = CountRichTextCharacters(markup);
    // That is 9 characters before the line break and 3 after it; readings are not counted.
    ASSERT_EQ(total, 12u);
    const RichText whole = ParseRichText(markup, RichTextBase{Color::White(), 10, 0});
    for (std::size_t k = 0; k <= total; ++k) {
        const std::string prefix = RichTextPrefix(markup, k);
        EXPECT_EQ(CountRichTextCharacters(prefix), k) << prefix;
        // The prefix reads as the same runs cut short: no tag is left over as text.
        const RichText part = ParseRichText(prefix, RichTextBase{Color::White(), 10, 0});
        // Must hold before the loop, which uses the same index for both lists.
        ASSERT_LE(part.runs.size(), whole.runs.size()) << prefix;
        for (std::size_t r = 0; r < part.runs.size(); ++r) {
            // A match of rfind at position 0 means that the whole text's run starts with the cut
            // one. Together with the character count above, this pins down what is shown.
            EXPECT_EQ(whole.runs[r].text.rfind(part.runs[r].text, 0), 0u) << prefix;
            EXPECT_EQ(part.runs[r].styles, whole.runs[r].styles) << prefix;
            EXPECT_EQ(part.runs[r].size, whole.runs[r].size) << prefix;
            // Only the presence of a ruby is compared, because a cut ruby has a shorter reading.
            EXPECT_EQ(part.runs[r].ruby >= 0, whole.runs[r].ruby >= 0) << prefix;
        }
    }
}

TEST(RichTextPrefix, RubyReadingsGrowWithTheirBase) {
    EXPECT_EQ(RubyReadingShown(6, 3, 0), 0u);
    // The arguments are the reading's length, the base's length and the base characters shown. The
    // share is rounded up: 6 * 1 / 3 is 2, 3 * 1 / 2 becomes 2, and 1 * 1 / 3 becomes 1.
    EXPECT_EQ(RubyReadingShown(6, 3, 1), 2u);
    EXPECT_EQ(RubyReadingShown(3, 2, 1), 2u);
    EXPECT_EQ(RubyReadingShown(1, 3, 1), 1u);
    // An empty base has no share to work out, so the whole reading is shown.
    EXPECT_EQ(RubyReadingShown(4, 0, 0), 4u);
}
