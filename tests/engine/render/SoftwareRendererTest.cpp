// Pixels of small scenes drawn by the software renderer: coverage, blending, mirroring, viewport
// clipping, perspective, sampling, lines and text.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/render/ImmediateDraw.h"
#include "engine/render/Material.h"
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
    // The screen size is set after the base set-up, which resets the screen.
    void SetUp() override {
        RenderTest::SetUp();
        Screen::SetSize(100, 100);
        camera = MakeCamera("Camera");
        camera->backgroundColor = Color::Blue();
    }

    // A 2 x 2 unit sprite (20 x 20 pixels), left half red, right half green.
    Sprite* HalvesSprite() {
        // Starts all red, then columns 10 to 19 turn green. At 10 pixels per unit, the same scale
        // as the camera, one texel lands on one screen pixel.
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
    // Twenty pixels around the centre at 50 span 40 to 59 in both directions. The corner pixels 40
    // and 59 must be red and their outer neighbours 39 and 60 blue, so an error of one pixel in
    // any of the probed directions shows.
    EXPECT_TRUE(ColorNear(Pixel(40, 40), kRed));
    EXPECT_TRUE(ColorNear(Pixel(59, 59), kRed));
    EXPECT_TRUE(ColorNear(Pixel(39, 50), kBlue));
    EXPECT_TRUE(ColorNear(Pixel(60, 50), kBlue));
    EXPECT_TRUE(ColorNear(Pixel(50, 60), kBlue));
    EXPECT_TRUE(ColorNear(Pixel(0, 0), kBlue));
}

TEST_F(SoftwareRendererTest, TranslucentSpriteBlendsOverWhatIsBelow) {
    SpriteRenderer* half = MakeSpriteObject("Half", WholeSprite(SolidTexture(20, 20, Color::Red()), 10));
    // Half of red 255 over blue 255 gives about 128 red and 127 blue. The second sprite sits 3
    // units to the right, centred on x = 80, so the two do not overlap; its alpha of 0.25 gives 64
    // green and leaves 191 blue.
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
    // A negative scale also reverses the winding of the quad's corners. The sprite must still be
    // drawn, with its halves exchanged.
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
    // The half diagonal is 10 * sqrt(2), about 14.1 pixels. The centre of pixel (50, 63) is 0.5
    // and 13.5 away from the middle, a sum of 14, just inside the diamond; (41, 41) is 8.5 and 8.5
    // away, a sum of 17, and so outside.
    EXPECT_TRUE(ColorNear(Pixel(50, 63), kRed)) << "a corner now points up, 14 pixels from the centre";
    EXPECT_TRUE(ColorNear(Pixel(41, 41), kBlue)) << "the old corner region is empty";
}

TEST_F(SoftwareRendererTest, CamerasDrawOnlyInsideTheirViewportsInDepthOrder) {
    camera->rect = {0, 0, 0.5f, 1};
    Camera* overlay = MakeCamera("Overlay");
    // This viewport spans pixels 25 to 75 both ways. Its 50 rows show 10 units, so the scale is 5
    // pixels per unit and the 2-unit green sprite covers 45 to 55.
    overlay->rect = {0.25f, 0.25f, 0.5f, 0.5f};
    overlay->depth = 1;
    overlay->clearFlags = CameraClearFlags::Nothing;
    // Bit 3 matches the layer given to "Marked" below, which keeps the wide red sprite out of this
    // view.
    overlay->cullingMask = 1 << 3;
    MakeSpriteObject("Wide", WholeSprite(SolidTexture(80, 20, Color::Red()), 10));
    SpriteRenderer* marked =
        MakeSpriteObject("Marked", WholeSprite(SolidTexture(20, 20, Color::Green()), 10));
    marked->GetSceneObject().SetLayer(3);
    RenderFrame();
    // The first camera: left half; its 50-pixel-wide view is 5 units, so the sprite fills it across.
    EXPECT_TRUE(ColorNear(Pixel(10, 50), kRed));
    EXPECT_TRUE(ColorNear(Pixel(40, 50), kRed));
    // This pixel is right of the first viewport. It is within the overlay's, but that camera does
    // not clear and its green sprite ends at x = 55, so the black underneath stays.
    EXPECT_TRUE(ColorNear(Pixel(60, 50), kBlack)) << "no camera covers the right half";
    EXPECT_TRUE(ColorNear(Pixel(10, 80), kBlue));
    // The overlay camera draws only layer 3, over the first without clearing.
    EXPECT_TRUE(ColorNear(Pixel(50, 50), kGreen));
    // Inside the overlay's viewport but off its sprite: the first camera's blue shows through
    // because nothing was cleared.
    EXPECT_TRUE(ColorNear(Pixel(30, 30), kBlue));
}

TEST_F(SoftwareRendererTest, PerspectiveCameraShrinksDistantSprites) {
    camera->orthographic = false;
    camera->fieldOfView = 90;  // at distance 10 the view is 20 units high: 5 pixels per unit
    MakeSpriteObject("Near", WholeSprite(SolidTexture(20, 20, Color::Red()), 10));
    RenderFrame();
    EXPECT_TRUE(ColorNear(Pixel(50, 50), kRed));
    // The 2-unit sprite is 10 pixels wide at this distance and covers 45 to 54, so this is a
    // corner pixel, while 44 and 55 lie just outside.
    EXPECT_TRUE(ColorNear(Pixel(45, 54), kRed));
    EXPECT_TRUE(ColorNear(Pixel(44, 50), kBlue));
    EXPECT_TRUE(ColorNear(Pixel(55, 50), kBlue));
}

TEST_F(SoftwareRendererTest, BilinearSamplingBlendsNeighbouringTexels) {
    Texture* texture = SolidTexture(2, 1, Color::Red());
    texture->SetPixel(1, 0, Color::Blue());
    texture->filterMode = FilterMode::Bilinear;
    // Recording comes before the immediate draw, as in the frame's phases, so the rectangle goes
    // over the camera's clear.
    system->RecordFrame();
    ImmediateDraw::DrawTexture({0, 0, 100, 100}, texture);
    SoftwareRenderer renderer;
    renderer.Render(system->GetDrawList(), frame);
    EXPECT_TRUE(ColorNear(Pixel(10, 50), kRed));
    // Stretched over 100 pixels, the two texels have their centres at x = 25 and 75. The pixel
    // centre 50.5 is 0.51 of the way between them, giving about 125 red and 130 blue, hence the
    // wider tolerance.
    EXPECT_TRUE(ColorNear(Pixel(50, 50), {128, 0, 128, 255}, 4));
    EXPECT_TRUE(ColorNear(Pixel(90, 50), kBlue));
    // The renderer's mode overrides the texture's own bilinear filter. The same draw list then
    // shows a hard edge at x = 50, with no mixed pixels at the probes on either side.
    renderer.SetSampling(SamplingMode::Nearest);
    renderer.Render(system->GetDrawList(), frame);
    EXPECT_TRUE(ColorNear(Pixel(40, 50), kRed));
    EXPECT_TRUE(ColorNear(Pixel(50, 50), kBlue));
}

TEST_F(SoftwareRendererTest, LinesHaveTheirWidth) {
    system->RecordFrame();
    ImmediateDraw::DrawLine({10, 50}, {90, 50}, 4, Color::Yellow());
    SoftwareRenderer().Render(system->GetDrawList(), frame);
    // A width of 4 around y = 50 reaches from 48 to 52, so rows 48 and 51 are the outermost
    // covered ones. The last probe, at x = 5, checks that the line does not extend past its start
    // at 10.
    EXPECT_TRUE(ColorNear(Pixel(50, 48), {255, 255, 0, 255}));
    EXPECT_TRUE(ColorNear(Pixel(50, 51), {255, 255, 0, 255}));
    EXPECT_TRUE(ColorNear(Pixel(50, 53), kBlue));
    EXPECT_TRUE(ColorNear(Pixel(5, 50), kBlue));
}

TEST_F(SoftwareRendererTest, TextGoesToTheInstalledRasterizerWithItsClip) {
    // Stands in for a real text drawer: it keeps the text and clip it receives, and marks one
    // pixel to show that it was handed the image being rendered.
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

    // The test keeps its own shared pointer so that it can read the recordings after rendering.
    // Fixture tear-down removes the installed one.
    auto recorder = std::make_shared<Recorder>();
    SoftwareRenderer::InstallTextRasterizer(recorder);
    SoftwareRenderer().Render(system->GetDrawList(), frame);
    EXPECT_EQ(recorder->seen, std::vector<std::string>{"はい"});
    // The clip is the whole viewport, not the label's rectangle.
    EXPECT_EQ(recorder->lastClip, Rect(0, 0, 100, 100));
    EXPECT_TRUE(ColorNear(Pixel(0, 0), {9, 9, 9, 255}));
}

// Every sampling path of the rasteriser (unrotated or turned, mirrored, tinted, nearest or
// bilinear, clamped or repeating, as a parallelogram or not) agrees with a plain per-pixel
// reference away from the quad's edges.
struct PathCase {
    const char* name;
    // Turns from the x axis towards the y axis, after the scale is applied.
    float degrees;
    Vector2 scale;  // negative mirrors
    // Channels may exceed 1, which brightens the texel and tests the cap on the result.
    Color tint;
    FilterMode filter;
    WrapMode wrap;
    // Origin and size in texture coordinates; with a repeating wrap it may go below 0 or above 1.
    Rect uv;
    float taper;  // moves the top corners inwards: not a parallelogram
};

class RasterPathTest : public SoftwareRendererTest, public ::testing::WithParamInterface<PathCase> {};

// Draws one quad straight through DrawItem, with no camera or draw list, then works out every
// interior pixel again by plain geometry and compares. The reference shares the texture's own
// lookup functions with the renderer but none of its stepping along rows.
TEST_P(RasterPathTest, MatchesThePerPixelReference) {
    const PathCase& c = GetParam();
    Texture* texture = SolidTexture(16, 12, Color::White());
    texture->filterMode = c.filter;
    texture->wrapMode = c.wrap;
    // A gradient in which neighbouring texels differ by at most 16 in a channel, so sampling the
    // wrong place shows up. The largest products, 15 * 12 = 180 and 11 * 16 = 176, fit in a byte.
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x)
            texture->SetPixel(
                x, y,
                Color::FromBytes(static_cast<std::uint8_t>(x * 12), static_cast<std::uint8_t>(y * 16), 200,
                                 static_cast<std::uint8_t>(255 - x * 10)));
    }
    // A quad around the screen centre: 60 x 40 pixels before scale and rotation.
    const float rad = c.degrees * MathUtil::Deg2Rad;
    // Scales first and rotates second, then moves to the screen centre. In the other order an
    // uneven scale would shear the quad.
    auto place = [&](float x, float y) {
        x *= c.scale.x;
        y *= c.scale.y;
        return Vector2{50 + x * std::cos(rad) - y * std::sin(rad),
                       50 + x * std::sin(rad) + y * std::cos(rad)};
    };
    DrawQuad quad;
    quad.texture = texture;
    quad.uv = c.uv;
    quad.color = c.tint;
    // The corners go around the outline, starting where the uv rectangle has its origin. Edges 0-1
    // and 0-3 therefore carry u and v.
    quad.corners[0] = place(-30, -20);
    quad.corners[1] = place(30, -20);
    quad.corners[2] = place(30 - c.taper, 20);
    quad.corners[3] = place(-30 + c.taper, 20);
    Image target(100, 100, {10, 20, 30, 255});
    SoftwareRenderer().DrawItem(DrawItem{quad, std::nullopt}, target, {0, 0, 100, 100});

    int compared = 0;
    for (int py = 0; py < 100; ++py) {
        for (int px = 0; px < 100; ++px) {
            // Stay two pixels away from the edges, where coverage rules decide.
            const Vector2 centre{static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f};
            bool nearEdge = false;
            for (int i = 0; i < 4; ++i) {
                const Vector2 a = quad.corners[i], b = quad.corners[(i + 1) % 4];
                const Vector2 ab = b - a, ap = centre - a;
                // The cross product divided by the edge's length is the distance to its infinite
                // line; `along` then limits the test to the edge itself plus a tenth at either
                // end. For an edge from (20, 30) to (80, 30), the centre (50.5, 31.5) gives 90 /
                // 60 = 1.5 at 0.51 along, so it is skipped.
                const float distance = std::fabs(ab.x * ap.y - ab.y * ap.x) / ab.Magnitude();
                const float along = Vector2::Dot(ap, ab) / ab.SqrMagnitude();
                nearEdge = nearEdge || (distance < 2 && along > -0.1f && along < 1.1f);
            }
            // The quad's own coordinates (s, t) of the pixel centre: the affine map of the half
            // (corners 0-1-3 or 1-2-3) the pixel lies in.
            const Vector2* q = quad.corners;
            auto cross = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
            // The diagonal from corner 1 to corner 3 splits the quad. A pixel is in the first half
            // if it lies on the same side as corner 0, whichever way the quad is wound, so
            // mirrored quads need no special case.
            const bool firstHalf =
                (cross(q[3] - q[1], centre - q[1]) > 0) == (cross(q[3] - q[1], q[0] - q[1]) > 0);
            // Solves d = s * e1 + t * e2 by Cramer's rule. The determinant is zero only for a half
            // without area, which none of the cases below has.
            auto solve = [&](Vector2 origin, Vector2 e1, Vector2 e2) {
                const Vector2 d = centre - origin;
                const float det = cross(e1, e2);
                return Vector2{cross(d, e2) / det, cross(e1, d) / det};
            };
            // The second half is measured back from corner 2, so its result is subtracted from (1,
            // 1). On a parallelogram both halves give the same map; on the tapered quad they
            // differ, and the renderer has to switch at the diagonal too.
            const Vector2 st = firstHalf ? solve(q[0], q[1] - q[0], q[3] - q[0])
                                         : Vector2{1, 1} - solve(q[2], q[3] - q[2], q[1] - q[2]);
            const float s = st.x, t = st.y;
            if (nearEdge || s < 0 || s > 1 || t < 0 || t > 1)
                continue;
            const float u = c.uv.x + s * c.uv.width, v = c.uv.y + t * c.uv.height;
            Color texel;
            if (c.filter == FilterMode::Bilinear) {
                texel = texture->GetPixelBilinear(u, v);
            } else {
                // The % operator keeps the sign of its left side, so n is added before the second
                // %: -3 of 16 becomes 13. Without repeat the index needs no change, because those
                // cases keep uv within 0 to 1.
                auto wrap = [&c](int i, int n) { return c.wrap == WrapMode::Repeat ? ((i % n) + n) % n : i; };
                texel = texture->GetPixel(wrap(static_cast<int>(std::floor(u * 16)), 16),
                                          wrap(static_cast<int>(std::floor(v * 12)), 12));
            }
            const Color src = texel * c.tint;
            const float a = MathUtil::Clamp01(src.a);
            const Color below = Color::FromBytes(10, 20, 30);
            // Ordinary alpha blending over the opaque background. Colour is capped before it is
            // weighted: a blue tint of 2 on 200 / 255 gives 1.57, which counts as 1.
            const Color expected{std::min(src.r, 1.0f) * a + below.r * (1 - a),
                                 std::min(src.g, 1.0f) * a + below.g * (1 - a),
                                 std::min(src.b, 1.0f) * a + below.b * (1 - a), 1};
            // Nearest sampling may pick the neighbouring texel at a texel boundary.
            const int tolerance = c.filter == FilterMode::Bilinear ? 4 : 18;
            ASSERT_TRUE(ColorNear(target.At(px, py), expected.ToBytes(), tolerance))
                << "pixel " << px << ", " << py << " (s " << s << ", t " << t << ")";
            ++compared;
        }
    }
    // Guards against passing without a check, since a misplaced quad would make the loop skip its
    // pixels.
    EXPECT_GT(compared, 300);
}

// Each case changes a few properties at a time, so a failure points to one kind of path. The
// repeating ones start outside 0 to 1 or run past it: -0.5 with a width of 2 ends at 1.5. The
// final function makes each case's name part of the test name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Paths, RasterPathTest,
    ::testing::Values(
        PathCase{
            "nearestPlain", 0, {1, 1}, Color::White(), FilterMode::Point, WrapMode::Clamp, {0, 0, 1, 1}, 0},
        PathCase{"nearestMirroredTranslucent",
                 0,
                 {-1.3f, 1},
                 {1, 1, 1, 0.5f},
                 FilterMode::Point,
                 WrapMode::Clamp,
                 {0, 0, 1, 1},
                 0},
        PathCase{"nearestTurnedTinted",
                 30,
                 {1, 1.2f},
                 {0.5f, 1, 2, 1},
                 FilterMode::Point,
                 WrapMode::Clamp,
                 {0.25f, 0, 0.5f, 1},
                 0},
        PathCase{"nearestRepeating",
                 0,
                 {1, 1},
                 Color::White(),
                 FilterMode::Point,
                 WrapMode::Repeat,
                 {-0.5f, 0, 2, 1.5f},
                 0},
        PathCase{"bilinearPlain",
                 0,
                 {1, 1},
                 Color::White(),
                 FilterMode::Bilinear,
                 WrapMode::Clamp,
                 {0, 0, 1, 1},
                 0},
        PathCase{"bilinearFlippedTurned",
                 200,
                 {1, -1},
                 {1, 1, 1, 0.7f},
                 FilterMode::Bilinear,
                 WrapMode::Clamp,
                 {0, 0, 1, 1},
                 0},
        PathCase{"bilinearRepeating",
                 10,
                 {1, 1},
                 Color::White(),
                 FilterMode::Bilinear,
                 WrapMode::Repeat,
                 {0.3f, 0.1f, 1.7f, 1.2f},
                 0},
        PathCase{
            "taperedQuad", 0, {1, 1}, Color::White(), FilterMode::Point, WrapMode::Clamp, {0, 0, 1, 1}, 12}),
    [](const auto& test) { return std::string(test.param.name); });

// The fast sampling paths (unrotated rows, turned quads, every tint) must give exactly the pixels
// of the general path, which a dissolving material forces. A dissolve of 1/256 hides only the
// texels whose noise is 0, so every other pixel of both drawings must match to the byte.
struct FastPathCase {
    const char* name;
    float degrees;
    Vector2 scale;
    Color tint;
    FilterMode filter;
};

class FastPathTest : public SoftwareRendererTest, public ::testing::WithParamInterface<FastPathCase> {};

// Draws the same quad twice, without a material and with one that dissolves, and compares the two
// images byte by byte. No tolerance is allowed, so a rounding difference between the two paths
// fails the test.
TEST_P(FastPathTest, MatchesTheGeneralPathExactly) {
    const FastPathCase& c = GetParam();
    Texture* texture = SolidTexture(16, 12, Color::White());
    texture->filterMode = c.filter;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Clear texels in one corner, soft alpha elsewhere.
            const auto alpha = static_cast<std::uint8_t>(x + y < 5 ? 0 : std::min(255, 40 + x * 13 + y * 9));
            texture->SetPixel(
                x, y,
                Color::FromBytes(static_cast<std::uint8_t>(x * 15), static_cast<std::uint8_t>(y * 20),
                                 static_cast<std::uint8_t>(255 - x * 7), alpha));
        }
    }
    const float rad = c.degrees * MathUtil::Deg2Rad;
    // The centre is off the pixel grid on purpose of coverage: an unrotated quad starts at x =
    // 15.3 and y = 24.8, so its edges cut through pixels and sampling starts at uneven fractions.
    auto place = [&](float x, float y) {
        x *= c.scale.x;
        y *= c.scale.y;
        return Vector2{50.3f + x * std::cos(rad) - y * std::sin(rad),
                       49.8f + x * std::sin(rad) + y * std::cos(rad)};
    };
    DrawQuad quad;
    quad.texture = texture;
    // Past the texture on every side, so the clamped edges are drawn too.
    quad.uv = {-0.1f, -0.15f, 1.2f, 1.3f};
    quad.color = c.tint;
    quad.corners[0] = place(-35, -25);
    quad.corners[1] = place(35, -25);
    quad.corners[2] = place(35, 25);
    quad.corners[3] = place(-35, 25);
    const ColorBytes below{10, 20, 30, 255};
    // Every call starts from a fresh background; only the material differs between the two
    // drawings.
    auto draw = [&](const Material* material) {
        quad.material = material;
        Image target(100, 100, below);
        SoftwareRenderer().DrawItem(DrawItem{quad, std::nullopt}, target, {0, 0, 100, 100});
        return target;
    };
    const Image fast = draw(nullptr);
    Material dissolving;
    // The material first names the property that drives the dissolve and then sets a value under
    // the same name; the two strings must match.
    dissolving.dissolveProperty = "Dissolve";
    dissolving.SetFloat("Dissolve", 1.0f / 256);
    const Image general = draw(&dissolving);

    int same = 0, drawn = 0;
    for (int py = 0; py < 100; ++py) {
        for (int px = 0; px < 100; ++px) {
            const ColorBytes& f = fast.At(px, py);
            const ColorBytes& g = general.At(px, py);
            const bool equal = f.r == g.r && f.g == g.g && f.b == g.b && f.a == g.a;
            // A pixel that differs is accepted only where the general drawing still shows the
            // background, meaning that the dissolve removed it. A different visible colour fails.
            const bool hidden = g.r == below.r && g.g == below.g && g.b == below.b;
            ASSERT_TRUE(equal || hidden) << "pixel " << px << ", " << py;
            same += equal ? 1 : 0;
            drawn += f.r != below.r || f.g != below.g || f.b != below.b ? 1 : 0;
        }
    }
    // An unrotated quad covers 70 * 50 = 3500 pixels, some of them under clear texels, so 2000
    // changed pixels prove that it was really drawn.
    EXPECT_GT(drawn, 2000);
    // Of 10000 pixels fewer than 200 may differ, which keeps the exception for hidden pixels from
    // excusing a general drawing that is mostly empty.
    EXPECT_GT(same, 9800);
}

// Covers both filters, each unrotated and turned, with plain and translucent tints. The mirrored
// row runs through the texture backwards, and its blue tint of 2 exercises the cap.
INSTANTIATE_TEST_SUITE_P(
    Paths, FastPathTest,
    ::testing::Values(
        FastPathCase{"nearestRow", 0, {1, 1}, Color::White(), FilterMode::Point},
        FastPathCase{"nearestTurnedTranslucent", 25, {1, 1}, {1, 1, 1, 0.6f}, FilterMode::Point},
        FastPathCase{"bilinearRow", 0, {1, 1}, Color::White(), FilterMode::Bilinear},
        FastPathCase{"bilinearRowMirroredTinted", 0, {-1, 1}, {0.5f, 1, 2, 0.8f}, FilterMode::Bilinear},
        FastPathCase{"bilinearTurned", 33, {1, 1}, Color::White(), FilterMode::Bilinear},
        FastPathCase{"bilinearTurnedTranslucent", 200, {1, -1}, {1, 1, 1, 0.7f}, FilterMode::Bilinear}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Engine::Testing
