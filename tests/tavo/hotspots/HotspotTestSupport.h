#pragma once
// The fixture of the hotspot and input tests: tests/fixtures/hotspots (see its README) on an
// 800 x 600 screen, the log captured at Info, and touches fed frame by frame. World point (x, y)
// is at screen point (60x + 400, 60y + 300).

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputEvents.h"
#include "engine/log/Log.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/Screen.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {

class HotspotFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        previousLevel_ = Engine::Log::MinimumLevel();
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
        Engine::Screen::SetSize(800, 600);
        ASSERT_TRUE(OpenContent("hotspots"));
        ASSERT_TRUE(OpenScene("Start"));
        RunFrames(10);  // past the click lock-out that starts the game
        log.Clear();
    }
    void TearDown() override {
        Engine::Screen::Reset();
        Engine::Log::SetMinimumLevel(previousLevel_);
    }

    static Engine::Vector2 ScreenOf(float worldX, float worldY) {
        return {60 * worldX + 400, 60 * worldY + 300};
    }

    void Queue(const Engine::InputEvent& event) {
        const std::vector<Engine::InputEvent> events{event};
        GetRuntime().QueueInput(events);
    }
    // A finger down for one frame, up the next, then enough frames for the click lock-out to end.
    void Tap(Engine::Vector2 point, int framesAfter = 6) {
        Queue(Engine::InputEvents::TouchDown{0, point});
        RunFrames(1);
        Queue(Engine::InputEvents::TouchUp{0, point});
        RunFrames(framesAfter);
    }

    Engine::ScopedLogCapture log;

private:
    Engine::LogLevel previousLevel_ = Engine::LogLevel::Warning;
};

}  // namespace TavoTest
