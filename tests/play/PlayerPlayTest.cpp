// Plays the sample's room headless as a player would: a tap on the floor walks the detective there
// round the desk, a tap on the lamp walks the detective to the lamp's spot and only then switches
// the lamp off, and a tap on the floor on the way cancels the lamp.

#include <gtest/gtest.h>

#include <vector>

#include "backends/headless/HeadlessServices.h"
#include "engine/core/World.h"
#include "engine/input/InputEvents.h"
#include "engine/log/Log.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/Screen.h"
#include "tavo/characters/Player.h"
#include "tavo/kernel/KickStarter.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

// Screen points (pixels from the bottom-left of a 1280 x 720 screen; 100 pixels a world unit,
// the world's origin at the screen's centre).
constexpr Engine::Vector2 kPlayerPlayFloorRightOfDesk{1090, 160};  // world (4.5, -2.0)
constexpr Engine::Vector2 kPlayerPlayFloorFarLeft{200, 150};       // world (-4.4, -2.1)
constexpr Engine::Vector2 kPlayerPlayLamp{930, 280};
constexpr Engine::Vector2 kPlayerPlayAboveFloor{300, 300};  // world (-3.4, -0.6): the wall
const Engine::Vector3 kPlayerPlayLampSpot{3.6f, -1.9f, 0.0f};
constexpr const char* kPlayerPlayLampLine = "The lamp clicks off.";

class PlayerPlayTest : public TavoTest::FrameworkFixture {
protected:
    void SetUp() override {
        GetRuntime().InstallPlatform(headless_);
        previousLevel_ = Engine::Log::MinimumLevel();
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
        ASSERT_TRUE(OpenContent("../../content/sample"));
        ASSERT_TRUE(OpenScene("Room"));
        // The room's case-notes list saves and loads a game as the room opens; a load starts the
        // scene afresh, so the taps come after it.
        for (int frame = 0; frame < 600 && !log.Contains("Loaded slot 1."); ++frame)
            RunFrames(1);
        ASSERT_TRUE(log.Contains("Loaded slot 1."));
        RunFrames(5);
        log.Clear();
        detective = Tavo::KickStarter::player<Tavo::Player>();
        ASSERT_NE(detective, nullptr);
    }
    void TearDown() override {
        GetRuntime().UninstallPlatform(headless_);
        Engine::Screen::Reset();
        Engine::Log::SetMinimumLevel(previousLevel_);
    }

    void Tap(Engine::Vector2 point) {
        const std::vector<Engine::InputEvent> down{Engine::InputEvents::TouchDown{0, point}};
        GetRuntime().QueueInput(down);
        RunFrames(1);
        const std::vector<Engine::InputEvent> up{Engine::InputEvents::TouchUp{0, point}};
        GetRuntime().QueueInput(up);
        RunFrames(1);
    }
    // Runs frames until the detective stands still (at most 20 s), noting whether it ever stood
    // inside the desk's footprint (the walk may cut the footprint's corners by the arrival radius).
    void WalkUntilStill() {
        for (int frame = 0; frame < 60 * 20 && detective->IsMovingAlongPath(); ++frame) {
            RunFrames(1);
            const Engine::Vector3 at = Position();
            if (at.x > 1.9f && at.x < 3.1f && at.y > -2.0f && at.y < -1.7f)
                walkedThroughDesk = true;
        }
        RunFrames(10);
    }
    Engine::Vector3 Position() const { return detective->GetTransform().GetPosition(); }
    static float FlatDistance(Engine::Vector3 a, Engine::Vector3 b) {
        return Engine::Vector2{a.x - b.x, a.y - b.y}.Magnitude();
    }

    Engine::HeadlessServices headless_{nullptr, {}};
    Engine::LogLevel previousLevel_ = Engine::LogLevel::Warning;
    Engine::ScopedLogCapture log;
    Tavo::Player* detective = nullptr;
    bool walkedThroughDesk = false;
};

TEST_F(PlayerPlayTest, ATapOnTheFloorWalksTheDetectiveThereRoundTheDesk) {
    const Engine::Vector3 start = Position();
    EXPECT_LT(FlatDistance(start, {-2.5f, -2.0f, 0.0f}), 0.05f);  // the room's entry
    Tap(kPlayerPlayFloorRightOfDesk);
    EXPECT_TRUE(detective->IsMovingAlongPath());
    WalkUntilStill();
    EXPECT_LT(FlatDistance(Position(), {4.5f, -2.0f, 0.0f}), 0.35f) << Position().x << ", " << Position().y;
    EXPECT_FALSE(walkedThroughDesk);

    // A tap on the wall above the floor walks to the nearest floor below it.
    Tap(kPlayerPlayAboveFloor);
    WalkUntilStill();
    EXPECT_NEAR(Position().x, -3.4f, 0.35f);
    EXPECT_GT(Position().y, -1.75f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(PlayerPlayTest, ATapOnTheLampWalksToItsSpotAndThenSwitchesItOff) {
    Tap(kPlayerPlayLamp);
    RunFrames(10);
    EXPECT_FALSE(log.Contains(kPlayerPlayLampLine));  // still on the way
    EXPECT_TRUE(detective->IsMovingAlongPath());
    WalkUntilStill();
    EXPECT_TRUE(log.Contains(kPlayerPlayLampLine));
    EXPECT_LT(FlatDistance(Position(), kPlayerPlayLampSpot), 0.35f) << Position().x << ", " << Position().y;
    EXPECT_FALSE(walkedThroughDesk);
}

TEST_F(PlayerPlayTest, AnotherTapOnTheWayCancelsTheLamp) {
    Tap(kPlayerPlayLamp);
    RunFrames(20);
    Tap(kPlayerPlayFloorFarLeft);
    WalkUntilStill();
    RunFrames(60);
    EXPECT_FALSE(log.Contains(kPlayerPlayLampLine));
    EXPECT_LT(FlatDistance(Position(), {-4.4f, -2.1f, 0.0f}), 0.35f) << Position().x << ", " << Position().y;
}

}  // namespace
