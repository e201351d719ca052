// Lip-sync from a line's text: the mouth shape of each shown character, and the shapes (and mouth
// sprites) a speaking character is given frame by frame while a line scrolls, pauses and ends.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tavo/characters/Char.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/speech/Dialog.h"
#include "tavo/speech/LipSyncText.h"
#include "tavo/speech/SpeechManager.h"
#include "tests/tavo/inventory/InventoryTestSupport.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

using Shape = Tavo::LipSyncShape;

TEST(LipSyncText, EveryShownCharacterGetsTheShapeOfWhatIsSpoken) {
    struct Case {
        const char* text;
        std::vector<Shape> shapes;
    };
    const Case cases[] = {
        {"あいうえお", {Shape::A, Shape::I, Shape::U, Shape::E, Shape::O}},
        // Katakana, the long-vowel mark holding the vowel, "ン" closing the mouth.
        {"カーン", {Shape::A, Shape::A, Shape::Rest}},
        {"はっ。", {Shape::A, Shape::Rest, Shape::Rest}},
        // Kanji speak their ruby reading (へ, や), shown characters only; without ruby they open.
        {"<r=へや>部屋</r>で", {Shape::E, Shape::A, Shape::E}},
        {"<r=じけん>事件</r>", {Shape::I, Shape::E}},
        {"机", {Shape::A}},
        // Latin letters: m, b, p close, y is I, other consonants half-open; tags are not spoken.
        {"<b>Map</b> yes!",
         {Shape::Rest, Shape::A, Shape::Rest, Shape::Rest, Shape::I, Shape::E, Shape::E, Shape::Rest}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tavo::LipSyncShapesFromText(c.text), c.shapes) << c.text;
}

TEST(LipSyncText, TwoMouthSpritesMakeAClosedAndAnOpenMouth) {
    EXPECT_EQ(Tavo::Char::MouthFrameFor(Shape::Rest, 2), 0);
    EXPECT_EQ(Tavo::Char::MouthFrameFor(Shape::O, 2), 1);
    EXPECT_EQ(Tavo::Char::MouthFrameFor(Shape::O, 6), 5);
    EXPECT_EQ(Tavo::Char::MouthFrameFor(Shape::A, 1), 0);
    EXPECT_EQ(Tavo::Char::MouthFrameFor(Shape::A, 0), -1);
}

class LipSyncTest : public TavoTest::FrameworkFixture {
protected:
    void SetUp() override {
        TavoTest::RegisterInventoryTestTypes();
        ASSERT_TRUE(OpenContent("inventory/game"));
        ASSERT_TRUE(OpenScene("Start"));
        dialog = Tavo::KickStarter::dialog();
        settings = Tavo::KickStarter::speechManager();
        ASSERT_TRUE(dialog && settings);
        settings->lipSyncMode = Tavo::LipSyncMode::FromSpeechText;
        settings->scrollSubtitles = true;
        settings->textScrollSpeed = 60.0f;  // 30 characters a second: 2 frames each at 60 fps
        settings->screenTimeFactor = 0.1f;
        settings->minimumDisplayTime = 0.0f;
        Engine::SceneObject* object = Engine::World::Instance().CreateObject("Speaker");
        speaker = object->AddComponent<Tavo::Char>();
        Engine::SceneObject* mouth = Engine::World::Instance().CreateObject("Mouth");
        mouthRenderer = mouth->AddComponent<Engine::SpriteRenderer>();
        speaker->mouthObject = mouth;
        closed = Engine::Sprite::Create(nullptr, Engine::Rect{0, 0, 1, 1}, {0.5f, 0.5f}, 100, "Closed");
        open = Engine::Sprite::Create(nullptr, Engine::Rect{0, 0, 1, 1}, {0.5f, 0.5f}, 100, "Open");
        speaker->mouthSprites.resize(2);
        speaker->mouthSprites[0].Set(closed.get());
        speaker->mouthSprites[1].Set(open.get());
    }

    // The speaker's shape after each of `frames` frames.
    std::vector<Shape> ShapesOverFrames(int frames) {
        std::vector<Shape> shapes;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            shapes.push_back(speaker->GetLipSyncShape());
        }
        return shapes;
    }

    Tavo::Dialog* dialog = nullptr;
    Tavo::SpeechManager* settings = nullptr;
    Tavo::Char* speaker = nullptr;
    Engine::SpriteRenderer* mouthRenderer = nullptr;
    std::unique_ptr<Engine::Sprite> closed;
    std::unique_ptr<Engine::Sprite> open;
};

TEST_F(LipSyncTest, AScrollingLineMovesTheMouthWithTheRevealAndRestsAtItsEnd) {
    ASSERT_NE(dialog->StartDialog(&speaker->GetSceneObject(), "あんお", true, -1), nullptr);
    // Each character is spoken for the first of its 2 frames; "ん" closes the mouth; once all is
    // shown the mouth stays closed.
    const std::vector<Shape> expected{Shape::A, Shape::Rest, Shape::Rest, Shape::Rest,
                                      Shape::O, Shape::Rest, Shape::Rest};
    EXPECT_EQ(ShapesOverFrames(7), expected);
    EXPECT_EQ(mouthRenderer->GetSprite(), closed.get());
}

TEST_F(LipSyncTest, TheMouthRestsDuringAPauseAndAfterAKill) {
    Tavo::Speech* speech = dialog->StartDialog(&speaker->GetSceneObject(), "あ[wait:0.1]いいいい", true, -1);
    ASSERT_NE(speech, nullptr);
    std::vector<Shape> shapes = ShapesOverFrames(4);
    EXPECT_EQ(shapes[0], Shape::A);
    EXPECT_EQ(shapes[2], Shape::Rest);  // paused after the first character
    EXPECT_TRUE(speech->IsPaused());
    bool openAfterPause = false;
    for (int frame = 0; frame < 10 && !openAfterPause; ++frame) {
        RunFrames(1);
        openAfterPause = speaker->GetLipSyncShape() == Shape::I;
    }
    EXPECT_TRUE(openAfterPause);
    EXPECT_EQ(mouthRenderer->GetSprite(), open.get());
    dialog->KillDialog(true, false);
    EXPECT_EQ(speaker->GetLipSyncShape(), Shape::Rest);
    EXPECT_EQ(mouthRenderer->GetSprite(), closed.get());
}

TEST_F(LipSyncTest, ALineShownAtOnceIsSpokenAtTheScrollPaceAndOffMeansNoMouth) {
    settings->scrollSubtitles = false;
    ASSERT_NE(dialog->StartDialog(&speaker->GetSceneObject(), "えお", true, -1), nullptr);
    const std::vector<Shape> expected{Shape::E, Shape::Rest, Shape::O, Shape::Rest, Shape::Rest};
    EXPECT_EQ(ShapesOverFrames(5), expected);

    settings->scrollSubtitles = true;
    settings->lipSyncMode = Tavo::LipSyncMode::Off;
    ASSERT_NE(dialog->StartDialog(&speaker->GetSceneObject(), "ああああ", true, -1), nullptr);
    for (Shape shape : ShapesOverFrames(4))
        EXPECT_EQ(shape, Shape::Rest);
}

}  // namespace
