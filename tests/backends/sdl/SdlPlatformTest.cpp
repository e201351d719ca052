/*
 * Runs the desktop platform on SDL's dummy video driver and checks windows, input, screenshots,
 * services and redraws with no display. Each test opens a platform on the fixture's runtime,
 * changes something through SDL, the scene or the services, and calls RunFrame or Run, since
 * queued events and scene changes take effect there. Pixels are then read from the platform's
 * frame, a capture or a saved PNG. Global state such as Screen and the installed image codec
 * follows the open platform.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "backends/headless/HeadlessPlatform.h"
#include "backends/sdl/SdlAudioDevice.h"
#include "backends/sdl/SdlImageCodec.h"
#include "backends/sdl/SdlPlatform.h"
#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/TextFile.h"
#include "engine/text/GlyphRasterizer.h"
#include "tests/backends/headless/HeadlessTestSupport.h"

using namespace Engine;
using Engine::Testing::HeadlessTest;

namespace {

// SDL's window-less driver: windows, renderers and events work with no display at all.
DesktopOptions DummyWindow(int width, int height) {
    DesktopOptions options;
    options.window.width = width;
    options.window.height = height;
    options.window.videoDriver = "dummy";
    // A cap this high keeps each frame's wait near a millisecond, so the tests run quickly while
    // the pacing still applies.
    options.fps = 1000;
    return options;
}

// Read and decode problems are recorded as test failures with their reason, and the image is
// returned either way.
Image ReadSdlPng(const std::string& path) {
    const BytesReadResult bytes = ReadBytesFile(path);
    EXPECT_TRUE(bytes.ok) << bytes.error;
    Image image;
    std::string error;
    EXPECT_TRUE(SdlImageCodec().Decode(bytes.contents, image, error)) << error;
    return image;
}

constexpr ColorBytes kSdlRed{255, 0, 0, 255};
constexpr ColorBytes kSdlBlue{0, 0, 255, 255};

}  // namespace

using SdlPlatformTest = HeadlessTest;

TEST_F(SdlPlatformTest, WindowOnTheDummyDriverShowsFramesAndFollowsResizes) {
    MakeSpriteScene();
    std::string error;
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open(*runtime, DummyWindow(kWidth, kHeight), error);
    ASSERT_NE(platform, nullptr) << error;
    // The screen size is already in place after Open, before any frame has run.
    EXPECT_EQ(Screen::Width(), kWidth);
    EXPECT_EQ(Screen::Height(), kHeight);

    EXPECT_TRUE(platform->HasWindow());
    EXPECT_TRUE(platform->RunFrame());
    EXPECT_EQ(platform->GetScreen().FrameNumber(), 1);
    // Rows count from the bottom: (32, 36) lies in the red square and (32, 12) in the blue part of
    // the scene. An upside-down frame would swap the two, so together they also check orientation.
    EXPECT_EQ(platform->GetScreen().Frame().At(32, 36), kSdlRed);

    // The new size reaches the platform as a window event, which the next RunFrame handles before
    // it draws; hence the frame itself is already 80 x 60.
    SDL_SetWindowSize(platform->GetWindow().Native(), 80, 60);
    EXPECT_TRUE(platform->RunFrame());
    EXPECT_EQ(Screen::Width(), 80);
    EXPECT_EQ(Screen::Height(), 60);
    EXPECT_EQ(platform->GetScreen().Frame().width, 80);
    EXPECT_EQ(platform->GetScreen().Frame().height, 60);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The frame that meets the quit event returns false and is not counted, so the total stays at
    // 2.
    EXPECT_FALSE(platform->RunFrame());
    EXPECT_EQ(platform->FrameCount(), 2);
}

// A real window event and a scripted key arrive in the same frame, and both have to reach the
// input state and the recorder.
TEST_F(SdlPlatformTest, WindowEventsAndTheScriptReachTheInputAndTheRecording) {
    std::string error;
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open(*runtime, DummyWindow(kWidth, kHeight), error);
    ASSERT_NE(platform, nullptr) << error;
    ScriptedInput script;
    // The key is scheduled for frame 1, the first frame run below and the one that also picks up
    // the mouse press.
    script.PressKey(1, Key::Space);
    platform->GetInput().SetScript(std::move(script));
    platform->GetInput().StartRecording();
    TraceInput();

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    down.button.y = 7;
    SDL_PushEvent(&down);
    ASSERT_TRUE(platform->RunFrame());
    // SDL row 7 in a window 48 high becomes 48 - 1 - 7 = 40. The touch has id 0 because it comes
    // from the mouse.
    EXPECT_EQ(trace.back(), "1: 0 began (10, 40)");
    EXPECT_TRUE(Input::Current().State().GetKeyDown(Key::Space));
    // One left press is recorded twice, as a pointer and as a touch, with the window's events
    // ahead of the script's key. The text is compared exactly, so order and spacing matter.
    EXPECT_EQ(platform->GetInput().Recorder().Text(),
              "{\"frame\":1,\"pointerDown\":[10,40],\"button\":0}\n"
              "{\"frame\":1,\"touchDown\":[10,40],\"finger\":0}\n"
              "{\"frame\":1,\"keyDown\":\"space\"}\n");
}

TEST_F(SdlPlatformTest, WindowedRunSavesTheScreenshotOfItsLastFrame) {
    MakeSpriteScene();
    std::unique_ptr<Platform> platform = OpenDesktopPlatform(*runtime, DummyWindow(kWidth, kHeight));
    ASSERT_TRUE(platform->HasWindow());
    PlatformRunOptions options;
    options.frames = 3;
    // The picture is saved from the last of the three frames and read back through the codec, so
    // this covers the whole way to the file.
    options.screenshotPath = TempPath("windowed.png");
    ASSERT_TRUE(platform->Run(options));
    EXPECT_EQ(platform->FrameCount(), 3);
    // Real frame times, held to the 1000 fps cap.
    EXPECT_GE(runtime->GetClock().UnscaledDeltaTime(), 0.001);
    const Image shot = ReadSdlPng(options.screenshotPath);
    ASSERT_EQ(shot.width, kWidth);
    EXPECT_EQ(shot.At(32, 36), kSdlRed);
    EXPECT_EQ(shot.At(32, 12), kSdlBlue);
}

TEST_F(SdlPlatformTest, WithoutAWindowTheRunFallsBackOffScreenAndSaysHowToGetOne) {
    MakeSpriteScene();
    DesktopOptions desktop = DummyWindow(kWidth, kHeight);
    // SDL cannot start an unknown driver, which forces the fallback even on a machine that has a
    // display.
    desktop.window.videoDriver = "no-such-video-driver";
    desktop.fps = 50;
    ScopedLogCapture log;
    std::unique_ptr<Platform> platform = OpenDesktopPlatform(*runtime, desktop);
    // One warning each for the failure and for the hint: the fallback must neither stay silent nor
    // repeat itself.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Cannot open a window"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "set DISPLAY"), 1);
    ASSERT_FALSE(platform->HasWindow());
    EXPECT_EQ(Screen::Width(), kWidth);

    PlatformRunOptions options;
    // This count applies because the run ended up without a window. It also bounds the run, as
    // nobody could close it by hand.
    options.framesWithoutWindow = 4;
    options.screenshotPath = TempPath("fallback.png");
    ASSERT_TRUE(platform->Run(options));
    EXPECT_EQ(platform->FrameCount(), 4);
    // Off screen the clock advances by a fixed 1/50 s per frame and not by measured time, so the
    // value can be compared exactly, unlike in the windowed run.
    EXPECT_DOUBLE_EQ(runtime->GetClock().UnscaledDeltaTime(), 1.0 / 50);
    EXPECT_EQ(ReadSdlPng(options.screenshotPath).At(32, 36), kSdlRed);
}

TEST_F(SdlPlatformTest, DesktopInstallsItsServicesWithTheConfiguredSafeArea) {
    DesktopOptions desktop = DummyWindow(kWidth, kHeight);
    // The insets are left, top, right and bottom, as the four checks below show: 6 at both sides,
    // none at the top and 4 at the bottom, where y starts.
    desktop.safeArea = {6, 0, 6, 4};
    std::string error;
    {
        // The platform lives only inside this block, so the check after it sees what its
        // destructor leaves behind.
        std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open(*runtime, desktop, error);
        ASSERT_NE(platform, nullptr) << error;
        auto* services = dynamic_cast<SdlServices*>(&runtime->Services());
        ASSERT_NE(services, nullptr);
        // The global codec and rasteriser must be the very objects the services own, not equal
        // copies.
        EXPECT_EQ(ImageCodec::Installed(), services->Images());
        EXPECT_EQ(&GlyphRasterizer::Current(), services->Glyphs());
        EXPECT_NE(dynamic_cast<SdlAudioDevice*>(services->CreateAudioDevice().get()), nullptr);
        const Rect safe = Screen::SafeArea();
        EXPECT_FLOAT_EQ(safe.XMin(), 6);
        EXPECT_FLOAT_EQ(safe.YMin(), 4);
        EXPECT_FLOAT_EQ(safe.XMax(), kWidth - 6);
        EXPECT_FLOAT_EQ(safe.YMax(), kHeight);

        // The insets stay on a resize; the window is shaded outside them, the frame is not.
        MakeSpriteScene();
        SDL_SetWindowSize(platform->GetWindow().Native(), 80, 60);
        EXPECT_TRUE(platform->RunFrame());
        // The right inset of 6 is taken from the new width: 80 - 6 = 74.
        EXPECT_FLOAT_EQ(Screen::SafeArea().XMax(), 74);
        // The pixel (1, 1) lies within the left and bottom insets, so shading applied to the frame
        // itself would change its colour.
        EXPECT_EQ(platform->GetScreen().Frame().At(1, 1), kSdlBlue);

        services->Quit();
        EXPECT_FALSE(platform->RunFrame()) << "a quit ends the desktop run";
    }
    // Closing the platform has to uninstall its codec, or the global pointer would carry over into
    // later tests.
    EXPECT_EQ(ImageCodec::Installed(), nullptr);
}

TEST_F(SdlPlatformTest, AFrameThatShowsNothingNewIsNotDrawnAgain) {
    MakeSpriteScene();
    std::string error;
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open(*runtime, DummyWindow(kWidth, kHeight), error);
    ASSERT_NE(platform, nullptr) << error;
    for (int frame = 0; frame < 4; ++frame)
        ASSERT_TRUE(platform->RunFrame());
    // All four frames ran, but only the first had something new to show; ShownFrameCount counts
    // drawings, not frames.
    EXPECT_EQ(platform->ShownFrameCount(), 1) << "a still scene is drawn once";
    EXPECT_EQ(platform->GetScreen().Frame().At(32, 36), kSdlRed);

    // A resize shows a new frame even before the scene changes.
    SDL_SetWindowSize(platform->GetWindow().Native(), 80, 60);
    ASSERT_TRUE(platform->RunFrame());
    EXPECT_EQ(platform->ShownFrameCount(), 2);
    ASSERT_TRUE(platform->RunFrame());
    EXPECT_EQ(platform->ShownFrameCount(), 2);
    // A texture whose pixels change is drawn again.
    SceneObject* square = runtime->GetWorld().FindObject("Red square");
    ASSERT_NE(square, nullptr);
    // Only the texture's contents change here, not the object or its sprite, so the redraw check
    // has to notice pixel edits as well.
    square->GetComponent<SpriteRenderer>()->GetSprite()->GetTexture()->SetPixel(0, 0, Color::Green());
    ASSERT_TRUE(platform->RunFrame());
    EXPECT_EQ(platform->ShownFrameCount(), 3);
}

// In this mode the window is drawn from the draw list by SDL, so there is no software frame to
// copy and a capture has to be read back from the renderer.
TEST_F(SdlPlatformTest, TheDrawListPathShowsTheSceneAndCapturesReadItBack) {
    MakeSpriteScene();
    DesktopOptions desktop = DummyWindow(kWidth, kHeight);
    desktop.window.drawPath = SdlDrawPath::DrawList;  // on SDL's software renderer: no GPU needed
    desktop.safeArea = {6, 0, 0, 0};
    std::string error;
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open(*runtime, desktop, error);
    ASSERT_NE(platform, nullptr) << error;
    ASSERT_TRUE(platform->GetWindow().DrawsDrawLists());

    std::unique_ptr<Texture> captured;
    // The request only queues the callback, which fills `captured` during the next frame; it has
    // to be made before RunFrame.
    RenderSystem::Current()->GetScreenCapture().RequestCapture(
        [&captured](std::unique_ptr<Texture> texture) { captured = std::move(texture); }, "Shot");
    ASSERT_TRUE(platform->RunFrame());
    ASSERT_NE(captured, nullptr);
    const Image& shot = captured->GetImage();
    ASSERT_EQ(shot.width, kWidth);
    EXPECT_EQ(shot.At(32, 36), kSdlRed);
    EXPECT_EQ(shot.At(32, 12), kSdlBlue) << "read back the right way up";
    EXPECT_EQ(shot.At(1, 1), kSdlBlue) << "the safe-area shading is on the window only";
    // The software screen's frame number stays at 0 where the other path had counted 1, which
    // shows that the picture came from SDL's renderer.
    EXPECT_EQ(platform->GetScreen().FrameNumber(), 0) << "nothing was rasterised in software";
    for (int frame = 0; frame < 3; ++frame)
        ASSERT_TRUE(platform->RunFrame());
    // The capture frame was the one drawing; the three unchanged frames after it add none, so
    // skipping still scenes works on this path too.
    EXPECT_EQ(platform->ShownFrameCount(), 1);
}
