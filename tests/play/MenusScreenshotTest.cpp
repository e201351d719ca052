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

namespace {

Engine::Image ReadMenusShot(const std::filesystem::path& path) {
    Engine::Image image;
    const auto bytes = Engine::ReadBytesFile(path);
    if (!bytes) {
        ADD_FAILURE() << bytes.error;
        return image;
    }
    std::string error;
    if (!Engine::DecodeImage(bytes.contents, image, error))
        ADD_FAILURE() << path << ": " << error;
    return image;
}

// The share of pixels that differ by more than a small colour step (fonts may move edge pixels).
double MenusShotDifference(const Engine::Image& actual, const Engine::Image& expected) {
    if (actual.width != expected.width || actual.height != expected.height || actual.width == 0)
        return 1.0;
    int differing = 0;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            const auto& a = actual.At(x, y);
            const auto& e = expected.At(x, y);
            if (std::abs(a.r - e.r) > 8 || std::abs(a.g - e.g) > 8 || std::abs(a.b - e.b) > 8)
                ++differing;
        }
    }
    return static_cast<double>(differing) / (actual.width * actual.height);
}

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
    const Engine::Image paused = ReadMenusShot(shot);
    EXPECT_LT(MenusShotDifference(paused, ReadMenusShot("tests/fixtures/screenshots/room_pause.png")), 0.002);
    // The pause menu really covers the room: most of the screen is dimmed.
    EXPECT_GT(MenusShotDifference(paused, ReadMenusShot("tests/fixtures/screenshots/room.png")), 0.5);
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
    EXPECT_LT(
        MenusShotDifference(ReadMenusShot(shot), ReadMenusShot("tests/fixtures/screenshots/room_menus.png")),
        0.002);
    std::filesystem::remove(shot);
}

}  // namespace
