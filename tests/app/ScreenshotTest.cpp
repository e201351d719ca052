// Plays the sample's room headless and compares what a player would see with checked-in pictures.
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

using App::Testing::CommandResult;
using App::Testing::DifferingShare;
using App::Testing::ReadScreenshot;
using App::Testing::RunCommand;
using Engine::Image;

// Each test plays the Room scene in a separate player process, which writes a PNG, and then
// decodes that file in the test process to compare it. The fixture paths are relative, so the
// tests depend on the working directory.
class RoomScreenshot : public ::testing::Test {
protected:
    // Screenshots are read back with the desktop's picture codec.
    Engine::SdlServices desktop_;
    // Declared after desktop_ because it is built from it; members are destroyed in reverse order,
    // so the hooks go before the services they refer to.
    Engine::ScopedPlatformHooks hooks_{desktop_};

    // The text in extra is appended to the shell command as it stands, so one string can carry
    // several options with their values.
    CommandResult Play(const std::string& extra, const std::filesystem::path& screenshot, int frames = 10) {
        return RunCommand(std::string(TAVO_PLAY_BINARY) + " --headless --scene Room --frames " +
                          std::to_string(frames) + " --screenshot " + screenshot.string() + " " + extra);
    }

    // The process ID keeps test processes running at the same time from overwriting each other's
    // files; within one process the names must differ.
    std::filesystem::path Temp(const std::string& name) {
        return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".png");
    }
};

TEST_F(RoomScreenshot, MatchesTheReference) {
    const auto shot = Temp("room");
    const CommandResult run = Play("", shot);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The limit is a share of all pixels: in an 800x600 picture, 0.002 is 960 of 480000, and the
    // count must stay below that.
    EXPECT_LT(DifferingShare(ReadScreenshot(shot), ReadScreenshot("tests/fixtures/screenshots/room.png")),
              0.002);
    std::filesystem::remove(shot);
}

TEST_F(RoomScreenshot, ReplayedTapsChangeTheSubtitleAndReachTheDetective) {
    const auto shot = Temp("room-taps");
    // Long enough for the new subtitle to be typed out whole.
    const CommandResult run = Play("--replay tests/fixtures/replays/room_taps.replay", shot, 180);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The printed text is checked apart from the picture, so a tap that has no effect shows up in
    // the log check too.
    EXPECT_NE(run.output.find("探偵をタップしました"), std::string::npos) << run.output;
    const Image after = ReadScreenshot(shot);
    EXPECT_LT(DifferingShare(after, ReadScreenshot("tests/fixtures/screenshots/room_after_taps.png")), 0.002);
    // The subtitle really changed: the untouched room differs where the text is.
    EXPECT_GT(DifferingShare(after, ReadScreenshot("tests/fixtures/screenshots/room.png")), 0.002);
    std::filesystem::remove(shot);
}

TEST_F(RoomScreenshot, TheSubtitleIsTypedOutWithItsRuby) {
    const auto half = Temp("room-half-typed");
    const auto whole = Temp("room-typed");
    // The same scene is captured at two moments, after 60 and after 200 frames, with no input, so
    // only the passing of frames can account for the difference between the pictures.
    ASSERT_EQ(Play("", half, 60).exitCode, 0);
    ASSERT_EQ(Play("", whole, 200).exitCode, 0);
    const Image halfShot = ReadScreenshot(half);
    const Image wholeShot = ReadScreenshot(whole);
    EXPECT_LT(DifferingShare(halfShot, ReadScreenshot("tests/fixtures/screenshots/room_half_typed.png")),
              0.002);
    EXPECT_LT(DifferingShare(wholeShot, ReadScreenshot("tests/fixtures/screenshots/room_typed.png")), 0.002);
    // Typing went on: the whole line shows more than the half-typed one (a dozen characters).
    EXPECT_GT(DifferingShare(halfShot, wholeShot), 0.001);
    std::filesystem::remove(half);
    std::filesystem::remove(whole);
}

TEST_F(RoomScreenshot, RecordedTapsReplayToTheSameResult) {
    const auto first = Temp("room-first");
    const auto second = Temp("room-second");
    const auto recording =
        std::filesystem::temp_directory_path() / ("room-" + std::to_string(::getpid()) + ".replay");
    // The first run replays the checked-in taps and records them at the same time; the second run
    // is driven by that recording alone.
    ASSERT_EQ(Play("--replay tests/fixtures/replays/room_taps.replay --record " + recording.string(), first)
                  .exitCode,
              0);
    const CommandResult again = Play("--replay " + recording.string(), second);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("探偵をタップしました"), std::string::npos) << again.output;
    // Comparing with exactly 0.0 works because a count of zero divided by the size is exactly
    // zero. Channel steps of up to 8 still count as equal, and an unreadable screenshot would give
    // 1.0 and fail.
    EXPECT_EQ(DifferingShare(ReadScreenshot(first), ReadScreenshot(second)), 0.0);
    std::filesystem::remove(first);
    std::filesystem::remove(second);
    std::filesystem::remove(recording);
}

}  // namespace
