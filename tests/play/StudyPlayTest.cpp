// Plays the sample's study close-up headless with a finger: the drawer is locked (it slides back
// shut) until the dial is turned to its third notch; then dragged open it snaps open and gives the
// torn page once; the dial turned back near its middle notch clicks into it; and both stay where
// they were left across a trip to the hall and back, and across a save and its load.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "backends/headless/HeadlessServices.h"
#include "backends/sdl/SdlServices.h"
#include "engine/core/World.h"
#include "engine/input/InputEvents.h"
#include "engine/log/Log.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/render/Screen.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/moveables/Moveable_Drag.h"
#include "tavo/save/SaveSystem.h"
#include "tests/app/CommandRunner.h"
#include "tests/app/ScreenshotCompare.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

// Screen points (pixels from the bottom-left of a 1280 x 720 screen).
constexpr Engine::Vector2 kStudyDrawerClosed{340, 240};
constexpr Engine::Vector2 kStudyToHallButton{1120, 80};
constexpr Engine::Vector2 kHallBackButton{160, 80};
constexpr Engine::Vector2 kHallBackRoomButton{1190, 680};  // "奥の部屋へ", top right
constexpr Engine::Vector2 kStudyDialCentre{940, 360};
constexpr int kStudyTornPage = 1;

class StudyPlayTest : public TavoTest::FrameworkFixture {
protected:
    void SetUp() override {
        GetRuntime().InstallPlatform(headless_);
        previousLevel_ = Engine::Log::MinimumLevel();
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
        ASSERT_TRUE(OpenContent("../../content/sample"));
        ASSERT_TRUE(OpenScene("Study"));
        RunFrames(10);
    }
    void TearDown() override {
        GetRuntime().UninstallPlatform(headless_);
        Engine::Screen::Reset();
        Engine::Log::SetMinimumLevel(previousLevel_);
    }

    void Finger(Engine::InputEvent event, int frames) {
        const std::vector<Engine::InputEvent> events{event};
        GetRuntime().QueueInput(events);
        RunFrames(frames);
    }
    // Down at the first point, through the rest a point a frame, held a moment, lifted.
    void DragAlong(const std::vector<Engine::Vector2>& path) {
        Finger(Engine::InputEvents::TouchDown{0, path.front()}, 2);
        for (std::size_t i = 1; i < path.size(); ++i)
            Finger(Engine::InputEvents::TouchMove{0, path[i]}, 1);
        RunFrames(30);
        Finger(Engine::InputEvents::TouchUp{0, path.back()}, 90);
    }
    void Tap(Engine::Vector2 point) {
        Finger(Engine::InputEvents::TouchDown{0, point}, 1);
        Finger(Engine::InputEvents::TouchUp{0, point}, 6);
    }
    static std::vector<Engine::Vector2> DrawerPull(float fromX, float toX) {
        std::vector<Engine::Vector2> path;
        const float step = toX > fromX ? 15.0f : -15.0f;
        for (float x = fromX; step > 0 ? x <= toX : x >= toX; x += step)
            path.push_back({x, kStudyDrawerClosed.y});
        return path;
    }
    // Round the dial's rim from `fromDegrees` to `toDegrees` (clockwise from the top).
    static std::vector<Engine::Vector2> DialTurn(float fromDegrees, float toDegrees) {
        std::vector<Engine::Vector2> path;
        const float step = toDegrees >= fromDegrees ? 10.0f : -10.0f;
        for (float d = fromDegrees; step > 0 ? d <= toDegrees : d >= toDegrees; d += step) {
            const float r = d * std::numbers::pi_v<float> / 180.0f;
            path.push_back(
                {kStudyDialCentre.x + 60.0f * std::sin(r), kStudyDialCentre.y + 60.0f * std::cos(r)});
        }
        return path;
    }
    static Tavo::Moveable_Drag* Draggable(const char* name) {
        Engine::SceneObject* object = Engine::World::Instance().FindObject(name);
        return object ? object->GetComponent<Tavo::Moveable_Drag>() : nullptr;
    }
    static std::string ActiveScene() {
        const Engine::Scene* scene = Engine::World::Instance().GetActiveScene();
        return scene ? scene->GetName() : std::string();
    }
    bool RunUntil(const std::string& scene) {
        for (int i = 0; i < 400 && ActiveScene() != scene; ++i)
            RunFrames(1);
        RunFrames(5);
        return ActiveScene() == scene;
    }
    static int Pages() {
        const auto* inventory = Tavo::KickStarter::runtimeInventory<Tavo::RuntimeInventory>();
        return inventory ? inventory->GetCount(kStudyTornPage) : -1;
    }
    // The dial to its third notch (which unlocks the drawer), the drawer open, and the dial back
    // in its middle notch, as the first test leaves them.
    void OpenDrawerAndTurnDial() {
        DragAlong(DialTurn(0, 265));
        DragAlong(DrawerPull(kStudyDrawerClosed.x, 510));
        DragAlong(DialTurn(270, 135));
    }
    static void ExpectOpenAndTurned() {
        Tavo::Moveable_Drag* drawer = Draggable("Drawer");
        Tavo::Moveable_Drag* dial = Draggable("Dial");
        ASSERT_TRUE(drawer && dial);
        EXPECT_FLOAT_EQ(drawer->trackValue, 1.0f);
        EXPECT_NEAR(drawer->GetSceneObject().GetTransform().GetPosition().x, -1.5f, 1e-4f);
        EXPECT_NEAR(dial->trackValue, 0.5f, 1e-4f);
        // Half of 270 degrees clockwise: the pointer points down and to the right.
        const Engine::Vector3 needle = dial->GetSceneObject().GetTransform().GetUp();
        EXPECT_NEAR(needle.x, std::sqrt(0.5f), 1e-3f);
        EXPECT_NEAR(needle.y, -std::sqrt(0.5f), 1e-3f);
    }

    Engine::LogLevel previousLevel_ = Engine::LogLevel::Warning;
    Engine::HeadlessServices headless_{nullptr, {}};
    Engine::ScopedLogCapture log;
};

TEST_F(StudyPlayTest, TheDialUnlocksTheDrawerWhichGivesThePageOnceAndTheDialClicksIntoItsNotches) {
    const int pagesBefore = Pages();
    Tavo::Moveable_Drag* drawer = Draggable("Drawer");
    Tavo::Moveable_Drag* dial = Draggable("Dial");
    ASSERT_TRUE(drawer && dial);
    DragAlong(DrawerPull(kStudyDrawerClosed.x, 510));  // locked: it slides back shut
    EXPECT_TRUE(log.Contains("The drawer is locked. It slides back shut."));
    EXPECT_LT(drawer->trackValue, 0.02f);
    EXPECT_EQ(Pages(), pagesBefore);

    DragAlong(DialTurn(0, 265));
    EXPECT_TRUE(log.Contains("The dial clicks into its third notch. Something in the desk unlocks."));
    EXPECT_FLOAT_EQ(dial->trackValue, 1.0f);

    DragAlong(DrawerPull(kStudyDrawerClosed.x, 440));  // not far enough: it stays part open
    EXPECT_GT(drawer->trackValue, 0.5f);
    EXPECT_LT(drawer->trackValue, 0.8f);
    EXPECT_EQ(Pages(), pagesBefore);

    DragAlong(DrawerPull(440, 510));
    EXPECT_FLOAT_EQ(drawer->trackValue, 1.0f);
    EXPECT_TRUE(log.Contains("The drawer slides open. A torn page lies inside."));
    EXPECT_EQ(Pages(), pagesBefore + 1);

    DragAlong(DialTurn(270, 135));
    EXPECT_TRUE(log.Contains("The dial clicks into its middle notch."));
    ExpectOpenAndTurned();

    // Closed and opened again, the drawer is empty.
    DragAlong(DrawerPull(490, 330));
    EXPECT_LT(drawer->trackValue, 0.1f);
    DragAlong(DrawerPull(kStudyDrawerClosed.x, 510));
    EXPECT_FLOAT_EQ(drawer->trackValue, 1.0f);
    EXPECT_EQ(Pages(), pagesBefore + 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "A torn page lies inside."), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "The drawer is locked."), 1);
    // Nothing about the draggables went wrong (the pictures are not decoded in this run).
    for (const Engine::LogRecord& record : log.Records()) {
        if (record.level != Engine::LogLevel::Info &&
            record.message.find("cannot read the picture") == std::string::npos)
            ADD_FAILURE() << record.message;
    }
}

TEST_F(StudyPlayTest, TheDrawerAndTheDialStayWhereTheyWereLeftAfterTheHall) {
    OpenDrawerAndTurnDial();
    ExpectOpenAndTurned();
    Tap(kStudyToHallButton);
    ASSERT_TRUE(RunUntil("Hall"));
    Tap(kHallBackButton);
    ASSERT_TRUE(RunUntil("Study"));
    ExpectOpenAndTurned();
}

TEST_F(StudyPlayTest, TheHallsBackRoomButtonLeadsBackToTheStudyAsItWasLeft) {
    OpenDrawerAndTurnDial();
    Tap(kStudyToHallButton);
    ASSERT_TRUE(RunUntil("Hall"));
    RunFrames(30);
    Tap(kHallBackRoomButton);
    ASSERT_TRUE(RunUntil("Study"));
    ExpectOpenAndTurned();
}

TEST_F(StudyPlayTest, ASaveLoadsBackTheDrawerAndTheDialAsTheyWere) {
    OpenDrawerAndTurnDial();
    auto* saves = Tavo::KickStarter::saveSystem<Tavo::SaveSystem>();
    ASSERT_NE(saves, nullptr);
    saves->SaveGame(3);
    for (int i = 0; i < 120 && saves->IsSaving(); ++i)
        RunFrames(1);
    ASSERT_FALSE(saves->IsSaving());
    DragAlong(DrawerPull(490, 330));
    DragAlong(DialTurn(135, 30));
    ASSERT_LT(Draggable("Drawer")->trackValue, 0.5f);
    saves->LoadGame(3);
    RunFrames(20);
    ASSERT_TRUE(RunUntil("Study"));
    ExpectOpenAndTurned();
}

TEST(StudyPlay, ThePlayerBinaryOpensTheDrawerAndTurnsTheDialFromAReplay) {
    // Screenshots are read back with the desktop's picture codec.
    Engine::SdlServices desktop;
    Engine::ScopedPlatformHooks hooks{desktop};
    const std::string stem = std::filesystem::temp_directory_path() / ("study-" + std::to_string(::getpid()));
    const auto run = [&](const std::string& replay, const std::string& shot) {
        return App::Testing::RunCommand(std::string(TAVO_PLAY_BINARY) +
                                        " --headless --scene Study --frames 200 " + replay +
                                        " --screenshot " + shot);
    };
    const App::Testing::CommandResult played =
        run("--replay tests/fixtures/replays/study_drawer_dial.replay", stem + "-played.png");
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const char* lines[] = {"Entered the close-up of the desk",
                           "The dial clicks into its third notch. Something in the desk unlocks.",
                           "The drawer slides open. A torn page lies inside.",
                           "The dial clicks into its middle notch."};
    std::size_t at = 0;
    for (const char* line : lines) {
        at = played.output.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << played.output;
    }
    EXPECT_EQ(played.output.find("[Warning]"), std::string::npos) << played.output;
    EXPECT_EQ(played.output.find("[Error]"), std::string::npos) << played.output;

    const App::Testing::CommandResult untouched = run("", stem + "-untouched.png");
    ASSERT_EQ(untouched.exitCode, 0) << untouched.output;
    const Engine::Image open = App::Testing::ReadScreenshot(stem + "-played.png");
    const Engine::Image closed = App::Testing::ReadScreenshot(stem + "-untouched.png");
    // The open drawer stands out of the desk at x 426 to 554, y 216 to 264 (from the bottom).
    EXPECT_GT(App::Testing::DifferingPixels(open, closed, 430, 216, 550, 264), 1500);
    // The dial's pointer has turned from straight up to down and to the right.
    EXPECT_GT(App::Testing::DifferingPixels(open, closed, 880, 300, 1000, 420), 400);
    std::filesystem::remove(stem + "-played.png");
    std::filesystem::remove(stem + "-untouched.png");
}

}  // namespace
