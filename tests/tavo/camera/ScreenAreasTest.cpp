// The aspect-ratio bars and the playable screen area for several screen shapes, and the main
// camera's viewport and playable area on a real screen.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tavo/camera/ScreenAreas.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tests/tavo/camera/CameraFixture.h"

namespace TavoTest {
namespace {

// One screen and the result wanted for it. shape lists the screen size, the safe area, whether a
// ratio is forced and which one. borderWidth is the share of the safe area that one bar takes,
// along the axis the bars eat into, while playable is in pixels measured from the bottom left.
struct ScreenCase {
    const char* label;
    Tavo::ScreenShape shape;
    bool bars;
    Tavo::BorderOrientation orientation;
    float borderWidth;
    Engine::Rect playable;
};

// For 16:9 on 1024 x 768 the picture is 1024 / (16 / 9) = 576 high, leaving 192 pixels, or 96 for
// each bar: 96 / 768 = 0.125. On the phone the safe area is 2280 high and the picture 1920, so
// each bar is 180 pixels, or about 0.079 of the safe height.
TEST(ScreenAreasTest, BarsAndPlayableAreaForEachScreenShape) {
    const std::vector<ScreenCase> cases = {
        {"16:9 on 16:9",
         {1920, 1080, {0, 0, 1920, 1080}, true, 16.0f / 9.0f, false},
         false,
         Tavo::BorderOrientation::Horizontal,
         0.0f,
         {0, 0, 1920, 1080}},
        {"16:9 wanted on 4:3",
         {1024, 768, {0, 0, 1024, 768}, true, 16.0f / 9.0f, false},
         true,
         Tavo::BorderOrientation::Horizontal,
         0.125f,
         {0, 96, 1024, 576}},
        {"4:3 wanted on 16:9",
         {1280, 720, {0, 0, 1280, 720}, true, 4.0f / 3.0f, false},
         true,
         Tavo::BorderOrientation::Vertical,
         0.125f,
         {160, 0, 960, 720}},
        {"not forced",
         {1024, 768, {0, 0, 1024, 768}, false, 16.0f / 9.0f, false},
         false,
         Tavo::BorderOrientation::Horizontal,
         0.0f,
         {0, 0, 1024, 768}},
        // A tall phone whose notch takes the top 120 pixels; the wanted 9:16 is wider than the safe area.
        {"tall phone with a notch",
         {1080, 2400, {0, 0, 1080, 2280}, true, 9.0f / 16.0f, false},
         true,
         Tavo::BorderOrientation::Horizontal,
         (1.0f - (1080.0f / 2280.0f) / (9.0f / 16.0f)) / 2.0f,
         {0, 180, 1080, 1920}},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The second argument is the ratio to fall back on when the safe area has no height. All
        // the cases have one, so the -1 must not show up in any result.
        const Tavo::ScreenAreas areas = Tavo::ScreenAreas::Calculate(c.shape, -1.0f);
        EXPECT_EQ(areas.barsNeeded, c.bars);
        EXPECT_EQ(areas.borderOrientation, c.orientation);
        EXPECT_NEAR(areas.borderWidth, c.borderWidth, 1e-4f);
        EXPECT_NEAR(areas.playableScreenRect.x, c.playable.x, 0.5f);
        EXPECT_NEAR(areas.playableScreenRect.y, c.playable.y, 0.5f);
        EXPECT_NEAR(areas.playableScreenRect.width, c.playable.width, 0.5f);
        EXPECT_NEAR(areas.playableScreenRect.height, c.playable.height, 0.5f);
    }
}

// Inverted rectangles count y from the top of the screen. The notch takes 2400 - 2280 = 120 pixels
// there, so the safe area starts at 120, and the playable one starts below the notch and a bar of
// 180, at 300.
TEST(ScreenAreasTest, TheNotchMovesTheBarsAndTheInvertedArea) {
    const Tavo::ScreenAreas areas =
        Tavo::ScreenAreas::Calculate({1080, 2400, {0, 0, 1080, 2280}, true, 9.0f / 16.0f, false}, -1.0f);
    // Bars are measured from the top: the first starts below the notch.
    EXPECT_NEAR(areas.borderRect1.y, 120.0f, 0.5f);
    EXPECT_NEAR(areas.safeScreenRectInverted.y, 120.0f, 0.5f);
    EXPECT_NEAR(areas.playableScreenRectInverted.y, 2400.0f - 180.0f - 1920.0f, 0.5f);
    EXPECT_NEAR(areas.playableScreenDiagonalLength, std::sqrt(1080.0f * 1080.0f + 1920.0f * 1920.0f), 0.5f);
}

// Width divided by a height of 0 would give an infinite ratio and spoil the sizes worked out from
// it. The previous ratio of 4:3 is kept instead, and the caller learns of it through the optional
// flag. The finite checks make sure nothing of the division leaks into the rectangles.
TEST(ScreenAreasTest, ASafeAreaWithoutHeightKeepsThePreviousRatio) {
    bool heightWasZero = false;
    const Tavo::ScreenAreas areas = Tavo::ScreenAreas::Calculate(
        {1280, 720, {0, 0, 1280, 0}, true, 16.0f / 9.0f, false}, 4.0f / 3.0f, &heightWasZero);
    EXPECT_TRUE(heightWasZero);
    EXPECT_FLOAT_EQ(areas.aspectRatio, 4.0f / 3.0f);
    EXPECT_TRUE(std::isfinite(areas.borderWidth));
    EXPECT_TRUE(std::isfinite(areas.playableScreenRect.height));
}

using MainCameraScreenTest = CameraFixture;

// A 4:3 screen with a forced 16:9 picture gets bars of 96 pixels, so in relative terms the
// playable area starts at 96 / 768 = 0.125 and is 576 / 768 = 0.75 high. The engine camera's
// viewport has to match it, or the scene would be drawn under the bars.
TEST_F(MainCameraScreenTest, AForcedRatioGivesBarsAViewportAndThePlayableArea) {
    Tavo::SettingsManager& settings = *Tavo::KickStarter::settingsManager();
    settings.forceAspectRatio = true;
    settings.wantedAspectRatio = 16.0f / 9.0f;
    Engine::Screen::SetSize(1024, 768);
    // The rectangles are worked out again on request here, after both the settings and the screen
    // size are in place.
    Main().RecalculateRects();
    const Engine::Rect relative = Main().GetPlayableScreenArea(true, false);
    EXPECT_NEAR(relative.y, 0.125f, 1e-4f);
    EXPECT_NEAR(relative.height, 0.75f, 1e-4f);
    const Engine::Rect viewport = Main().GetCamera()->rect;
    EXPECT_NEAR(viewport.y, 0.125f, 1e-4f);
    EXPECT_NEAR(viewport.height, 0.75f, 1e-4f);
    EXPECT_NE(Engine::World::Instance().FindObject("BorderCamera"), nullptr);

    // Menus are kept off the bars (96 pixels each, measured from the top).
    const Engine::Rect tall = Main().LimitMenuToAspect({0, 10, 200, 800});
    EXPECT_FLOAT_EQ(tall.y, 96.0f);
    EXPECT_FLOAT_EQ(tall.height, 576.0f);
    // The menu would reach down to 750, past the lower bar's edge at 768 - 96 = 672. It fits as it
    // is, so it is moved up to 672 - 50 = 622 and keeps its height, whereas the 800-pixel menu
    // above had to be cut to 576.
    EXPECT_FLOAT_EQ(Main().LimitMenuToAspect({0, 700, 200, 50}).y, 622.0f);
    // Menu space runs from 0 to 1 across the playable area, not the screen: the middle of the
    // screen gives 512 / 1024 in x and (384 - 96) / 576 in y, both 0.5.
    const Engine::Vector2 corner = Main().ConvertToMenuSpace({512.0f, 384.0f});
    EXPECT_FLOAT_EQ(corner.x, 0.5f);
    EXPECT_FLOAT_EQ(corner.y, 0.5f);

    settings.forceAspectRatio = false;
    Main().RecalculateRects();
    // The bar camera is looked for after a frame has passed, which gives its removal time to take
    // effect.
    RunFrames(1);
    EXPECT_EQ(Engine::World::Instance().FindObject("BorderCamera"), nullptr) << "no bars, no bar camera";
    EXPECT_NEAR(Main().GetPlayableScreenArea(false, false).height, 768.0f, 0.5f);
}

}  // namespace
}  // namespace TavoTest
