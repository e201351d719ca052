// The sample's room drawn by both paths: SDL's renderer (its software renderer here, so no GPU is
// needed) from the draw list, and the software rasteriser. They must agree within a small
// tolerance, so the window and the screenshots never drift apart unseen.
#include <gtest/gtest.h>

#include "backends/headless/HeadlessServices.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/backends/sdl/SdlDrawPathTestSupport.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

using Engine::Testing::ComparePictures;
using Engine::Testing::PictureDifference;
using Engine::Testing::SurfaceDrawTarget;

class SdlDrawPathsTest : public TavoTest::FrameworkFixture {
protected:
    void SetUp() override {
        GetRuntime().InstallPlatform(headless_);
        ASSERT_TRUE(OpenContent("../../content/sample"));
        ASSERT_TRUE(OpenScene("Room"));
    }
    void TearDown() override {
        GetRuntime().UninstallPlatform(headless_);
        Engine::Screen::Reset();
    }

    void ExpectPathsAgree(const char* moment) {
        const Engine::DrawList& list = Engine::RenderSystem::Current()->GetDrawList();
        Engine::Image reference;
        Engine::SoftwareRenderer().Render(list, reference);
        SurfaceDrawTarget target(list.ScreenWidth(), list.ScreenHeight());
        ASSERT_TRUE(target.Valid()) << SDL_GetError();
        const Engine::Image drawn = target.Draw(list);
        const PictureDifference d = ComparePictures(drawn, reference, kFarLevels);
        // Tolerance: a mean under one level per channel, and under 0.5% of the pixels more than 12
        // levels apart. SDL's software renderer snaps triangle corners to half pixels and steps
        // through textures with its own rounding, so a sprite's edge may move by a pixel (about
        // 0.15% of the room's pixels, mean 0.2 levels); on a GPU-like renderer
        // (TAVO_TEST_SDL_RENDERER=opengl with a display) the room matched exactly. A wrong
        // texture, flip, clip, order or blend changes whole regions, far beyond either bound.
        RecordProperty(moment, std::to_string(d.meanChannel) + " mean, " + std::to_string(d.farPixelShare) +
                                   " far, " + std::to_string(d.maxChannel) + " max");
        EXPECT_LT(d.meanChannel, 1.0) << moment;
        EXPECT_LT(d.farPixelShare, 0.005) << moment << " (max channel difference " << d.maxChannel << ")";
    }

    static constexpr int kFarLevels = 12;
    Engine::HeadlessServices headless_{nullptr, {}};
};

TEST_F(SdlDrawPathsTest, SampleRoomLooksTheSameThroughBothPaths) {
    RunFrames(2);
    ExpectPathsAgree("the room as it opens");
    RunFrames(150);
    ExpectPathsAgree("the room with the notebook button and the typed subtitle");
}

}  // namespace
