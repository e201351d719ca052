// The button click throttle: first click passes, the next N-1 frames drop clicks; ends with its owner.
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/ClickThrottle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/tween/TweenFixture.h"

namespace Engine::Testing {
namespace {

class ClickThrottleTest : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        SceneObject* object = world.CreateObject("Deduction", scene);
        object->AddComponent<RectTransform>();
        button = object->AddComponent<Button>();
    }

    // Clicks once in each of the given frames (1-based), advancing frames in between.
    void ClickInFrames(const std::vector<int>& frames) {
        for (const int frame : frames) {
            while (clock.FrameCount() < frame)
                Frame();
            button->Press();
        }
    }

    Button* button = nullptr;
    std::vector<std::int64_t> passed;
};

TEST_F(ClickThrottleTest, FirstClickPassesAndFurtherOnesWaitTenFrames) {
    ClickStream stream(*button, [this] { passed.push_back(clock.FrameCount()); });
    ClickInFrames({1, 1, 2, 10, 11, 12, 20, 21, 40});
    EXPECT_EQ(passed, (std::vector<std::int64_t>{1, 11, 21, 40}));
}

TEST_F(ClickThrottleTest, OtherWindowsAndNoThrottle) {
    ClickStream three(
        *button, [this] { passed.push_back(clock.FrameCount()); }, 3);
    ClickInFrames({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(passed, (std::vector<std::int64_t>{1, 4, 7}));
    three.Reset();
    passed.clear();
    ClickStream every(
        *button, [this] { passed.push_back(clock.FrameCount()); }, 0);
    ClickInFrames({8, 8, 9});
    EXPECT_EQ(passed, (std::vector<std::int64_t>{8, 8, 9}));
}

TEST_F(ClickThrottleTest, TheStreamEndsWithItsOwnerOrWhenDestroyed) {
    SceneObject* screen = world.CreateObject("InfoScreen", scene);
    ClickStream owned(
        *button, [this] { passed.push_back(clock.FrameCount()); }, 10, WorkOwner(screen));
    EXPECT_TRUE(owned.IsActive());
    ClickInFrames({1});
    world.DestroyImmediate(screen);
    EXPECT_FALSE(owned.IsActive());
    ClickInFrames({20});
    EXPECT_EQ(passed, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(button->Clicked().Count(), 0u);  // it left the button's list at the first click after

    {
        ClickStream scoped(*button, [this] { passed.push_back(clock.FrameCount()); });
        EXPECT_EQ(button->Clicked().Count(), 1u);
    }
    EXPECT_EQ(button->Clicked().Count(), 0u);

    // The button going first leaves nothing to unsubscribe from.
    ClickStream onButton(*button, [] {});
    world.DestroyImmediate(&button->GetSceneObject());
    EXPECT_FALSE(onButton.IsActive());
    onButton.Reset();
}

}  // namespace
}  // namespace Engine::Testing
