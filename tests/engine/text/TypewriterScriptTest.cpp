// When the typewriter shows each character, counted in frames of 1/60 s as the frame clock sums them.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/text/TypewriterScript.h"

using namespace Engine;

namespace {

constexpr double kTypewriterFrame = 1.0 / 60.0;

// The first frame at which character `index` shows at all, and the first at which it is whole.
std::pair<int, int> RevealFrames(const TypewriterScript& script, std::size_t index) {
    int first = -1;
    double elapsed = 0;
    for (int frame = 0; frame < 1000; ++frame, elapsed += kTypewriterFrame) {
        if (first < 0 && script.Appeared(index, elapsed))
            first = frame;
        if (script.Alpha(index, elapsed) >= 1)
            return {first, frame};
    }
    return {first, -1};
}

}  // namespace

TEST(TypewriterScript, CharactersAppearAtTheSpeedWithPausesAndFades) {
    // 10 characters a second: one every 6 frames.
    const TypewriterScript script = BuildTypewriterScript("ab<waitfor=0.5>c{fade}de{/fade}f", 10, 0.2f);
    EXPECT_EQ(script.text, "abcdef");
    struct Expected {
        std::size_t index;
        int first;
        int whole;
    };
    const Expected expected[] = {
        {0, 0, 0},                 // a at once
        {1, 6, 6},                 // b 0.1 s later
        {2, 42, 42},               // c after the half-second pause
        {3, 48, 60},               // d starts fading in at 0.8 s and is whole 0.2 s later
        {4, 54, 66}, {5, 60, 60},  // f pops in again
    };
    for (const Expected& e : expected) {
        const auto [first, whole] = RevealFrames(script, e.index);
        EXPECT_EQ(first, e.first) << "character " << e.index;
        EXPECT_EQ(whole, e.whole) << "character " << e.index;
    }
    EXPECT_NEAR(script.Alpha(3, 0.9), 0.5, 1e-4);
    EXPECT_NEAR(script.duration, 1.1, 1e-6);
    ASSERT_EQ(script.typed.size(), 6u);
    EXPECT_EQ(script.typed[2].codepoint, U'c');
}

TEST(TypewriterScript, LineBreaksTakeNoTimeAndRubyIsTypedAsItsBase) {
    const TypewriterScript script =
        BuildTypewriterScript("<r=めいたんてい>名探偵</r><br>の{fade}事{/fade}", 20, 0.5f);
    EXPECT_EQ(script.text, "<r=めいたんてい>名探偵</r><br>の事");
    // Codepoints: 名 探 偵 \n の 事; the line break shows with "の".
    ASSERT_EQ(script.revealTime.size(), 6u);
    EXPECT_NEAR(script.revealTime[2], 0.10, 1e-9);
    EXPECT_NEAR(script.revealTime[3], 0.15, 1e-9);
    EXPECT_NEAR(script.revealTime[4], 0.15, 1e-9);
    EXPECT_NEAR(script.fadeTime[5], 0.5, 1e-6);
    std::u32string typed;
    for (const auto& character : script.typed)
        typed.push_back(character.codepoint);
    EXPECT_EQ(typed, U"名探偵の事");
    EXPECT_NEAR(script.duration, 0.2 + 0.5, 1e-6);
}

TEST(TypewriterScript, SpeedZeroOrLessShowsEverythingAtOnce) {
    for (const float speed : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        const TypewriterScript script = BuildTypewriterScript("ab<waitfor=2>{fade}c{/fade}", speed, 0.5f);
        EXPECT_EQ(script.duration, 0.0) << speed;
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(script.Alpha(i, 0), 1.0f) << speed;
    }
}

TEST(TypewriterScript, PausesAtTheEndCountAndMalformedTagsAreText) {
    EXPECT_NEAR(BuildTypewriterScript("a<waitfor=\"1.5\">", 10, 0).duration, 1.5, 1e-9);
    EXPECT_NEAR(BuildTypewriterScript("<waitfor=1>", 10, 0).duration, 1.0, 1e-9);
    EXPECT_EQ(BuildTypewriterScript("<WaitFor=1>a{FADE}b{/Fade}", 10, 0).text, "ab");
    EXPECT_EQ(BuildTypewriterScript("a<waitfor=x>b<waitfor=-1>{fade", 10, 0).text,
              "a<waitfor=x>b<waitfor=-1>{fade");
    // A text shown without rich text counts every character of its tags.
    const TypewriterScript plain = BuildTypewriterScript("<b>a</b>", 10, 0, false);
    EXPECT_EQ(plain.typed.size(), 8u);
}
