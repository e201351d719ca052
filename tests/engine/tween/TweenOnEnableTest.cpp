// Tweens authored on a component: loaded from JSON, played on enable, killed on disable.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/tween/TweenOnEnable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/tween/TweenFixture.h"

namespace Engine::Testing {
namespace {

// Each test fills one component from JSON while its button is inactive, then activates the button
// to start the tweens, since enabling is what plays them. Read must therefore come before
// SetActive(true). Time moves only through Frames, and the results are read back from the button's
// own CanvasGroup, RectTransform or transform.
class TweenOnEnableTest : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        button = world.CreateObject("Button", scene);
        button->SetActive(false);
        rect = button->AddComponent<RectTransform>();
        rect->anchoredPosition = {-40, 40};
        group = button->AddComponent<CanvasGroup>();
        component = button->AddComponent<TweenOnEnable>();
    }

    // A problem found while reading becomes a test failure but does not stop the test, so the
    // checks after it still run.
    void Read(const char* json) {
        ContentErrors errors;
        JsonFieldReader("test.json", errors).Read(nlohmann::json::parse(json), "", *component);
        for (const ContentError& error : errors.All())
            ADD_FAILURE() << error.ToString();
    }

    SceneObject* button = nullptr;
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    TweenOnEnable* component = nullptr;
};

TEST_F(TweenOnEnableTest, FadesAndBouncesInFromAuthoredStartsAfterTheDelay) {
    Read(R"({"tweens": [
        {"property": "CanvasGroupAlpha", "useFrom": true, "from": [0, 0, 0], "to": [1, 0, 0],
         "duration": 0.4, "delay": 0.5, "ease": "Linear"},
        {"property": "AnchoredPosition", "useFrom": true, "from": [-40, -160, 0], "to": [-40, 40, 0],
         "duration": 0.6, "delay": 0.5, "ease": "OutBounce"}]})");
    EXPECT_EQ(component->tweens[1].ease, Ease::OutBounce);
    button->SetActive(true);
    // The starts show at once, while the delay runs.
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_EQ(rect->anchoredPosition, Vector2(-40, -160));
    EXPECT_TRUE(component->IsPlaying());
    // Five frames of 0.1 s use up the 0.5 s delay and nothing more, so both tweens are still at
    // their starts.
    Frames(5);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    // 0.2 s of real movement: half of the 0.4 s fade, but a third of the 0.6 s move, whose eased
    // share is applied to the 200 units from -160 to 40.
    Frames(2);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(rect->anchoredPosition.y, -160 + 200 * Evaluate(Ease::OutBounce, 0.2f / 0.6f), 1e-3f);
    // Eleven frames make 1.1 s, the delay plus the longer tween; the fade was over at 0.9 s.
    Frames(4);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(rect->anchoredPosition, Vector2(-40, 40));
    EXPECT_FALSE(component->IsPlaying());
}

TEST_F(TweenOnEnableTest, DisablingKillsAndEnablingAgainRestarts) {
    Read(R"({"tweens": [{"property": "CanvasGroupAlpha", "useFrom": true, "from": [0, 0, 0], "to": [1, 0, 0],
                         "duration": 1, "ease": "Linear"}]})");
    button->SetActive(true);
    Frames(3);
    button->SetActive(false);
    Frames(3);
    // Only the three frames before disabling count: killing leaves alpha where it was, neither
    // completing the fade nor restoring the start.
    EXPECT_NEAR(group->alpha, 0.3f, 1e-4f);
    button->SetActive(true);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    Frames(10);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(TweenOnEnableTest, AMissingTargetComponentIsReportedAndSkipped) {
    ScopedLogCapture log;
    Read(R"({"tweens": [{"property": "SpriteAlpha", "to": [0, 0, 0]},
                        {"property": "LocalScale", "to": [2, 2, 2], "duration": 0.2}]})");
    button->SetActive(true);
    EXPECT_EQ(log.Count(LogLevel::Warning, "needs a SpriteRenderer on 'Button'"), 1);
    // The scale tween is listed after the skipped one and still plays; two frames cover its 0.2 s.
    Frames(2);
    EXPECT_EQ(button->GetTransform().GetLocalScale(), Vector3(2, 2, 2));
}

TEST_F(TweenOnEnableTest, WithoutATweenSystemNothingMovesAndItSaysSo) {
    // SetUp installed the fixture's system, so it is taken away again before the button is
    // enabled.
    Tweens::SetCurrent(nullptr);
    ScopedLogCapture log;
    Read(R"({"tweens": [{"property": "CanvasGroupAlpha", "to": [0, 0, 0]}]})");
    button->SetActive(true);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no tween system"), 1);
    EXPECT_FALSE(component->IsPlaying());
}

}  // namespace
}  // namespace Engine::Testing
