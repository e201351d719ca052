// Pixels of small scenes drawn by the software renderer: coverage, blending, mirroring, viewport
// clipping, perspective, sampling, lines and text.
#include <gtest/gtest.h>

#include "engine/render/ImmediateDraw.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace Engine::Testing {
namespace {

constexpr ColorBytes kRed{255, 0, 0, 255};
constexpr ColorBytes kGreen{0, 255, 0, 255};
constexpr ColorBytes kBlue{0, 0, 255, 255};
constexpr ColorBytes kBlack{0, 0, 0, 255};

// 100 x 100 pixels, an orthographic camera 10 units high: 10 pixels per unit, origin in the centre.
class SoftwareRendererTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Screen::SetSize(100, 100);
        camera = MakeCamera("Camera");
        camera->backgroundColor = Color::Blue();
    }

    // A 2 x 2 unit sprite (20 x 20 pixels), left half red, right half green.
    Sprite* HalvesSprite() {
        Texture* texture = SolidTexture(20, 20, Color::Red());
        for (int y = 0; y < 20; ++y) {
            for (int x = 10; x < 20; ++x)
                texture->SetPixel(x, y, Color::Green());
        }
        return WholeSprite(texture, 10);
    }

    Camera* camera = nullptr;
};

TEST_F(SoftwareRendererTest, RedSpriteOnBlueClearCoversExactlyItsPixels) {
    MakeSpriteObject("Red", WholeSprite(SolidTexture(20, 20, Color::Red()), 10));
    RenderFrame();
    ASSERT_EQ(frame.width, 100);
    ASSERT_EQ(frame.height, 100);
    EXPECT_TRUE(ColorNear(Pixel(50, 50), kRed));
    EXPECT_TRUE(ColorNear(Pixel(40, 40), kRed));
    EXPECT_TRUE(ColorNear(Pixel(59, 59), kRed));
    EXPECT_TRUE(ColorNear(Pixel(39, 50), kBlue));
    EXPECT_TRUE(ColorNear(Pixel(60, 50), kBlue));
    EXPECT_TRUE(ColorNear(Pixel(50, 60), kBlue));
    EXPECT_TRUE(ColorNear(Pixel(0, 0), kBlue));
}

TEST_F(SoftwareRendererTest, TranslucentSpriteBlendsOverWhatIsBelow) {
    SpriteRenderer* half = MakeSpriteObject("Half", WholeSprite(SolidTexture(20, 20, Color::Red()), 10));
    half->SetColor({1, 1, 1, 0.5f});
    Texture* texture = SolidTexture(20, 20, Color(0, 1, 0, 0.25f));  // the texture's own alpha counts too
    MakeSpriteObject("Quarter", WholeSprite(texture, 10), {3, 0, 0});
    RenderFrame();
    EXPECT_TRUE(ColorNear(Pixel(50, 50), {128, 0, 127, 255}));
    EXPECT_TRUE(ColorNear(Pixel(80, 50), {0, 64, 191, 255}));
}

TEST_F(SoftwareRendererTest, NegativeScaleMirrorsThePicture) {
    SpriteRenderer* renderer = MakeSpriteObject("Halves", HalvesSprite());
    RenderFrame();
    EXPECT_TRUE(ColorNear(Pixel(45, 50), kRed));
    EXPECT_TRUE(ColorNear(Pixel(55, 50), kGreen));
    renderer->GetTransform().SetLocalScale({-1, 1, 1});
    RenderFrame();
    EXPECT_TRUE(ColorNear(Pixel(45, 50), kGreen));
    EXPECT_TRUE(ColorNear(Pixel(55, 50), kRed));
}

TEST_F(SoftwareRendererTest, RotatedSpriteCoversItsTurnedShape) {
    SpriteRenderer* renderer =
        MakeSpriteObject("Turned", WholeSprite(SolidTexture(20, 20, Color::Red()), 10));
    renderer->GetTransform().SetEulerAngles({0, 0, 45});
    RenderFrame();
    EXPECT_TRUE(ColorNear(Pixel(50, 63), kRed)) << "a corner now points up, 14 pixels from the centre";
    EXPECT_TRUE(ColorNear(Pixel(41, 41), kBlue)) << "the old corner region is empty";
}

TEST_F(SoftwareRendererTest, CamerasDrawOnlyInsideTheirViewportsInDepthOrder) {
    camera->rect = {0, 0, 0.5f, 1};
    Camera* overlay = MakeCamera("Overlay");
    overlay->rect = {0.25f, 0.25f, 0.5f, 0.5f};
    overlay->depth = 1;
    overlay->clearFlags = CameraClearFlags::Nothing;
    overlay->cullingMask = 1 << 3;
    MakeSpriteObject("Wide", WholeSprite(SolidTexture(80, 20, Color::Red()), 10));
    SpriteRenderer* marked =
        MakeSpriteObject("Marked", WholeSprite(SolidTexture(20, 20, Color::Green()), 10));
    marked->GetSceneObject().SetLayer(3);
    RenderFrame();
    // The first camera: left half; its 50-pixel-wide view is 5 units, so the sprite fills it across.
    EXPECT_TRUE(ColorNear(Pixel(10, 50), kRed));
    EXPECT_TRUE(ColorNear(Pixel(40, 50), kRed));
    EXPECT_TRUE(ColorNear(Pixel(60, 50), kBlack)) << "no camera covers the right half";
    EXPECT_TRUE(ColorNear(Pixel(10, 80), kBlue));
    // The overlay camera draws only layer 3, over the first without clearing.
    EXPECT_TRUE(ColorNear(Pixel(50, 50), kGreen));
    EXPECT_TRUE(ColorNear(Pixel(30, 30), kBlue));
}

TEST_F(SoftwareRendererTest, PerspectiveCameraShrinksDistantSprites) {
    camera->orthographic = false;
    camera->fieldOfView = 90;  // at distance 10 the view is 20 units high: 5 pixels per unit
    MakeSpriteObject("Near", WholeSprite(SolidTexture(20, 20, Color::Red()), 10));
    RenderFrame();
    EXPECT_TRUE(ColorNear(Pixel(50, 50), kRed));
    EXPECT_TRUE(ColorNear(Pixel(45, 54), kRed));
    EXPECT_TRUE(ColorNear(Pixel(44, 50), kBlue));
    EXPECT_TRUE(ColorNear(Pixel(55, 50), kBlue));
}

TEST_F(SoftwareRendererTest, BilinearSamplingBlendsNeighbouringTexels) {
    Texture* texture = SolidTexture(2, 1, Color::Red());
    texture->SetPixel(1, 0, Color::Blue());
    texture->filterMode = FilterMode::Bilinear;
    system->RecordFrame();
    ImmediateDraw::DrawTexture({0, 0, 100, 100}, texture);
    SoftwareRenderer renderer;
    renderer.Render(system->GetDrawList(), frame);
    EXPECT_TRUE(ColorNear(Pixel(10, 50), kRed));
    EXPECT_TRUE(ColorNear(Pixel(50, 50), {128, 0, 128, 255}, 4));
    EXPECT_TRUE(ColorNear(Pixel(90, 50), kBlue));
    renderer.SetSampling(SamplingMode::Nearest);
    renderer.Render(system->GetDrawList(), frame);
    EXPECT_TRUE(ColorNear(Pixel(40, 50), kRed));
    EXPECT_TRUE(ColorNear(Pixel(50, 50), kBlue));
}

TEST_F(SoftwareRendererTest, LinesHaveTheirWidth) {
    system->RecordFrame();
    ImmediateDraw::DrawLine({10, 50}, {90, 50}, 4, Color::Yellow());
    SoftwareRenderer().Render(system->GetDrawList(), frame);
    EXPECT_TRUE(ColorNear(Pixel(50, 48), {255, 255, 0, 255}));
    EXPECT_TRUE(ColorNear(Pixel(50, 51), {255, 255, 0, 255}));
    EXPECT_TRUE(ColorNear(Pixel(50, 53), kBlue));
    EXPECT_TRUE(ColorNear(Pixel(5, 50), kBlue));
}

TEST_F(SoftwareRendererTest, TextGoesToTheInstalledRasterizerWithItsClip) {
    struct Recorder final : TextRasterizer {
        void Draw(const DrawText& text, Image& target, const Rect& clip) override {
            seen.push_back(text.runs.at(0).text);
            lastClip = clip;
            target.At(0, 0) = {9, 9, 9, 255};
        }
        std::vector<std::string> seen;
        Rect lastClip;
    };
    system->RecordFrame();
    ImmediateDraw::DrawLabel({10, 10, 50, 20}, "はい", Color::White(), 16);
    SoftwareRenderer().Render(system->GetDrawList(), frame);  // none installed: skipped
    EXPECT_TRUE(ColorNear(Pixel(0, 0), kBlue));

    auto recorder = std::make_shared<Recorder>();
    SoftwareRenderer::InstallTextRasterizer(recorder);
    SoftwareRenderer().Render(system->GetDrawList(), frame);
    EXPECT_EQ(recorder->seen, std::vector<std::string>{"はい"});
    EXPECT_EQ(recorder->lastClip, Rect(0, 0, 100, 100));
    EXPECT_TRUE(ColorNear(Pixel(0, 0), {9, 9, 9, 255}));
}

}  // namespace
}  // namespace Engine::Testing
