// The arrow prompt on show takes the input: a tap goes to its arrows (and, when it chooses one,
// to nothing else), a drag over the screen chooses a direction on a touch screen, and while it
// disables hotspots no hotspot is found or run.

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputEvents.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/services/DisplayServices.h"
#include "tests/tavo/hotspots/HotspotTestSupport.h"

namespace TavoTest {
namespace {

class ArrowPromptInputDouble final : public Tavo::IArrowPrompt {
public:
    bool disablesHotspots = true;
    bool choosesOnClick = false;
    std::vector<Engine::Vector2> clicks;  // y from the top
    std::vector<Engine::Vector2> directions;

    void DrawArrows() override {}
    bool IsActiveArrows() const override { return true; }
    bool DisablesHotspots() const override { return disablesHotspots; }
    bool ProcessDirectionInput(float x, float y, float threshold) override {
        if (std::abs(x) <= threshold && std::abs(y) <= threshold)
            return false;
        directions.push_back({x, y});
        return true;
    }
    bool ProcessClick(float x, float yFromTop) override {
        clicks.push_back({x, yFromTop});
        return choosesOnClick;
    }
};

class ArrowPromptInputTest : public HotspotFixture {
protected:
    void SetUp() override {
        HotspotFixture::SetUp();
        Tavo::KickStarter::stateHandler()->Register(&arrows);
    }
    void TearDown() override {
        Tavo::KickStarter::stateHandler()->Unregister(&arrows);
        HotspotFixture::TearDown();
    }
    ArrowPromptInputDouble arrows;
};

TEST_F(ArrowPromptInputTest, TapsGoToTheArrowsAndHotspotsStayOffWhileTheyAreDisabled) {
    Tap(ScreenOf(-1, 0));  // screen (340, 300)
    ASSERT_EQ(arrows.clicks.size(), 1u);
    EXPECT_FLOAT_EQ(arrows.clicks[0].x, 340.0f);
    EXPECT_FLOAT_EQ(arrows.clicks[0].y, 300.0f);
    EXPECT_FALSE(log.Contains("Used the table."));

    // With hotspots left on, a tap that chooses no arrow still reaches the table; one that
    // chooses an arrow does not.
    arrows.disablesHotspots = false;
    Tap(ScreenOf(-1, 0));
    EXPECT_TRUE(log.Contains("Used the table."));
    log.Clear();
    arrows.choosesOnClick = true;
    Tap(ScreenOf(1, 0));
    EXPECT_FALSE(log.Contains("Used the cup."));
    EXPECT_EQ(arrows.clicks.size(), 3u) << arrows.directions.size();
}

TEST_F(ArrowPromptInputTest, ADragOnATouchScreenChoosesADirection) {
    const Engine::Vector2 start{400.0f, 300.0f};
    Queue(Engine::InputEvents::TouchDown{0, start});
    RunFrames(1);
    for (int step = 1; step <= 4 && arrows.directions.empty(); ++step) {
        Queue(Engine::InputEvents::TouchMove{
            0, start + Engine::Vector2(100.0f * static_cast<float>(step), 0.0f)});
        RunFrames(1);
    }
    Queue(Engine::InputEvents::TouchUp{0, start + Engine::Vector2(400.0f, 0.0f)});
    RunFrames(2);
    ASSERT_FALSE(arrows.directions.empty());
    EXPECT_GT(arrows.directions.front().x, 0.95f);  // to the right
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace TavoTest
