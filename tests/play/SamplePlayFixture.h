#pragma once
// A playthrough of the sample game in this process, as `tavo-play --headless` plays it: its headless
// services (pictures and fonts on a 1280 x 720 screen, silent sound) and content/sample.
//
//     class LampPlayTest : public TavoTest::SamplePlayFixture {};
//     TEST_F(LampPlayTest, ...) {
//         ASSERT_TRUE(OpenSampleScene("Room"));
//         Tap({1040, 360});
//     }

#include <string>

#include "backends/headless/HeadlessServices.h"
#include "engine/math/Vector2.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {

class SamplePlayFixture : public FrameworkFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the sample content and one of its scenes.
    bool OpenSampleScene(const std::string& scene);
    // Plays until the room's opening save-and-load is over: the save is written off the frame, so
    // how many frames that takes varies. False when no load finished within `maxFrames`.
    bool PlayPastTheOpeningLoad(int maxFrames = 1200);
    // A tap at a screen point (pixels from the bottom-left): the finger down in one frame, up in
    // the next, then `framesAfter` more frames.
    void Tap(Engine::Vector2 point, int framesAfter = 0);
    // The same with the mouse's button.
    void Click(Engine::Vector2 point);
    // The name of the active scene; empty when none.
    static std::string ActiveScene();
    // Plays until `scene` is the active one; false when it is not within `maxFrames`.
    bool RunUntilScene(const std::string& scene, int maxFrames = 600);

private:
    Engine::HeadlessServices headless_{nullptr, {}};
};

}  // namespace TavoTest
