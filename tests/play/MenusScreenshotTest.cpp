// The sample's menus on screen, headless: the room with the in-game menu button, the subtitle and
// the framework-drawn status menu,
// and the pause menu opened by a replayed tap on that button, compared with checked-in pictures; a
// tap on the pause menu over the detective does not reach him.
// After a deliberate change of the look, regenerate them: scripts/update-reference-screenshots.sh

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "backends/sdl/SdlServices.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/storage/TextFile.h"
#include "tests/app/CommandRunner.h"
#include "tests/app/ScreenshotCompare.h"

namespace {

TEST(MenusScreenshot, ThePauseMenuOpenedByATapMatchesTheReference) {
    Engine::SdlServices desktop;
    Engine::ScopedPlatformHooks hooks{desktop};
    const auto shot =
        std::filesystem::temp_directory_path() / ("menus-pause-" + std::to_string(::getpid()) + ".png");
    const App::Testing::CommandResult run = App::Testing::RunCommand(
        std::string(TAVO_PLAY_BINARY) +
        " --headless --scene Room --frames 45 --replay tests/fixtures/replays/room_pause.replay"
        " --screenshot " +
        shot.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The replay's later tap on the detective lands on the pause menu, not on him.
    EXPECT_EQ(run.output.find("探偵をタップしました"), std::string::npos) << run.output;
    const Engine::Image paused = App::Testing::ReadScreenshot(shot);
    EXPECT_LT(App::Testing::DifferingShare(
                  paused, App::Testing::ReadScreenshot("tests/fixtures/screenshots/room_pause.png")),
              0.002);
    // The pause menu really covers the room: most of the screen is dimmed.
    EXPECT_GT(App::Testing::DifferingShare(
                  paused, App::Testing::ReadScreenshot("tests/fixtures/screenshots/room.png")),
              0.5);
    std::filesystem::remove(shot);
}

TEST(MenusScreenshot, TheRoomShowsBothKindsOfMenuWithTheReference) {
    Engine::SdlServices desktop;
    Engine::ScopedPlatformHooks hooks{desktop};
    // The canvas menus (the menu button, the subtitle) and the framework-drawn status menu.
    const auto shot =
        std::filesystem::temp_directory_path() / ("menus-room-" + std::to_string(::getpid()) + ".png");
    const App::Testing::CommandResult run = App::Testing::RunCommand(
        std::string(TAVO_PLAY_BINARY) + " --headless --scene Room --frames 30 --screenshot " + shot.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_LT(App::Testing::DifferingShare(
                  App::Testing::ReadScreenshot(shot),
                  App::Testing::ReadScreenshot("tests/fixtures/screenshots/room_menus.png")),
              0.002);
    std::filesystem::remove(shot);
}

}  // namespace
