/*
 * Draws the fixture's sprite scene through the headless platform and checks the pixels that come
 * out, as PNG files and as a captured texture. The scene is built before the frames run, and
 * ExpectSpriteScene then samples points inside and around the red square.
 * GetScreen().FrameNumber() counts rasterised frames, which can be fewer than the frames run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/headless/HeadlessPlatform.h"
#include "backends/sdl/SdlImageCodec.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/TextFile.h"
#include "tests/backends/headless/HeadlessTestSupport.h"

using namespace Engine;
using Engine::Testing::HeadlessTest;

namespace {

constexpr ColorBytes kRed{255, 0, 0, 255};
constexpr ColorBytes kBlue{0, 0, 255, 255};

// Uses EXPECT because ASSERT needs a function that returns void. After a failed read or decode the
// test goes on with whatever image it has, and the size checks in ExpectSpriteScene catch an empty
// one.
Image ReadPng(const std::string& path) {
    const BytesReadResult bytes = ReadBytesFile(path);
    EXPECT_TRUE(bytes.ok) << bytes.error;
    Image image;
    std::string error;
    EXPECT_TRUE(SdlImageCodec().Decode(bytes.contents, image, error)) << error;
    return image;
}

// The sprite scene: red square over x 24..39, y 28..43 on a blue 64 x 48 screen.
void ExpectSpriteScene(const Image& image) {
    // The sizes are asserted first because the pixel reads below rely on them. A failed ASSERT
    // leaves this helper, not the test that called it.
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 48);
    EXPECT_EQ(image.At(32, 36), kRed);
    // This point and (38, 42) lie one pixel inside opposite corners of the square, so a shift of
    // two pixels or a wrong scale shows up.
    EXPECT_EQ(image.At(25, 29), kRed);
    EXPECT_EQ(image.At(38, 42), kRed);
    EXPECT_EQ(image.At(32, 12), kBlue);  // below the square: the picture is not upside down
    EXPECT_EQ(image.At(20, 36), kBlue);
    EXPECT_EQ(image.At(0, 0), kBlue);
    EXPECT_EQ(image.At(63, 47), kBlue);
}

}  // namespace

TEST_F(HeadlessTest, ScreenshotOfASpriteReadsBackWithItsPixels) {
    MakeSpriteScene();
    HeadlessPlatform platform(*runtime, {kWidth, kHeight, 60});
    platform.RunFrames(2);
    EXPECT_EQ(platform.GetScreen().FrameNumber(), 2);

    const std::string path = TempPath("shot.png");
    ASSERT_TRUE(platform.SaveScreenshot(path));
    ExpectSpriteScene(ReadPng(path));
}

TEST_F(HeadlessTest, RunSavesTheLastFrame) {
    MakeSpriteScene();
    HeadlessPlatform platform(*runtime, {kWidth, kHeight, 60});
    PlatformRunOptions options;
    options.frames = 3;
    options.screenshotPath = TempPath("run.png");
    ASSERT_TRUE(platform.Run(options));
    EXPECT_EQ(platform.GetScreen().FrameNumber(), 3);
    ExpectSpriteScene(ReadPng(options.screenshotPath));
}

TEST_F(HeadlessTest, ScreenCaptureAtTheEndOfTheFrameSeesTheRenderedFrame) {
    MakeSpriteScene();
    HeadlessPlatform platform(*runtime, {kWidth, kHeight, 60});
    // With rasterising each frame turned off, the capture request is the one reason for the next
    // frame to be drawn.
    platform.GetScreen().SetRasterizeEveryFrame(false);
    std::unique_ptr<Texture> captured;
    // The request has to come before the frame. The callback runs within RunFrame, so the local it
    // captures by reference is still alive and is filled when RunFrame returns.
    RenderSystem::Current()->GetScreenCapture().RequestCapture(
        [&captured](std::unique_ptr<Texture> texture) { captured = std::move(texture); }, "Shot");
    platform.RunFrame();
    ASSERT_NE(captured, nullptr);
    EXPECT_EQ(captured->GetName(), "Shot");
    ExpectSpriteScene(captured->GetImage());
    // Frames nobody asks for are not rasterised.
    platform.RunFrame();
    // Two frames ran, but only the one with the capture request was rasterised.
    EXPECT_EQ(platform.GetScreen().FrameNumber(), 1);
}

TEST_F(HeadlessTest, ScreenshotFailuresNameTheFileAndWhy) {
    HeadlessPlatform platform(*runtime, {kWidth, kHeight, 60});
    ScopedLogCapture log;
    const std::string early = TempPath("early.png");
    // Before the first frame there is no picture to save. The call fails with the reason in the
    // log and, as the last check shows, leaves no empty file behind.
    EXPECT_FALSE(platform.SaveScreenshot(early));
    EXPECT_EQ(log.Count(LogLevel::Error, "early.png: no frame has been drawn yet"), 1);

    platform.RunFrame();
    EXPECT_FALSE(platform.SaveScreenshot(TempPath("no/such/folder/shot.png")));
    EXPECT_EQ(log.Count(LogLevel::Error, "no/such/folder/shot.png"), 1);
    EXPECT_FALSE(FileExists(early));
}
