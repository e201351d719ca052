// Plays the sample's hall: the camera follows the detective, walked by taps, across a room wider than the
// screen and stops at the room's edges while the back wall scrolls slower (parallax); a tap on "カメラ演出"
// fades the screen out and in, shakes it, cross-fades to the close camera and back. Headless
// screenshots at the fade's midpoint and after the cross-fade are compared with checked-in
// pictures (regenerate them with scripts/update-reference-screenshots.sh after a change of look).

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/sdl/SdlServices.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/render/Image.h"
#include "tavo/camera/MainCamera.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/save/SaveSystem.h"
#include "tests/app/CommandRunner.h"
#include "tests/app/ScreenshotCompare.h"
#include "tests/play/SamplePlayFixture.h"

namespace {

class HallCameraPlayTest : public TavoTest::SamplePlayFixture {
protected:
    void SetUp() override {
        SamplePlayFixture::SetUp();
        ASSERT_TRUE(OpenSampleScene("Hall"));
        RunFrames(3);
    }
    static float XOf(const char* name) {
        return Engine::World::Instance().FindObject(name)->GetTransform().GetPosition().x;
    }
    static std::string Attached() {
        const Tavo::MainCamera* main = Tavo::KickStarter::mainCamera();
        const Tavo::_Camera* attached = main ? main->attachedCamera.Get() : nullptr;
        return attached ? attached->GetSceneObject().GetName() : std::string();
    }
};

TEST_F(HallCameraPlayTest, TheCameraFollowsTheDetectiveWithinTheRoomAndTheWallScrollsSlower) {
    ASSERT_EQ(Attached(), "HallCamera");
    float lowest = 1e9f;
    float highest = -1e9f;
    // Taps on the floor at the screen's right edge, then its left edge, walk the detective across
    // the hall and back; each tap is a second apart, so none is a double tap.
    for (const float edge : {1260.0f, 20.0f}) {
        for (int second = 0; second < 20; ++second) {
            Tap({edge, 200});
            for (int i = 0; i < 58; ++i) {
                RunFrames(1);
                const float camera = XOf("MainCamera");
                lowest = std::min(lowest, camera);
                highest = std::max(highest, camera);
                ASSERT_NEAR(XOf("Detective"), camera, 6.4f) << "the detective stays in view";
                ASSERT_NEAR(XOf("Background"), camera * 0.4f, 1e-3f) << "the wall moves at 0.4 of the camera";
            }
        }
        if (edge > 640) {
            EXPECT_NEAR(highest, 9.6f, 1e-3f) << "held at the right edge";
        }
    }
    EXPECT_NEAR(lowest, -9.6f, 1e-3f) << "held at the left edge";
    EXPECT_LE(highest, 9.6f + 1e-3f) << "never past the right edge";
}

TEST_F(HallCameraPlayTest, TheCameraShowFadesShakesAndCrossfadesToTheCloseCameraAndBack) {
    Tavo::MainCamera& main = *Tavo::KickStarter::mainCamera();
    Tap({1120, 80});
    RunFrames(28);
    EXPECT_NEAR(main.GetFadeAlpha(), 0.5f, 0.1f) << "half-way through the fade-out";
    RunFrames(35);
    EXPECT_GT(main.GetFadeAlpha(), 0.9f) << "covered";
    RunFrames(62);
    EXPECT_LT(main.GetFadeAlpha(), 0.05f) << "faded back in";
    EXPECT_TRUE(main.IsShaking());
    RunFrames(64);
    EXPECT_FALSE(main.IsShaking());
    EXPECT_EQ(Attached(), "CloseCamera");
    EXPECT_TRUE(main.isCrossfading);
    RunFrames(70);
    EXPECT_EQ(Attached(), "CloseCamera");
    EXPECT_FALSE(main.isCrossfading);
    EXPECT_NEAR(XOf("MainCamera"), 6.0f, 1e-3f);
    RunFrames(140);
    EXPECT_EQ(Attached(), "HallCamera") << "back to the hall's camera";
    EXPECT_FALSE(main.isFading());
}

TEST_F(HallCameraPlayTest, ASaveMadeOnTheCloseCameraLoadsBackOnIt) {
    Tavo::MainCamera& main = *Tavo::KickStarter::mainCamera();
    Tap({1120, 80});
    RunFrames(200);
    ASSERT_EQ(Attached(), "CloseCamera");
    Tavo::SaveSystem& saves = *Tavo::KickStarter::saveSystem();
    saves.SaveGame(7);
    RunFrames(10);
    RunFrames(400);
    ASSERT_EQ(Attached(), "HallCamera") << "the show has ended";
    saves.LoadGame(7);
    RunFrames(10);
    EXPECT_EQ(Attached(), "CloseCamera");
    EXPECT_NEAR(XOf("MainCamera"), 6.0f, 1e-3f);
    EXPECT_FALSE(main.isCrossfading);
}

struct HallShot {
    int frames;
    const char* reference;
};

TEST(HallCameraScreenshot, TheFadesMidpointAndTheCloseCameraMatchTheirPictures) {
    Engine::SdlServices desktop;
    Engine::ScopedPlatformHooks hooks{desktop};
    for (const HallShot& shot :
         {HallShot{34, "hall_fade_half.png"}, HallShot{270, "hall_after_crossfade.png"}}) {
        SCOPED_TRACE(shot.reference);
        const auto file = std::filesystem::temp_directory_path() /
                          ("hall-" + std::to_string(::getpid()) + "-" + std::to_string(shot.frames) + ".png");
        const App::Testing::CommandResult run = App::Testing::RunCommand(
            std::string(TAVO_PLAY_BINARY) + " --headless --scene Hall --frames " +
            std::to_string(shot.frames) +
            " --replay tests/fixtures/replays/hall_camera_show.replay --screenshot " + file.string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("[Warning]"), std::string::npos) << run.output;
        const Engine::Image picture = App::Testing::ReadScreenshot(file);
        EXPECT_LT(App::Testing::DifferingShare(
                      picture, App::Testing::ReadScreenshot(std::string("tests/fixtures/screenshots/") +
                                                            shot.reference)),
                  0.002);
        std::filesystem::remove(file);
    }
}

}  // namespace
