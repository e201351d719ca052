// A canvas text showing rich text with ruby, typed out by a Typewriter over real time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/ScopedLogCapture.h"
#include "engine/render/DrawList.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"
#include "engine/ui/UiDraw.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine::Testing {
namespace {

// The Text and its Typewriter sit on one scene object, and the tests step them frame by frame and
// judge the result by the quads drawn. Frame moves a clock that belongs to the fixture and is
// installed as the current time, so a run of frames is a known stretch of time. The number of
// quads tells how much is revealed, while typedOut collects the characters the typewriter
// announces. Fields that matter at the start are set before the first Frame, because pending
// starts run inside it.
class TextTypewriterTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Time::SetCurrent(&clock);
        Canvas* canvas = MakeCanvas("Canvas");
        text = MakeRect("Line", *canvas, {0, 0, 400, 100})->GetSceneObject().AddComponent<Text>();
        text->fontSize = 20;
    }
    void TearDown() override {
        // The current time points at a member of this fixture, so it is cleared before that member
        // goes away.
        Time::SetCurrent(nullptr);
        UiTest::TearDown();
    }

    Typewriter* AddTypewriter(float speed) {
        auto* typewriter = text->GetSceneObject().AddComponent<Typewriter>();
        typewriter->charactersPerSecond = speed;
        // typedOut is only ever added to, so a test that shows several texts finds the announced
        // characters of all of them in a row.
        typewriter->CharacterVisible().Subscribe([this](char32_t c) { typedOut.push_back(c); });
        return typewriter;
    }

    // One frame of 1/60 s: updates, then the canvas is drawn; returns the drawn quads.
    std::vector<DrawQuad> Frame() {
        clock.BeginFrame(1.0 / 60);
        // Starts come before updates, so a component added since the last frame starts and gets
        // its first update in the same frame.
        world.RunPendingStarts();
        world.RunUpdate();
        list.Reset(Screen::Width(), Screen::Height());
        DrawUi(list);
        std::vector<DrawQuad> quads;
        for (const DrawItem* item : list.OverlayInDrawOrder())
            quads.push_back(std::get<DrawQuad>(item->shape));
        return quads;
    }
    // Counts the frame that reaches the number as well, and returns 0 when the limit passes
    // without it; 600 frames are 10 seconds.
    std::size_t FramesUntilQuads(std::size_t count, int limit = 600) {
        for (int frame = 1; frame <= limit; ++frame) {
            if (Frame().size() >= count)
                return static_cast<std::size_t>(frame);
        }
        return 0;
    }

    Clock clock;
    DrawList list;
    Text* text = nullptr;
    std::u32string typedOut;
};

TEST_F(TextTypewriterTest, TypesTheTextOutWithItsRubyAndAnnouncesEachCharacter) {
    text->text = "<r=めいたんてい>名探偵</r>の<waitfor=0.5>事件";
    Typewriter* typewriter = AddTypewriter(10);

    // Frame 1 starts typing: the first base character and its first two reading characters.
    std::vector<DrawQuad> quads = Frame();
    EXPECT_EQ(quads.size(), 3u);
    EXPECT_EQ(text->text, "<r=めいたんてい>名探偵</r>の事件") << "the Text gets the text without the pause";
    EXPECT_EQ(typedOut, U"名");
    // One character every 6 frames: the whole ruby (3 + 6 quads) 12 frames on.
    for (int i = 0; i < 12; ++i)
        quads = Frame();
    EXPECT_EQ(quads.size(), 9u);
    EXPECT_EQ(typedOut, U"名探偵");
    // "の" at 0.3 s, then the half-second pause before "事" at 0.9 s, "件" at 1.0 s.
    EXPECT_EQ(FramesUntilQuads(11), 42u);
    EXPECT_TRUE(typewriter->IsTyping());
    EXPECT_EQ(FramesUntilQuads(12), 6u);
    Frame();
    EXPECT_FALSE(typewriter->IsTyping());
    EXPECT_EQ(typedOut, U"名探偵の事件");
    EXPECT_TRUE(text->GetRevealAlpha().empty()) << "done: the text is shown whole";
}

TEST_F(TextTypewriterTest, SkipShowsTheRestAtOnceWithoutTypingSounds) {
    text->text = "あいうえお";
    Typewriter* typewriter = AddTypewriter(5);
    int ended = 0;
    typewriter->TypingEnded().Subscribe([&ended] { ++ended; });
    Frame();
    // At 5 characters a second the next one is due after 12 frames, so the second frame still
    // shows one.
    EXPECT_EQ(Frame().size(), 1u);
    typewriter->SkipToEnd();
    EXPECT_EQ(Frame().size(), 5u);
    EXPECT_FALSE(typewriter->IsTyping());
    EXPECT_EQ(typedOut, U"あ");
    EXPECT_EQ(ended, 1);
    typewriter->SkipToEnd();
    EXPECT_EQ(ended, 1) << "once per text";
}

TEST_F(TextTypewriterTest, ANewTextIsTypedFromItsStartAndSpeedZeroShowsItAtOnce) {
    text->text = "あいう";
    Typewriter* typewriter = AddTypewriter(10);
    Frame();
    text->SetText("かきくけこ");
    EXPECT_EQ(Frame().size(), 1u) << "typed afresh";
    typewriter->charactersPerSecond = 0;
    // Speed 0 means no waiting, not standing still: さ and し twice plus す make 5 quads.
    typewriter->ShowText("<b>さし</b>す");
    EXPECT_EQ(Frame().size(), 5u) << "all at once; the two bold characters draw twice";
    EXPECT_FALSE(typewriter->IsTyping());
}

TEST_F(TextTypewriterTest, WithoutPlayOnStartTheFirstTextShowsWholeAndLaterOnesAreTyped) {
    text->text = "あいう";
    Typewriter* typewriter = AddTypewriter(10);
    typewriter->playOnStart = false;
    EXPECT_EQ(Frame().size(), 3u);
    EXPECT_FALSE(typewriter->IsTyping());
    text->SetText("かき");
    EXPECT_EQ(Frame().size(), 1u);
    typewriter->typeTextChanges = false;
    typewriter->SkipToEnd();
    text->SetText("さしす");
    EXPECT_EQ(Frame().size(), 3u) << "not typed: shown as set";
    // The first text was shown whole, き was skipped over and the third text was not typed, so か is
    // the one character announced.
    EXPECT_EQ(typedOut, U"か");
}

TEST_F(TextTypewriterTest, ATypewriterWithoutATextWarnsOnceAndDoesNothing) {
    auto* lone = world.CreateObject("Lone", scene)->AddComponent<Typewriter>();
    ScopedLogCapture capture;
    Frame();
    Frame();
    lone->ShowText("あ");
    EXPECT_EQ(capture.Count(LogLevel::Warning, "'Lone' has no Text"), 1);
    EXPECT_FALSE(lone->IsTyping());
}

TEST_F(TextTypewriterTest, FadedCharactersGrowOpaqueOverTheFadeTime) {
    text->text = "{fade}あ{/fade}";
    Typewriter* typewriter = AddTypewriter(10);
    typewriter->fadeDuration = 0.5f;
    std::vector<float> alphas;
    // Entry n is drawn at n/60 s: entry 15, at 0.25 s, is halfway through the 0.5 s fade and entry
    // 30 is its end.
    for (int frame = 0; frame < 31; ++frame) {
        const std::vector<DrawQuad> quads = Frame();
        alphas.push_back(quads.empty() ? 0.0f : quads[0].color.a);
    }
    EXPECT_FLOAT_EQ(alphas[0], 0.0f) << "appears at time 0, fully transparent";
    EXPECT_NEAR(alphas[15], 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(alphas[30], 1.0f);
    EXPECT_FALSE(typewriter->IsTyping());
}

TEST_F(TextTypewriterTest, TagColoursKeepTheirHueAndTakeTheTextsOpacity) {
    text->text = "<color=#FF0000>赤</color>白";
    text->color = Color(0, 0, 1, 0.5f);
    const std::vector<DrawQuad> quads = Frame();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(quads[1].color, Color(0, 0, 1, 0.5f));
    text->richText = false;
    // 15 characters for the opening tag, 8 for the closing one, plus 赤 and 白.
    EXPECT_EQ(Frame().size(), 25u) << "without rich text the tags are characters";
}

TEST_F(TextTypewriterTest, RubyMakesTheLineTallerForLayout) {
    text->text = "名探偵";
    text->CalculateLayoutInputVertical();
    const float plain = text->GetPreferredHeight();
    text->text = "<r=めいたんてい>名探偵</r>";
    // Measured again by hand because no frame runs here; the ruby adds half of the plain height.
    text->CalculateLayoutInputVertical();
    EXPECT_FLOAT_EQ(text->GetPreferredHeight(), plain * 1.5f);
}

}  // namespace
}  // namespace Engine::Testing
