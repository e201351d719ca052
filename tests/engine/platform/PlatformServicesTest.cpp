// The one platform interface: what the null platform does, how the safe area follows the insets,
// and how installing services points the engine's hooks (and the runtime) at them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/ScopedLogCapture.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SilentAudioDevice.h"
#include "engine/platform/WebAddress.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/BoxGlyphRasterizer.h"
#include "engine/text/GlyphRasterizer.h"

using namespace Engine;

namespace {

// Services that say which web links reach the system and offer a codec and glyphs of their own.
class RecordingServices final : public PlatformServices {
public:
    // Reads the public field on each call, so a test can resize the screen by writing to it.
    ScreenMetrics GetScreenMetrics() const override { return metrics; }
    // Points into this object, as the glyphs below do, so the services have to be uninstalled
    // before they are destroyed.
    ImageCodec* Images() override { return &codec; }
    GlyphRasterizer* Glyphs() override { return &glyphs; }
    // Ignores the draw list and returns a 4 by 3 picture, a size by which a test can tell that the
    // frame came from here.
    bool ReadFrame(const DrawList&, Image& frame) override {
        frame = Image(4, 3, ColorBytes{9, 8, 7, 255});
        ++framesRead;
        return true;
    }

    struct NoCodec final : ImageCodec {
        bool Decode(std::span<const std::uint8_t>, Image&, std::string& error) override {
            error = "test codec";
            return false;
        }
        bool Encode(const Image&, ImageFormat, int, std::vector<std::uint8_t>&, std::string& error) override {
            error = "test codec";
            return false;
        }
    };

    // The insets are left, top, right and bottom, four different values so that a mix-up shows in
    // the safe area.
    ScreenMetrics metrics{640, 360, 200, {10, 20, 30, 40}};
    NoCodec codec;
    BoxGlyphRasterizer glyphs;
    std::vector<std::string> opened;
    int framesRead = 0;

protected:
    // Records the address in place of opening anything. It is reached after the checks in
    // OpenWebAddress, so the list holds just what passed them.
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

// The screen values are static and outlive a test, so they are reset on both sides of it.
struct PlatformHooksFixture : ::testing::Test {
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
};

}  // namespace

// The base class has to be usable as it is: missing features answer with null, false or a warning
// instead of failing hard.
TEST(PlatformServices, TheNullPlatformWorksWithoutAnyDevice) {
    ScopedLogCapture log;
    PlatformServices null;
    const ScreenMetrics screen = null.GetScreenMetrics();
    EXPECT_EQ(screen.width, 1280);
    EXPECT_EQ(screen.height, 720);
    EXPECT_EQ(screen.insets, SafeAreaInsets{});
    EXPECT_EQ(null.Images(), nullptr);
    EXPECT_EQ(null.Glyphs(), nullptr);
    EXPECT_EQ(null.Culture(), "");
    EXPECT_NE(dynamic_cast<SilentAudioDevice*>(null.CreateAudioDevice().get()), nullptr);

    // The clipboard works without a system behind it, and text outside ASCII has to come back
    // unchanged.
    null.SetClipboardText("メモ");
    EXPECT_EQ(null.ClipboardText(), "メモ");
    EXPECT_FALSE(null.ShareText("A clue"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "cannot share"), 1);

    EXPECT_FALSE(null.QuitRequested());
    // Quit raises a flag for the main loop to poll; the process itself goes on.
    null.Quit();
    EXPECT_TRUE(null.QuitRequested());

    // The name is known and the address is well formed, so the refusal comes from the platform
    // having no browser.
    null.SetWebAddresses({{"support", "https://example.org/help"}});
    EXPECT_FALSE(null.OpenWebAddress("support"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "no web browser"), 1);

    // The default frame reader renders the draw list in software.
    DrawList list;
    // The frame takes its size from the draw list, even when nothing has been drawn.
    list.Reset(8, 6);
    Image frame;
    EXPECT_TRUE(null.ReadFrame(list, frame));
    EXPECT_EQ(frame.width, 8);
    EXPECT_EQ(frame.height, 6);
}

// An address has to pass two gates: its name must be in the settings, and its form must be
// openable.
TEST(PlatformServices, OnlyAddressesTheSettingsNameReachTheSystem) {
    ScopedLogCapture log;
    RecordingServices services;
    services.SetWebAddresses({{"support", "https://example.org/help"},
                              {"mail", "mailto:detective@example.org"},
                              {"local", "file:///etc/passwd"}});
    EXPECT_TRUE(services.OpenWebAddress("support"));
    EXPECT_TRUE(services.OpenWebAddress("mail"));
    EXPECT_FALSE(services.OpenWebAddress("local"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "'local' (file:///etc/passwd)"), 1);
    // This very address is in the table, but the lookup goes by name, so it is refused.
    EXPECT_FALSE(services.OpenWebAddress("https://example.org/help")) << "an address is not a name";
    EXPECT_EQ(log.Count(LogLevel::Warning, "no address of that name"), 1);
    // Lists the two accepted addresses in call order, which proves that neither refused call got
    // as far as the system.
    EXPECT_EQ(services.opened,
              (std::vector<std::string>{"https://example.org/help", "mailto:detective@example.org"}));
}

TEST(PlatformServices, OnlyWebAndMailLinksAreOpenable) {
    struct Case {
        std::string_view url;
        bool openable;
    };
    // The scheme ignores case and must match as a whole, so httpsx fails. Something has to follow
    // it: a host after the slashes, or a recipient after mailto. Spaces and line breaks rule an
    // address out.
    const Case cases[] = {
        {"https://example.org/help", true},
        {"HTTP://example.org", true},
        {"mailto:someone@example.org", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"steam://run/1", false},
        {"/usr/bin/xterm", false},
        {"", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"httpsx://example.org", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(PlatformServices, SafeAreaIsTheScreenMinusItsInsets) {
    struct Case {
        ScreenMetrics metrics;
        Rect expected;
    };
    // For the sideways phone the width is 2436 - 132 - 132 = 2172 and the height 1125 - 63 = 1062,
    // starting at y 63 because the bottom inset lifts the area. Insets of 70 and 70 on a width of
    // 100 cross, which leaves width 0 at x 50. A screen without size counts as 1 by 1.
    const Case cases[] = {
        {{1280, 720, 96, {}}, {0, 0, 1280, 720}},
        // A phone held sideways: notch on the left, home bar at the bottom (y grows upwards).
        {{2436, 1125, 96, {132, 0, 132, 63}}, {132, 63, 2172, 1062}},
        {{100, 50, 96, {0, 10, 0, 0}}, {0, 0, 100, 40}},
        // Insets that meet or cross leave an empty area on the centre line, never a negative one.
        {{100, 50, 96, {70, 0, 70, 0}}, {50, 0, 0, 50}},
        {{100, 50, 96, {0, 400, 0, 0}}, {0, 0, 100, 0}},
        {{0, 0, 96, {}}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const Rect area = c.metrics.SafeArea();
        EXPECT_FLOAT_EQ(area.x, c.expected.x);
        EXPECT_FLOAT_EQ(area.y, c.expected.y);
        EXPECT_FLOAT_EQ(area.width, c.expected.width);
        EXPECT_FLOAT_EQ(area.height, c.expected.height) << c.metrics.width << "x" << c.metrics.height;
    }
}

TEST_F(PlatformHooksFixture, InstallingPointsEveryHookAtTheServicesAndUninstallingPutsThemBack) {
    RecordingServices services;
    // A single call sets the codec, the glyphs, the text rasterizer and the screen values.
    InstallPlatformHooks(services);
    EXPECT_EQ(ImageCodec::Installed(), &services.codec);
    EXPECT_EQ(&GlyphRasterizer::Current(), &services.glyphs);
    EXPECT_NE(SoftwareRenderer::InstalledTextRasterizer(), nullptr);
    EXPECT_EQ(Screen::Width(), 640);
    EXPECT_EQ(Screen::Height(), 360);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 200);
    const Rect safe = Screen::SafeArea();
    // From 640 by 360 with insets 10, 20, 30 and 40: left 10, bottom 40, right 640 - 30 = 610, top
    // 360 - 20 = 340.
    EXPECT_FLOAT_EQ(safe.x, 10);
    EXPECT_FLOAT_EQ(safe.y, 40);
    EXPECT_FLOAT_EQ(safe.XMax(), 610);
    EXPECT_FLOAT_EQ(safe.YMax(), 340);

    // Unchanged metrics do not count as a change.
    const std::uint64_t changes = Screen::ChangeCount();
    ApplyScreenMetrics(services.metrics);
    EXPECT_EQ(Screen::ChangeCount(), changes);

    // A stale uninstall of other services leaves the hooks alone.
    PlatformServices other;
    // Uninstalling takes effect only for the services that are installed, so a late call by an
    // earlier owner cannot remove its successor's hooks.
    UninstallPlatformHooks(other);
    EXPECT_EQ(ImageCodec::Installed(), &services.codec);

    UninstallPlatformHooks(services);
    EXPECT_EQ(ImageCodec::Installed(), nullptr);
    // The glyphs fall back to another rasterizer, while the codec and the text rasterizer go back
    // to null.
    EXPECT_NE(&GlyphRasterizer::Current(), &services.glyphs);
    EXPECT_EQ(SoftwareRenderer::InstalledTextRasterizer(), nullptr);
}

TEST_F(PlatformHooksFixture, TheRuntimeReachesItsPlatformAndReadsCapturesThroughIt) {
    Runtime runtime;
    // Remembers the runtime's own services, to check at the end that the same object is back.
    PlatformServices* null = &runtime.Services();
    EXPECT_EQ(null->Images(), nullptr);
    {
        // The inner scope ends the services' life before the runtime's, which makes the uninstall
        // at its end necessary.
        RecordingServices services;
        runtime.InstallPlatform(services);
        EXPECT_EQ(&runtime.Services(), &services);
        std::unique_ptr<Texture> captured;
        // This only files the request. The callback runs during the frame below and writes through
        // a reference, so the variable has to live until then.
        runtime.Render().GetScreenCapture().RequestCapture(
            [&captured](std::unique_ptr<Texture> texture) { captured = std::move(texture); });
        runtime.RunFrame(1.0 / 60);
        ASSERT_NE(captured, nullptr);
        EXPECT_EQ(services.framesRead, 1);
        // Width 4 is the size of the picture from ReadFrame, so the capture came from the
        // installed services.
        EXPECT_EQ(captured->Width(), 4);

        // The new width does not reach the screen by itself; ApplyScreen fetches the metrics
        // again.
        services.metrics.width = 320;
        runtime.ApplyScreen();
        EXPECT_EQ(Screen::Width(), 320);
        runtime.UninstallPlatform(services);
    }
    EXPECT_EQ(&runtime.Services(), null);
    EXPECT_EQ(ImageCodec::Installed(), nullptr);
}
