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

namespace {

Engine::Image SpeechShotRead(const std::filesystem::path& path) {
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

// The share of pixels that differ by more than a small colour step.
double SpeechShotDifference(const Engine::Image& actual, const Engine::Image& expected) {
    if (actual.width != expected.width || actual.height != expected.height)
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
    const Engine::Image picture = SpeechShotRead(shot);
    EXPECT_LT(SpeechShotDifference(picture, SpeechShotRead("tests/fixtures/screenshots/interview_ruby.png")),
              0.002);
    std::filesystem::remove(shot);
}

}  // namespace
