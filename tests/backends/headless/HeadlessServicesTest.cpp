// The headless backend installs its services through the one platform interface, and they are
// deterministic: a silent device that keeps the frame clock, recorded web addresses and shares.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/text/GlyphRasterizer.h"
#include "tests/backends/headless/HeadlessTestSupport.h"

using namespace Engine;
using Engine::Testing::HeadlessTest;

TEST_F(HeadlessTest, HeadlessPlatformInstallsItsServicesAndTakesThemAway) {
    {
        HeadlessOptions options{kWidth, kHeight, 60};
        // The insets are given as left, top, right, bottom, while the safe area has y going up: x
        // runs from 4 to 64 - 8 = 56, and y from 2 to 48 - 6 = 42.
        options.safeArea = {4, 6, 8, 2};
        options.culture = "ja-JP";
        HeadlessPlatform platform(*runtime, options);
        PlatformServices& services = runtime->Services();
        // The runtime and both accessors of the platform have to give the same object, or settings
        // made through one would not reach the others.
        EXPECT_EQ(&services, &platform.Services());
        EXPECT_EQ(&services, &platform.GetServices());
        EXPECT_NE(services.Images(), nullptr);
        EXPECT_EQ(ImageCodec::Installed(), services.Images());
        ASSERT_NE(services.Glyphs(), nullptr);
        EXPECT_EQ(&GlyphRasterizer::Current(), services.Glyphs());
        EXPECT_NE(SoftwareRenderer::InstalledTextRasterizer(), nullptr);
        EXPECT_EQ(services.Culture(), "ja-JP");

        EXPECT_EQ(Screen::Width(), kWidth);
        EXPECT_EQ(Screen::Height(), kHeight);
        const Rect safe = Screen::SafeArea();
        EXPECT_FLOAT_EQ(safe.XMin(), 4);
        EXPECT_FLOAT_EQ(safe.YMin(), 2);
        EXPECT_FLOAT_EQ(safe.XMax(), kWidth - 8);
        EXPECT_FLOAT_EQ(safe.YMax(), kHeight - 6);

        // A turned device: the game sees the new screen once the backend applies it.
        ScreenMetrics turned = services.GetScreenMetrics();
        std::swap(turned.width, turned.height);
        // Setting the metrics only stores them in the services. Screen changes from 64 x 48 to 48
        // x 64 when ApplyScreen runs.
        platform.GetServices().SetScreenMetrics(turned);
        runtime->ApplyScreen();
        EXPECT_EQ(Screen::Width(), kHeight);
        EXPECT_FALSE(Screen::IsLandscape());
    }
    // The platform was destroyed at the end of the block, and with it the global codec and the
    // runtime's services have to be uninstalled.
    EXPECT_EQ(ImageCodec::Installed(), nullptr);
    EXPECT_EQ(runtime->Services().Images(), nullptr) << "back to the null platform";
}

TEST_F(HeadlessTest, SilentDeviceFollowsTheFrameClock) {
    HeadlessPlatform platform(*runtime, {kWidth, kHeight, 50});
    // The first 51 frames only move the starting point. Taking away both earlier counts leaves
    // what the last 50 frames mixed; at 48000 Hz that would be 960 samples per channel for each
    // frame.
    const std::int64_t before = runtime->Audio().FramesMixed();
    platform.RunFrames(51);
    const std::int64_t perSecond = runtime->Audio().FramesMixed() - before;
    platform.RunFrames(50);
    EXPECT_EQ(runtime->Audio().FramesMixed() - before - perSecond, runtime->Audio().Format().sampleRate)
        << "fifty frames of 1/50 s mix one second of sound";
}

TEST_F(HeadlessTest, QuitEndsTheRunAndDeviceServicesAreRecorded) {
    const ScopedLogCapture quiet;
    HeadlessPlatform platform(*runtime, {kWidth, kHeight, 60});
    HeadlessServices& services = platform.GetServices();
    services.SetWebAddresses({{"support", "https://example.org/help"}});
    // The game passes the name "support", and the services record the address registered under it.
    EXPECT_TRUE(services.OpenWebAddress("support"));
    EXPECT_TRUE(services.ShareText("The culprit is the gardener"));
    EXPECT_EQ(services.OpenedUrls(), (std::vector<std::string>{"https://example.org/help"}));
    EXPECT_EQ(services.SharedTexts(), (std::vector<std::string>{"The culprit is the gardener"}));

    const std::filesystem::path folder = TempPath("data");
    HeadlessServiceOptions withFolder;
    withFolder.dataFolder = folder;
    // A services object can be made without a platform. With dataFolder set, the game's name does
    // not change the path. TempPath creates just the parent folder, so the directory check shows
    // that the services made this one.
    const HeadlessServices own(nullptr, withFolder);
    const DataDirectoryResult data = own.DataFolder("Any Game");
    ASSERT_TRUE(data) << data.error;
    EXPECT_EQ(data.path, folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    runtime->Driver().AddStep(FramePhase::Update, "quit on frame 3", [this] {
        if (runtime->GetClock().FrameCount() == 3)
            runtime->Services().Quit();
    });
    PlatformRunOptions run;
    // An upper bound that is not reached: the step above asks to quit on frame 3, and that frame
    // is still completed and counted.
    run.frames = 100;
    ASSERT_TRUE(platform.Run(run));
    EXPECT_EQ(platform.FrameCount(), 3) << "the frame that asked is the last";
}
