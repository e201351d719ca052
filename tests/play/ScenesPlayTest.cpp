// Plays the sample's door: in the study the lamp is switched off, a tap on the door shows the
// loading scene with its progress and arrives in the hall; the hall's back button returns to the
// study, where the lamp is still off. A desk switched off stays off through the hall and through a
// save game loaded back.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/headless/HeadlessServices.h"
#include "backends/sdl/SdlServices.h"
#include "engine/core/World.h"
#include "engine/input/InputEvents.h"
#include "engine/log/Log.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/TextFile.h"
#include "engine/ui/Text.h"
#include "tavo/hotspots/Hotspot.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/save/SaveSystem.h"
#include "tavo/scenes/SceneChanger.h"
#include "tests/app/CommandRunner.h"
#include "tests/app/ScreenshotCompare.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

class ScenesPlayTest : public TavoTest::FrameworkFixture {
protected:
    void SetUp() override {
        // The headless services of tavo-play --headless: a 1280 x 720 screen, silent sound.
        GetRuntime().InstallPlatform(headless_);
        ASSERT_TRUE(OpenContent("../../content/sample"));
        ASSERT_TRUE(OpenScene("Room"));
        RunFrames(3);
    }
    void TearDown() override {
        GetRuntime().UninstallPlatform(headless_);
        Engine::Screen::Reset();
    }

    // A finger's tap: hotspots take it; then past the click lock-out.
    void Tap(Engine::Vector2 point) {
        const std::vector<Engine::InputEvent> down{Engine::InputEvents::TouchDown{0, point}};
        GetRuntime().QueueInput(down);
        RunFrames(1);
        const std::vector<Engine::InputEvent> up{Engine::InputEvents::TouchUp{0, point}};
        GetRuntime().QueueInput(up);
        RunFrames(6);
    }
    static std::string ActiveScene() {
        const Engine::Scene* scene = Engine::World::Instance().GetActiveScene();
        return scene ? scene->GetName() : std::string();
    }
    // Runs frames until `scene` is active (at most `limit`); the texts the loading scene showed on the
    // way are collected.
    bool RunUntil(const std::string& scene, std::vector<std::string>* loadingTexts = nullptr,
                  int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (ActiveScene() == scene)
                return true;
            RunFrames(1);
            if (loadingTexts && ActiveScene() == "Loading") {
                if (Engine::SceneObject* progress = Engine::World::Instance().FindByPath("Canvas/Progress"))
                    loadingTexts->push_back(progress->GetComponent<Engine::Text>()->text);
            }
        }
        return ActiveScene() == scene;
    }
    static bool Shown(const char* name) {
        Engine::SceneObject* object = Engine::World::Instance().FindObject(name);
        return object && object->GetComponent<Engine::SpriteRenderer>()->IsEnabled();
    }

    // Whether the desk can be examined: a tap on it opens its interaction menu, whose "Look" icon
    // examines it (its line reaches the log).
    bool DeskAnswers() {
        const Engine::LogLevel minimum = Engine::Log::MinimumLevel();
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
        Engine::ScopedLogCapture capture;
        Tap({860, 200});
        Tavo::Menu* choices = Tavo::KickStarter::playerMenus()->FindMenu("Interaction");
        if (choices && choices->IsOn()) {
            const Engine::Rect look = choices->GetElementWithName("Look")->GetNativeRect();
            Tap({look.x + look.width / 2.0f, look.y + look.height / 2.0f});
        }
        Engine::Log::SetMinimumLevel(minimum);
        return capture.Contains("The desk's drawer is locked");
    }

    Engine::HeadlessServices headless_{nullptr, {}};
};

TEST_F(ScenesPlayTest, TheDoorLeadsThroughTheLoadingSceneToTheHallAndTheStudyIsAsItWasLeft) {
    ASSERT_TRUE(Shown("Lamp"));
    RunFrames(60);    // past the room's own save and load of its case notes
    Tap({930, 280});  // the lamp: the detective walks there, then switches it off
    for (int frame = 0; frame < 60 * 10 && Shown("Lamp"); ++frame)
        RunFrames(1);
    EXPECT_FALSE(Shown("Lamp"));
    EXPECT_FALSE(Shown("LampGlow"));

    Tap({1040, 360});  // the door
    std::vector<std::string> loadingTexts;
    ASSERT_TRUE(RunUntil("Hall", &loadingTexts));
    ASSERT_FALSE(loadingTexts.empty());
    EXPECT_EQ(loadingTexts.front(), "読み込み中… 0%");
    EXPECT_EQ(loadingTexts.back(), "読み込み中… 100%");
    Tavo::SceneChanger* changer = Tavo::KickStarter::sceneChanger();
    ASSERT_NE(changer, nullptr);
    EXPECT_EQ(changer->PreviousSceneIndex(), 1);
    RunFrames(5);

    Tap({160, 80});  // back to the study
    ASSERT_TRUE(RunUntil("Room"));
    RunFrames(3);
    EXPECT_FALSE(Shown("Lamp"));
    EXPECT_FALSE(Shown("LampGlow"));
    EXPECT_TRUE(Shown("Desk"));
    EXPECT_FALSE(changer->IsLoading());
}

TEST_F(ScenesPlayTest, ADeskSwitchedOffStaysOffThroughTheHallAndASaveGame) {
    RunFrames(3);
    const auto desk = [] {
        return Engine::World::Instance().FindObject("Desk")->GetComponent<Tavo::Hotspot>();
    };
    ASSERT_TRUE(DeskAnswers());
    // What the story would do: the desk is sealed.
    desk()->TurnOff();

    Tap({1040, 360});  // the door
    ASSERT_TRUE(RunUntil("Hall"));
    RunFrames(5);
    Tap({160, 80});  // back to the study
    ASSERT_TRUE(RunUntil("Room"));
    RunFrames(3);
    EXPECT_FALSE(desk()->IsOn());
    EXPECT_FALSE(DeskAnswers());

    auto* saves = Tavo::KickStarter::saveSystem<Tavo::SaveSystem>();
    ASSERT_NE(saves, nullptr);
    saves->SaveGame(2);
    for (int i = 0; i < 120 && saves->IsSaving(); ++i)
        RunFrames(1);
    ASSERT_FALSE(saves->IsSaving());
    desk()->TurnOn();
    ASSERT_TRUE(DeskAnswers());
    saves->LoadGame(2);
    RunFrames(30);
    EXPECT_FALSE(desk()->IsOn());
    EXPECT_FALSE(DeskAnswers());
}

TEST(ScenesPlay, ThePlayerBinaryWalksToTheHallAndBackAndTheLampStaysOff) {
    // Screenshots are read back with the desktop's picture codec.
    Engine::SdlServices desktop;
    Engine::ScopedPlatformHooks hooks{desktop};
    const auto shot =
        std::filesystem::temp_directory_path() / ("scenes-door-" + std::to_string(::getpid()) + ".png");
    const App::Testing::CommandResult run =
        App::Testing::RunCommand(std::string(TAVO_PLAY_BINARY) +
                                 " --headless --scene Room --frames 600 --replay "
                                 "tests/fixtures/replays/scenes_door.replay --screenshot " +
                                 shot.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const char* lines[] = {"Entered the room",
                           "The lamp clicks off.",
                           "The detective opens the door to the hall.",
                           "The hall is cold. The study door stands open behind you.",
                           "Entered the hall",
                           "Entered the room"};
    std::size_t at = 0;
    for (const char* line : lines) {
        at = run.output.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << run.output;
        ++at;
    }
    EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << run.output;
    // The lamp stands on the desk around x 930; the untouched study shows it there.
    const Engine::Image after = App::Testing::ReadScreenshot(shot);
    const Engine::Image untouched = App::Testing::ReadScreenshot("tests/fixtures/screenshots/room.png");
    EXPECT_GT(App::Testing::DifferingPixels(after, untouched, 900, 220, 960, 500), 500);
    std::filesystem::remove(shot);
}

}  // namespace
