// The sample's interview headless, compared with a checked-in picture: the detective's first
// line typed out in the subtitle, its ruby readings set above their bases. After a deliberate
// change of the look, regenerate it with scripts/update-reference-screenshots.sh.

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

TEST(SpeechScreenshot, TheSubtitleShowsRubyAboveItsBase) {
    Engine::SdlServices desktop;
    Engine::ScopedPlatformHooks hooks{desktop};
    const auto shot =
        std::filesystem::temp_directory_path() / ("interview-" + std::to_string(::getpid()) + ".png");
    const App::Testing::CommandResult run =
        App::Testing::RunCommand(std::string(TAVO_PLAY_BINARY) +
                                 " --headless --scene Interview --frames 150 --screenshot " + shot.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[Warning]"), std::string::npos) << run.output;
    const Engine::Image picture = App::Testing::ReadScreenshot(shot);
    EXPECT_LT(App::Testing::DifferingShare(
                  picture, App::Testing::ReadScreenshot("tests/fixtures/screenshots/interview_ruby.png")),
              0.002);
    std::filesystem::remove(shot);
}

}  // namespace
