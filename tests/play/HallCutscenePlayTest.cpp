// Plays the sample hall's object cutscene: a tap on the "花瓶を見る" button lights the lamp, a vase
// appears on the left and fades in, jumps to its place under the lamp, fades out and is removed,
// and the lamp goes out; then the hall is back in play. The player binary's picture shows the vase
// under the lamp while it stands there, lighter there than in the shade on the left (the hall's
// tint map).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/sdl/SdlServices.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "tavo/display/Light2D.h"
#include "tavo/kernel/GameState.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tests/app/CommandRunner.h"
#include "tests/app/ScreenshotCompare.h"
#include "tests/play/SamplePlayFixture.h"

namespace {

class HallCutscenePlayTest : public TavoTest::SamplePlayFixture {
protected:
    void SetUp() override {
        SamplePlayFixture::SetUp();
        ASSERT_TRUE(OpenSampleScene("Hall"));
        RunFrames(5);
    }
    static Engine::SpriteRenderer* Vase() {
        Engine::SceneObject* vase = Engine::World::Instance().FindObject("Vase");
        return vase ? vase->GetComponent<Engine::SpriteRenderer>() : nullptr;
    }
    static bool LampLit() {
        Engine::SceneObject* lamp = Engine::World::Instance().FindObject("HallLamp");
        return lamp && lamp->GetComponent<Tavo::Light2D>()->IsEnabled();
    }
    static Tavo::GameState State() { return Tavo::KickStarter::stateHandler()->gameState(); }
};

TEST_F(HallCutscenePlayTest, TheVaseAppearsMovesUnderTheLampFadesAndGoes) {
    EXPECT_EQ(Vase(), nullptr);
    EXPECT_FALSE(LampLit());

    Tap({640, 80});  // 花瓶を見る
    EXPECT_EQ(Vase(), nullptr) << "added before the still camera arrived";
    RunFrames(30);  // the half-second move to the still camera
    ASSERT_NE(Vase(), nullptr) << "the vase was not added";
    EXPECT_TRUE(LampLit());
    EXPECT_EQ(State(), Tavo::GameState::Cutscene);
    const float early = Vase()->GetColor().a;
    EXPECT_LT(early, 0.5f);

    RunFrames(34);  // the half-second fade-in is over
    EXPECT_FLOAT_EQ(Vase()->GetColor().a, 1.0f);
    Engine::Vector3 at = Vase()->GetSceneObject().GetTransform().GetPosition();
    EXPECT_NEAR(at.x, -3.0f, 1e-3f);

    RunFrames(35);  // the pause, then the jump to its place under the lamp
    at = Vase()->GetSceneObject().GetTransform().GetPosition();
    EXPECT_NEAR(at.x, 2.5f, 1e-3f);
    EXPECT_NEAR(at.y, -1.2f, 1e-3f);

    RunFrames(60);  // the pause and half of the fade-out
    ASSERT_NE(Vase(), nullptr);
    EXPECT_GT(Vase()->GetColor().a, 0.2f);
    EXPECT_LT(Vase()->GetColor().a, 0.8f);

    RunFrames(40);  // faded out and removed, the lamp out
    EXPECT_EQ(Vase(), nullptr);
    EXPECT_FALSE(LampLit());
    RunFrames(32);  // back to the camera that follows the walker
    EXPECT_EQ(State(), Tavo::GameState::Normal);

    // A second tap plays it again from the start.
    Tap({640, 80});
    RunFrames(30);
    ASSERT_NE(Vase(), nullptr);
    EXPECT_TRUE(LampLit());
}

TEST(HallCutscenePlay, ThePictureShowsTheVaseUnderTheLitLamp) {
    Engine::SdlServices desktop;
    Engine::ScopedPlatformHooks hooks{desktop};
    const std::string stem = std::to_string(::getpid());
    const auto withVase = std::filesystem::temp_directory_path() / ("hall-vase-" + stem + ".png");
    const auto early = std::filesystem::temp_directory_path() / ("hall-early-" + stem + ".png");
    // Both pictures are taken through the show's still camera: frame 75, the vase stands on the
    // left, in the shade of the hall's tint map; frame 125, it has stood under the lit lamp for a
    // moment and the fade-out has not begun.
    const std::string play = std::string(TAVO_PLAY_BINARY) +
                             " --headless --scene Hall --replay tests/fixtures/replays/hall_vase.replay";
    for (const auto& [frames, picture] : {std::pair{125, withVase}, std::pair{75, early}}) {
        const App::Testing::CommandResult run = App::Testing::RunCommand(
            play + " --frames " + std::to_string(frames) + " --screenshot " + picture.string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("[Warning]"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << run.output;
    }
    const Engine::Image shown = App::Testing::ReadScreenshot(withVase);
    const Engine::Image left = App::Testing::ReadScreenshot(early);
    // The vase stands around (890, 240) from the bottom-left at the end, around (340, 240) first.
    EXPECT_GT(App::Testing::DifferingPixels(shown, left, 870, 200, 910, 280), 1000)
        << "no vase under the lamp";
    EXPECT_GT(App::Testing::DifferingPixels(left, shown, 320, 200, 360, 280), 1000) << "no vase on the left";
    auto brightness = [](const Engine::Image& image, int x, int y) {
        const Engine::ColorBytes& pixel = image.pixels[static_cast<std::size_t>(y * image.width + x)];
        return pixel.r + pixel.g + pixel.b;
    };
    EXPECT_LT(brightness(left, 340, 222) + 60, brightness(shown, 890, 222));
    std::filesystem::remove(early);
    std::filesystem::remove(withVase);
}

}  // namespace
