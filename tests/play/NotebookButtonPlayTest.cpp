// Plays the sample's room headless: the notebook button is hidden at first, fades and bounces in
// after a second, and a tap on it changes the subtitle a player reads.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/play/SamplePlayFixture.h"

namespace {

class NotebookButtonPlayTest : public TavoTest::SamplePlayFixture {
protected:
    void SetUp() override {
        SamplePlayFixture::SetUp();
        ASSERT_TRUE(OpenSampleScene("Room"));
        Engine::World& world = Engine::World::Instance();
        Engine::SceneObject* notebook = world.FindByPath("Canvas/Notebook");
        ASSERT_NE(notebook, nullptr);
        group = notebook->GetComponent<Engine::CanvasGroup>();
        rect = notebook->GetComponent<Engine::RectTransform>();
        Engine::SceneObject* line = world.FindByPath("Canvas/Subtitle/Line");
        ASSERT_NE(line, nullptr);
        subtitle = line->GetComponent<Engine::Text>();
        ASSERT_TRUE(group && rect && subtitle);
    }

    Engine::CanvasGroup* group = nullptr;
    Engine::RectTransform* rect = nullptr;
    Engine::Text* subtitle = nullptr;
};

TEST_F(NotebookButtonPlayTest, FadesAndBouncesInThenATapChangesTheSubtitle) {
    RunFrames(10);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_EQ(rect->anchoredPosition, Engine::Vector2(40, -120));

    RunFrames(60);  // a little over a second: fading and bouncing
    EXPECT_GT(group->alpha, 0.1f);
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_GT(rect->anchoredPosition.y, -120);
    EXPECT_EQ(rect->anchoredPosition.y, static_cast<float>(static_cast<int>(rect->anchoredPosition.y)));

    RunFrames(60);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(rect->anchoredPosition, Engine::Vector2(40, 40));

    const std::string before = subtitle->text;
    Click({160, 80});
    EXPECT_NE(subtitle->text, before);
    EXPECT_EQ(subtitle->text, "手帳には「午後九時、書斎」とだけ書いてある。");
}

}  // namespace

namespace {

// The lamp's glow is a sprite animation: dark at first, then flickering between its frames.
TEST_F(NotebookButtonPlayTest, TheLampGlowFlickersThroughItsFrames) {
    Engine::SceneObject* glow = Engine::World::Instance().FindByPath("LampGlow");
    ASSERT_NE(glow, nullptr);
    const auto* renderer = glow->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    auto shown = [renderer] {
        return renderer->GetSprite() ? renderer->GetSprite()->GetReferenceName() : std::string();
    };
    RunFrames(10);
    EXPECT_EQ(shown(), "Art/LampGlowDim");
    RunFrames(30);  // past half a second at two frames a second
    EXPECT_EQ(shown(), "Art/LampGlowBright");
    RunFrames(30);
    EXPECT_EQ(shown(), "Art/LampGlowSoft");
}

}  // namespace
