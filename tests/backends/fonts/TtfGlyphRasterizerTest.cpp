/*
 * Loads fonts through TtfGlyphRasterizer and checks the results as numbers: metrics, advances,
 * coverage bitmaps and log entries. Each test builds its own rasterizer, loads a font to get a
 * FontId, and passes that id to the later queries. Two tests wrap the load in a ScopedLogCapture,
 * because the log shows whether a fallback happened. The last test goes through the full text
 * path, from layout to drawn pixels, and for that it has to make its rasterizer the current one.
 */
#include <gtest/gtest.h>

#include "backends/fonts/TtfGlyphRasterizer.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/Image.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/GlyphTextRasterizer.h"
#include "engine/text/TextLayout.h"

using namespace Engine;

namespace {

// Counts the pixels of one row that are more than half covered (above 127 of 255). Row 0 is the
// bottom of the glyph. The row is not range checked, and an empty bitmap would make height - 1
// negative, so callers assert that the bitmap is not empty first.
int CoveredRowPixels(const GlyphBitmap& bitmap, int row) {
    int count = 0;
    for (int x = 0; x < bitmap.width; ++x)
        count += bitmap.coverage[static_cast<std::size_t>(row * bitmap.width + x)] > 127 ? 1 : 0;
    return count;
}

}  // namespace

TEST(TtfGlyphRasterizer, DefaultJapaneseFontLoadsAndDrawsKana) {
    ScopedLogCapture capture;
    TtfGlyphRasterizer rasterizer;
    const FontId font = rasterizer.LoadFont("", 24);
    EXPECT_EQ(rasterizer.FontPath(font), kTtfDefaultFontPath);
    // A silent log proves that the default font itself was opened and not reached through a
    // fallback.
    EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0);
    const FontMetrics metrics = rasterizer.Metrics(font);
    EXPECT_GT(metrics.ascent, 15);
    // The one pixel of slack allows for the three metrics being rounded separately.
    EXPECT_GE(metrics.lineHeight, metrics.ascent + metrics.descent - 1);

    const RasterGlyph a = rasterizer.Glyph(font, U'あ');
    EXPECT_FLOAT_EQ(a.advance, 24);
    ASSERT_FALSE(a.bitmap.Empty());
    EXPECT_GT(
        std::count_if(a.bitmap.coverage.begin(), a.bitmap.coverage.end(), [](auto c) { return c > 127; }),
        40);
    EXPECT_TRUE(rasterizer.Glyph(font, U' ').bitmap.Empty());
}

TEST(TtfGlyphRasterizer, BitmapsAreBottomUpAndPlacedOnTheBaseline) {
    TtfGlyphRasterizer rasterizer;
    const FontId font = rasterizer.LoadFont("default", 32);
    // "T" has its bar at the top: the last row (the top) is covered wider than the first.
    const RasterGlyph t = rasterizer.Glyph(font, U'T');
    ASSERT_FALSE(t.bitmap.Empty());
    EXPECT_GT(CoveredRowPixels(t.bitmap, t.bitmap.height - 1), 3 * CoveredRowPixels(t.bitmap, 0));
    // The top edge is bearingY above the baseline, so bearingY - height is where the bottom edge
    // lies: a T 23 high with bearing 23 gives 0, while a g 24 high with bearing 17 gives -7.
    EXPECT_NEAR(t.bearingY - t.bitmap.height, 0, 1);  // sits on the baseline
    const RasterGlyph g = rasterizer.Glyph(font, U'g');
    EXPECT_LT(g.bearingY - g.bitmap.height, -3);  // descends below it
}

TEST(TtfGlyphRasterizer, MissingFontIsReportedWithItsPathAndFallsBack) {
    ScopedLogCapture capture;
    TtfGlyphRasterizer rasterizer;
    const FontId font = rasterizer.LoadFont("/nonexistent/Missing.ttf", 20);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "/nonexistent/Missing.ttf"), 1);
    EXPECT_EQ(rasterizer.FontPath(font), kTtfDefaultFontPath);
    EXPECT_FALSE(rasterizer.Glyph(font, U'猫').bitmap.Empty());

    // With the default path broken as well, the next load has no file to fall back to. It logs an
    // error, reports an empty path, and still returns a font whose glyphs have pixels.
    rasterizer.SetDefaultFontPath("/nonexistent/Default.ttf");
    const FontId boxes = rasterizer.LoadFont("/nonexistent/Other.otf", 20);
    EXPECT_EQ(capture.Count(LogLevel::Error, "/nonexistent/Default.ttf"), 1);
    EXPECT_EQ(rasterizer.FontPath(boxes), "");
    EXPECT_FALSE(rasterizer.Glyph(boxes, U'猫').bitmap.Empty());
}

TEST(TtfGlyphRasterizer, JapaneseTextLaysOutAndDrawsWithTheRealFont) {
    TtfGlyphRasterizer rasterizer;
    // The current rasterizer is a global pointer to this local object, so it has to be cleared
    // before the test returns. The checks in between are EXPECTs, which do not return early and
    // skip that.
    GlyphRasterizer::SetCurrent(&rasterizer);
    TextLayoutSettings settings;
    settings.size = 24;
    settings.width = 24 * 5;
    const std::vector<TextRun> runs{TextRun{"吾輩は猫である。名前はまだ無い。", Color::White(), 24, {}}};
    const TextLayoutResult laidOut = TextLayout().Layout(runs, settings);
    // The text has 16 full-width characters and a line holds 120 / 24 = 5 of them, so it needs
    // four lines.
    EXPECT_EQ(laidOut.lines.size(), 4u);

    GlyphTextRasterizer text;
    DrawText item;
    item.rect = Rect(0, 0, 120, 40);
    item.runs = runs;
    Image target(120, 40, ColorBytes{0, 0, 0, 255});
    text.Draw(item, target, Rect(0, 0, 120, 40));
    int lit = 0;
    // White text on a black image: counting bright red channels counts the pixels the glyphs lit.
    for (const ColorBytes& pixel : target.pixels)
        lit += pixel.r > 127 ? 1 : 0;
    EXPECT_GT(lit, 200);
    GlyphRasterizer::SetCurrent(nullptr);
}
