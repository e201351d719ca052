#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "backends/sdl/RunWindowed.h"
#include "backends/sdl/SdlImageCodec.h"
#include "backends/sdl/SdlPlatform.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/Screen.h"
#include "engine/storage/TextFile.h"
#include "tests/backends/headless/HeadlessTestSupport.h"

using namespace Engine;
using Engine::Testing::HeadlessTest;

namespace {

// SDL's window-less driver: windows, renderers and events work with no display at all.
SdlWindowOptions DummyWindow(int width, int height) {
    SdlWindowOptions options;
    options.width = width;
    options.height = height;
    options.videoDriver = "dummy";
    return options;
}

Image ReadPng(const std::string& path) {
    const BytesReadResult bytes = ReadBytesFile(path);
    EXPECT_TRUE(bytes.ok) << bytes.error;
    Image image;
    std::string error;
    EXPECT_TRUE(SdlImageCodec().Decode(bytes.contents, image, error)) << error;
    return image;
}

constexpr ColorBytes kRed{255, 0, 0, 255};
constexpr ColorBytes kBlue{0, 0, 255, 255};

}  // namespace

using SdlPlatformTest = HeadlessTest;

TEST_F(SdlPlatformTest, WindowOnTheDummyDriverShowsFramesAndFollowsResizes) {
    MakeSpriteScene();
    std::string error;
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open(*runtime, DummyWindow(kWidth, kHeight), error);
    ASSERT_NE(platform, nullptr) << error;
    EXPECT_EQ(Screen::Width(), kWidth);
    EXPECT_EQ(Screen::Height(), kHeight);

    EXPECT_TRUE(platform->PumpEvents());
    platform->RunFrame(1.0 / 60);
    EXPECT_EQ(platform->GetScreen().FrameNumber(), 1);
    EXPECT_EQ(platform->GetScreen().Frame().At(32, 36), kRed);

    SDL_SetWindowSize(platform->GetWindow().Native(), 80, 60);
    EXPECT_TRUE(platform->PumpEvents());
    EXPECT_EQ(Screen::Width(), 80);
    EXPECT_EQ(Screen::Height(), 60);
    platform->RunFrame(1.0 / 60);
    EXPECT_EQ(platform->GetScreen().Frame().width, 80);
    EXPECT_EQ(platform->GetScreen().Frame().height, 60);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(platform->PumpEvents());
}

TEST_F(SdlPlatformTest, WindowEventsAndTheScriptReachTheInputAndTheRecording) {
    std::string error;
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open(*runtime, DummyWindow(kWidth, kHeight), error);
    ASSERT_NE(platform, nullptr) << error;
    ScriptedInput script;
    script.PressKey(1, Key::Space);
    platform->SetScript(std::move(script));
    platform->StartRecording();
    TraceInput();

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    down.button.y = 7;
    SDL_PushEvent(&down);
    ASSERT_TRUE(platform->PumpEvents());
    platform->RunFrame(1.0 / 60);
    EXPECT_EQ(trace.back(), "1: 0 began (10, 40)");
    EXPECT_TRUE(Input::Current().State().GetKeyDown(Key::Space));
    EXPECT_EQ(platform->Recorder().Text(),
              "{\"frame\":1,\"pointerDown\":[10,40],\"button\":0}\n"
              "{\"frame\":1,\"touchDown\":[10,40],\"finger\":0}\n"
              "{\"frame\":1,\"keyDown\":\"space\"}\n");
}

TEST_F(SdlPlatformTest, WindowedRunSavesTheScreenshotOfItsLastFrame) {
    SdlImageCodec::InstallAsDefault();
    MakeSpriteScene();
    WindowedRunOptions options;
    options.window = DummyWindow(kWidth, kHeight);
    options.fps = 1000;
    options.frames = 3;
    options.screenshotPath = TempPath("windowed.png");
    ASSERT_TRUE(RunWindowed(*runtime, options));
    EXPECT_EQ(runtime->GetClock().FrameCount(), 3);
    const Image shot = ReadPng(options.screenshotPath);
    ASSERT_EQ(shot.width, kWidth);
    EXPECT_EQ(shot.At(32, 36), kRed);
    EXPECT_EQ(shot.At(32, 12), kBlue);
}

TEST_F(SdlPlatformTest, WithoutAWindowTheRunFallsBackOffScreenAndSaysHowToGetOne) {
    SdlImageCodec::InstallAsDefault();
    MakeSpriteScene();
    WindowedRunOptions options;
    options.window = DummyWindow(kWidth, kHeight);
    options.window.videoDriver = "no-such-video-driver";
    options.offscreenFrames = 4;
    options.screenshotPath = TempPath("fallback.png");
    ScopedLogCapture log;
    ASSERT_TRUE(RunWindowed(*runtime, options));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Cannot open a window"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "set DISPLAY"), 1);
    EXPECT_EQ(runtime->GetClock().FrameCount(), 4);
    EXPECT_DOUBLE_EQ(runtime->GetClock().UnscaledDeltaTime(), 1.0 / 60);
    EXPECT_EQ(ReadPng(options.screenshotPath).At(32, 36), kRed);
}
