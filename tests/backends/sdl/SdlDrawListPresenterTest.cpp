// The SDL draw list presenter (on SDL's software renderer): each kind of item against the software
// rasteriser, and what it keeps uploaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"
#include "tests/backends/sdl/SdlDrawPathTestSupport.h"

namespace Engine::Testing {
namespace {

constexpr int kPresenterW = 64;
constexpr int kPresenterH = 48;

// Fills each text item's rectangle, shifted by the first run's offset, with the first run's colour.
class BoxTextRasterizer final : public TextRasterizer {
public:
    // Only the first run is used, and the text needs at least one, since front() on an empty
    // vector is undefined. The letters do not matter: two texts of the same length or not give the
    // same box if rectangle, offset and colour agree.
    void Draw(const DrawText& text, Image& target, const Rect& clip) override {
        DrawQuad quad;
        const Rect r = text.rect;
        const Vector2 o = text.runs.front().offset;
        quad.corners[0] = {r.XMin() + o.x, r.YMin() + o.y};
        quad.corners[1] = {r.XMax() + o.x, r.YMin() + o.y};
        quad.corners[2] = {r.XMax() + o.x, r.YMax() + o.y};
        quad.corners[3] = {r.XMin() + o.x, r.YMax() + o.y};
        quad.color = text.runs.front().color;
        // Going through SoftwareRenderer gives the box the same blending and clipping as other
        // quads. The item has no clip of its own, so the clip argument is what limits it.
        SoftwareRenderer().DrawItem(DrawItem{quad, std::nullopt}, target, clip);
    }
};

class SdlDrawListPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The text rasterizer is installed statically for the whole process, so TearDown has to
        // remove it again or it would stay in use for later tests.
        SoftwareRenderer::InstallTextRasterizer(std::make_shared<BoxTextRasterizer>());
        // Left half red, right half green, the top row blue; half transparent in one corner.
        Image image(8, 8, ColorBytes{255, 0, 0, 255});
        for (int y = 0; y < 8; ++y)
            for (int x = 4; x < 8; ++x)
                image.At(x, y) = {0, 255, 0, 255};
        // Painted after the halves so that it replaces their top texels. With the different halves
        // and the one odd corner, a flipped or mirrored picture cannot pass for the right one.
        for (int x = 0; x < 8; ++x)
            image.At(x, 7) = {0, 0, 255, 255};
        image.At(0, 0) = {255, 255, 255, 128};
        texture = Texture::FromImage(image, "halves");
        texture->filterMode = FilterMode::Point;
    }
    void TearDown() override { SoftwareRenderer::InstallTextRasterizer(nullptr); }

    // Corners run from (x0, y0) along x and then around the box. Nothing orders the coordinates,
    // so passing x0 > x1 or y0 > y1 gives a mirrored quad, which one of the cases uses.
    static DrawQuad Box(const Texture* tex, float x0, float y0, float x1, float y1) {
        DrawQuad quad;
        quad.texture = tex;
        quad.corners[0] = {x0, y0};
        quad.corners[1] = {x1, y0};
        quad.corners[2] = {x1, y1};
        quad.corners[3] = {x0, y1};
        return quad;
    }
    // A camera view over the whole screen clearing to grey, with `items`.
    static void OneView(DrawList& list, std::vector<DrawItem> items,
                        Rect viewport = {0, 0, kPresenterW, kPresenterH}) {
        CameraView view;
        view.pixelRect = viewport;
        view.backgroundColor = Color(0.5f, 0.5f, 0.5f, 1);
        view.items = std::move(items);
        list.AddCameraView(std::move(view));
    }

    std::unique_ptr<Texture> texture;
    SurfaceDrawTarget target{kPresenterW, kPresenterH};
};

// Each case records one draw list, which is rendered by the software renderer as the reference and
// by SDL, and the two pictures are compared. The lambdas hold references to the materials and
// textures made here, which outlive the loop.
TEST_F(SdlDrawListPresenterTest, EachKindOfItemMatchesTheSoftwareRasterizer) {
    Material dissolving;
    dissolving.dissolveProperty = "_Dissolve";
    dissolving.SetFloat("_Dissolve", 0.5f);
    Material bright;
    bright.SetColor(Color(2, 1, 0.5f, 1));
    // A copy, because the wrap mode belongs to the texture: changing the shared one would affect
    // the other cases too.
    auto repeating = Texture::FromImage(texture->GetImage(), "repeating");
    repeating->filterMode = FilterMode::Point;
    repeating->wrapMode = WrapMode::Repeat;

    struct Case {
        const char* name;
        std::function<void(DrawList&)> record;
        // SDL's software renderer snaps triangle corners to half pixels and maps textures across
        // triangles with its own rounding, so cases with corners off the pixel grid or triangles
        // that are not halves of a rectangle run only on a GPU-like renderer
        // (TAVO_TEST_SDL_RENDERER=opengl with a display; they pass on Mesa's).
        bool needsPreciseTriangles = false;
    };
    const std::vector<Case> cases = {
        {"textured quad, not flipped",
         [&](DrawList& l) {
             OneView(l, {{Box(texture.get(), 8, 8, 40, 40), {}}});
         }},
        {"colour and alpha modulate",
         [&](DrawList& l) {
             DrawQuad q = Box(texture.get(), 8, 8, 40, 40);
             q.color = Color(1, 0.5f, 1, 0.5f);
             OneView(l, {{q, {}}});
         }},
        {"untextured quad, mirrored corners",
         [&](DrawList& l) {
             OneView(l, {{Box(nullptr, 50, 30, 10, 5), {}}});
         }},
        {"clip rectangle",
         [&](DrawList& l) {
             // The clip covers x 10 to 30 and y 12 to 28, well inside the quad, so all four sides
             // are cut.
             OneView(l, {{Box(texture.get(), 0, 0, 64, 48), Rect(10, 12, 20, 16)}});
         }},
        {"viewports, one clearing and one not",
         [&](DrawList& l) {
             OneView(l, {{Box(texture.get(), 0, 0, 64, 48), {}}}, Rect(4, 6, 30, 30));
             CameraView over;
             over.pixelRect = Rect(30, 20, 30, 20);
             // The second view does not clear, so what the first one drew has to show through its
             // half transparent blue. The viewports overlap over x 30 to 34 and y 20 to 36, and
             // the box is larger than its viewport, which has to cut it.
             over.clearFlags = CameraClearFlags::Nothing;
             over.items.push_back({Box(nullptr, 0, 0, 64, 48), {}});
             std::get<DrawQuad>(over.items.back().shape).color = Color(0, 0, 1, 0.5f);
             l.AddCameraView(std::move(over));
         }},
        {"perspective quad as two triangles",
         [&](DrawList& l) {
             DrawQuad q = Box(texture.get(), 8, 8, 56, 40);
             // Moving one corner from (56, 40) to (40, 44) leaves a shape that is no longer a
             // rectangle, so its two triangles map the texture differently.
             q.corners[2] = {40, 44};
             OneView(l, {{q, {}}});
         },
         true},
        {"dissolve",
         [&](DrawList& l) {
             DrawQuad q = Box(texture.get(), 8, 8, 40, 40);
             q.material = &dissolving;
             OneView(l, {{q, {}}});
         }},
        {"tint above one brightens",
         [&](DrawList& l) {
             DrawQuad q = Box(texture.get(), 8, 8, 40, 40);
             q.material = &bright;
             OneView(l, {{q, {}}});
         }},
        {"repeating texture",
         [&](DrawList& l) {
             DrawQuad q = Box(repeating.get(), 4, 4, 52, 36);
             // u runs from -0.5 to 2.5 over 48 pixels and passes 0 after 8 of them, at x 4 + 8 =
             // 12. v runs from 0 to 2 over 32 pixels, with its seam at y 20.
             q.uv = Rect(-0.5f, 0, 3, 2);  // 16 pixels per repetition, cut at x 12, 28 and 44
             OneView(l, {{q, {}}});
         },
         true},
        {"slanted line",
         [&](DrawList& l) {
             OneView(l, {{DrawLine{{4, 4}, {60, 40}, 3, Color::Yellow()}, {}}});
         },
         true},
        {"straight lines",
         [&](DrawList& l) {
             // Even widths around whole coordinates put the edges on the pixel grid: y 39 to 41
             // for the first line and x 28 to 32 for the second. That is why this case needs no
             // precise triangles.
             OneView(l, {{DrawLine{{10, 40}, {50, 40}, 2, Color::White()}, {}},
                         {DrawLine{{30, 4}, {30, 44}, 4, Color(1, 1, 0, 0.5f)}, {}}});
         }},
        {"overlay text above the world",
         [&](DrawList& l) {
             OneView(l, {{Box(texture.get(), 8, 8, 40, 40), {}}});
             DrawText text;
             // The fractional position tests placement between pixels. With the run's offset of
             // (1, 2) the box covers x 21.25 to 41.25, and the clip cuts it at 36.
             text.rect = Rect(20.25f, 10.5f, 20, 10);
             text.runs.push_back({"Hi", Color(0, 0, 0, 0.75f), 8, {1, 2}});
             l.AddCanvasItem(0, {text, Rect(0, 0, 36, 48)});
         }},
    };
    // Only the presence of the variable counts here, not its value. Without it the three cases
    // marked as needing precise triangles are skipped without a message.
    const bool precise = std::getenv("TAVO_TEST_SDL_RENDERER") != nullptr;
    for (const Case& c : cases) {
        if (c.needsPreciseTriangles && !precise)
            continue;
        DrawList list;
        list.Reset(kPresenterW, kPresenterH);
        c.record(list);
        Image reference;
        SoftwareRenderer().Render(list, reference);
        const PictureDifference d = ComparePictures(target.Draw(list), reference, 4);
        // Rounding of modulation and blending differs by a level or two; a pixel whose centre
        // lies on an edge may go either way.
        EXPECT_LT(d.farPixelShare, 0.01) << c.name << ": max channel difference " << d.maxChannel;
        EXPECT_LT(d.meanChannel, 1.0) << c.name;
    }
}

TEST_F(SdlDrawListPresenterTest, TexturesUploadOnceAgainOnChangeAndAreFreedWhenGone) {
    DrawList list;
    list.Reset(kPresenterW, kPresenterH);
    // Two quads share the texture and the list is drawn twice, yet one upload has to serve all
    // four uses.
    OneView(list, {{Box(texture.get(), 8, 8, 40, 40), {}}, {Box(texture.get(), 20, 20, 50, 44), {}}});
    const SdlTextureCache& cache = target.Presenter().Textures();
    target.Draw(list);
    target.Draw(list);
    EXPECT_EQ(cache.UploadCount(), 1u);
    texture->SetPixel(1, 1, Color::Black());
    const Image changed = target.Draw(list);
    EXPECT_EQ(cache.UploadCount(), 2u);
    // The quad shows 8 texels over 32 pixels, 4 pixels each. Texel (1, 1) starts at 8 + 4 = 12,
    // and 2 more is its middle, clear of the second quad that starts at 20.
    EXPECT_EQ(changed.At(8 + 4 + 2, 8 + 4 + 2), (ColorBytes{0, 0, 0, 255})) << "the new pixels are shown";

    texture.reset();
    // The old list still points to the destroyed texture and must not be drawn again, so the
    // frames that let the cache drop its upload use an empty one.
    DrawList empty;
    empty.Reset(kPresenterW, kPresenterH);
    for (int frame = 0; frame < 31; ++frame)
        target.Draw(empty);
    EXPECT_EQ(cache.Count(), 0u) << "the upload of a destroyed texture is freed";
}

TEST_F(SdlDrawListPresenterTest, DissolveCopiesFollowTheParameterAndUnusedOnesAreFreed) {
    Material material;
    material.dissolveProperty = "_Dissolve";
    DrawList list;
    const SdlTextureCache& cache = target.Presenter().Textures();
    // The amounts cover each way through the cache: 0 uses the plain texture, 0.25 makes a
    // dissolved copy, the second 0.25 reuses it, 0.5 makes another, and 1 has nothing left to
    // draw.
    for (float amount : {0.0f, 0.25f, 0.25f, 0.5f, 1.0f}) {
        material.SetFloat("_Dissolve", amount);
        DrawQuad quad = Box(texture.get(), 8, 8, 40, 40);
        quad.material = &material;
        // The quad holds a pointer to the material, not the amount, so both renderers have to draw
        // the list before the next round changes the parameter.
        list.Reset(kPresenterW, kPresenterH);
        OneView(list, {{quad, {}}});
        Image reference;
        SoftwareRenderer().Render(list, reference);
        // Dissolved texels vanish exactly where the software renderer drops them.
        EXPECT_LE(ComparePictures(target.Draw(list), reference, 4).maxChannel, 2) << "dissolve " << amount;
    }
    EXPECT_EQ(cache.UploadCount(), 3u) << "plain, 0.25 and 0.5 (1 shows nothing and uploads nothing)";
    list.Reset(kPresenterW, kPresenterH);
    // Drawn without the material, the quad needs just the plain upload, and the copies for 0.25
    // and 0.5 go unused until they are freed.
    OneView(list, {{Box(texture.get(), 8, 8, 40, 40), {}}});
    for (int frame = 0; frame < 5; ++frame)
        target.Draw(list);
    EXPECT_EQ(cache.Count(), 1u) << "only the plain upload stays";
}

TEST_F(SdlDrawListPresenterTest, TextIsRasterisedOnceWhileItsContentStays) {
    // Resets the list before recording, so each call replaces the earlier text. Position, words
    // and alpha can be varied one at a time to see which of them causes a new rasterisation.
    auto record = [](DrawList& list, const std::string& words, float x, float alpha = 1) {
        list.Reset(kPresenterW, kPresenterH);
        DrawText text;
        text.rect = Rect(x, 10, 20, 10);
        text.runs.push_back({words, Color(1, 1, 1, alpha), 8, {}});
        list.AddCanvasItem(0, {text, std::nullopt});
    };
    const SdlTextCache& texts = target.Presenter().Texts();
    DrawList list;
    record(list, "one", 5);
    target.Draw(list);
    target.Draw(list);
    EXPECT_EQ(texts.RasterizeCount(), 1u);
    record(list, "one", 9);
    const Image moved = target.Draw(list);
    EXPECT_EQ(texts.RasterizeCount(), 1u) << "moved by whole pixels: the same picture";
    // The box now starts at x 9, so column 9 is white and column 8 is background. A cached picture
    // left at its old place from x 5 would make column 8 white as well.
    EXPECT_EQ(moved.At(9, 10), (ColorBytes{255, 255, 255, 255}));
    EXPECT_EQ(moved.At(8, 10), (ColorBytes{0, 0, 0, 255}));
    // BoxTextRasterizer draws the same box for "two" as for "one", so the count is what shows that
    // the changed words were noticed.
    record(list, "two", 9);
    target.Draw(list);
    EXPECT_EQ(texts.RasterizeCount(), 2u);

    // A fading text keeps its picture and matches the software renderer's fade.
    for (float alpha : {0.75f, 0.5f, 0.25f}) {
        record(list, "two", 9, alpha);
        Image reference;
        SoftwareRenderer().Render(list, reference);
        EXPECT_LE(ComparePictures(target.Draw(list), reference, 2).maxChannel, 2) << "alpha " << alpha;
    }
    // Three alpha values later the count is unchanged, so the fade was applied while drawing the
    // kept picture.
    EXPECT_EQ(texts.RasterizeCount(), 2u);
}

}  // namespace
}  // namespace Engine::Testing
