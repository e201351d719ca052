#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/text/GlyphTextRasterizer.h"
#include "engine/text/TextQuads.h"
#include "tests/engine/text/TextTestSupport.h"

using namespace Engine;
using namespace Engine::TextTest;

namespace {

class TextQuadsTest : public ::testing::Test, protected BoxTextFixture {};

}  // namespace

TEST_F(TextQuadsTest, OneQuadPerDrawnGlyphAtItsPenPositionOnWholePixels) {
    const std::vector<TextRun> runs{TextRun{"あ b", Color::Red(), 0, {}}};
    const TextLayoutResult laidOut = layout.Layout(runs, Settings(0));
    std::vector<DrawQuad> quads;
    std::vector<int> glyphs;
    AppendTextQuads(laidOut, cache, {100.4f, 200}, quads, 1, &glyphs);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(glyphs, (std::vector<int>{0, 2}));
    // Box glyph "あ": 8 x 7 from bearing (1, 7); the baseline is 8 below the top (y 0).
    EXPECT_EQ(quads[0].corners[0], Vector2(101, 192));
    EXPECT_EQ(quads[0].corners[2], Vector2(109, 199));
    EXPECT_EQ(quads[1].corners[0], Vector2(116, 192));
    EXPECT_EQ(quads[0].color, Color::Red());
    const CachedGlyph& glyph = cache.Glyph(laidOut.glyphs[0].font, U'あ');
    EXPECT_EQ(quads[0].texture, cache.Page(glyph.slot.page));
    EXPECT_EQ(quads[0].uv, glyph.uv);

    quads.clear();
    AppendTextQuads(laidOut, cache, {0, 0}, quads, 2);
    EXPECT_EQ(quads[0].corners[0], Vector2(2, -16));
    EXPECT_EQ(quads[0].corners[2], Vector2(18, -2));
}

TEST_F(TextQuadsTest, DrawListTextItemsAreDrawnByTheSoftwareRendererWithinTheClip) {
    // The glyph text rasterizer uses the shared cache of the current rasterizer: the box font here.
    GlyphRasterizer::SetCurrent(&rasterizer);
    GlyphTextRasterizer text;
    DrawText item;
    item.rect = Rect(0, 0, 40, 20);
    item.runs = {TextRun{"ああ", Color::Green(), 10, {}}};
    Image target(40, 20, ColorBytes{0, 0, 0, 255});
    text.Draw(item, target, Rect(0, 0, 10, 20));
    // The first box's left edge (x 1) runs up from the baseline at y 12; the second box is clipped away.
    EXPECT_EQ(target.At(1, 15), (ColorBytes{0, 255, 0, 255}));
    EXPECT_EQ(target.At(4, 15), (ColorBytes{0, 0, 0, 255}));
    EXPECT_EQ(target.At(11, 15), (ColorBytes{0, 0, 0, 255}));
    GlyphRasterizer::SetCurrent(nullptr);
}
