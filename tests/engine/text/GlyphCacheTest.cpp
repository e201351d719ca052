/*
 * Exercises font loading with its fallbacks and the glyph cache that copies rasterized coverage
 * into page textures, with no real font files. Two fake rasterizers do the work: one refuses
 * chosen paths and counts its attempts, the other yields glyphs of a known size and coverage
 * pattern. A cache asks its rasterizer for a glyph, packs the bitmap into a slot on a page and
 * hands back the cached entry, so the tests look at both the entry and the page's pixels. The last
 * test changes the current rasterizer, which is shared state, and relies on that rasterizer's
 * destruction to undo it.
 */
#include <gtest/gtest.h>

#include "engine/log/ScopedLogCapture.h"
#include "engine/text/BoxGlyphRasterizer.h"
#include "engine/text/GlyphCache.h"

using namespace Engine;

namespace {

// The box font, except that files named in `missing` cannot be opened.
class PickyRasterizer final : public GlyphRasterizer {
public:
    std::vector<std::string> missing;
    // Failed attempts count too, since this is raised before the path is looked up.
    int opens = 0;

protected:
    OpenResult OpenFont(const std::string& path, int pixelSize) override {
        ++opens;
        if (std::find(missing.begin(), missing.end(), path) != missing.end())
            return {std::nullopt, "no such file"};
        // The pixel size doubles as the handle, so the two methods below can pass their handle
        // straight to the box font functions as a size.
        return {pixelSize, {}};
    }
    FontMetrics HandleMetrics(int handle) override { return BoxFontMetrics(handle); }
    RasterGlyph RasterizeGlyph(int handle, char32_t codepoint) override {
        return BoxFontGlyph(handle, codepoint);
    }
};

// A square glyph of `side` pixels whose coverage counts up, so a copy can be checked pixel by pixel.
class RampRasterizer final : public GlyphRasterizer {
public:
    RampRasterizer() { SetDefaultFontPath("ramp.ttf"); }
    // Read when a glyph is rasterized, not when the font is loaded, so a change in mid-test
    // affects only glyphs that are not cached yet.
    int side = 10;

protected:
    OpenResult OpenFont(const std::string&, int pixelSize) override { return {pixelSize, {}}; }
    FontMetrics HandleMetrics(int handle) override { return BoxFontMetrics(handle); }
    RasterGlyph RasterizeGlyph(int, char32_t) override {
        RasterGlyph glyph;
        glyph.advance = static_cast<float>(side);
        glyph.bearingX = 1;
        // With side 10 the top is 8 above the baseline, which leaves the lowest 2 rows below it.
        glyph.bearingY = side - 2;
        glyph.bitmap.width = glyph.bitmap.height = side;
        // The values run from 1 to 250 and start again, so they fit a byte and are never 0: a
        // pixel left blank cannot pass for a copied one.
        for (int i = 0; i < side * side; ++i)
            glyph.bitmap.coverage.push_back(static_cast<std::uint8_t>(i % 250 + 1));
        return glyph;
    }
};

}  // namespace

TEST(GlyphRasterizer, MissingFontIsReportedOnceWithItsPathAndFallsBackToTheDefault) {
    ScopedLogCapture capture;
    PickyRasterizer rasterizer;
    rasterizer.missing = {"fonts/Missing.ttf"};
    rasterizer.SetDefaultFontPath("fonts/Default.ttf");
    const FontId font = rasterizer.LoadFont("fonts/Missing.ttf", 20);
    EXPECT_EQ(rasterizer.FontPath(font), "fonts/Default.ttf");
    EXPECT_EQ(rasterizer.FontPixelSize(font), 20);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "'fonts/Missing.ttf'"), 1);
    EXPECT_TRUE(capture.Contains("no such file"));
    // The same face is shared with "default", and the failure is not retried at other sizes.
    EXPECT_EQ(rasterizer.LoadFont("default", 20), font);
    EXPECT_NE(rasterizer.LoadFont("fonts/Missing.ttf", 30), font);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    // The opens are the missing file at 20, the default at 20 and the default at 30.
    EXPECT_EQ(rasterizer.opens, 3);
}

TEST(GlyphRasterizer, WithoutADefaultFontTextIsSetInTheBoxFont) {
    ScopedLogCapture capture;
    PickyRasterizer rasterizer;
    rasterizer.missing = {"a.ttf", "b.ttf"};
    rasterizer.SetDefaultFontPath("b.ttf");
    const FontId font = rasterizer.LoadFont("a.ttf", 10);
    EXPECT_EQ(rasterizer.FontPath(font), "");
    EXPECT_FLOAT_EQ(rasterizer.Glyph(font, U'あ').advance, 10);
    // A default font that fails is logged as an error, while another font that fails is only a
    // warning.
    EXPECT_EQ(capture.Count(LogLevel::Error, "'b.ttf'"), 1);
    EXPECT_TRUE(capture.Contains("drawn as boxes"));
}

TEST(GlyphRasterizer, RegisteredNamesAndUnknownIds) {
    PickyRasterizer rasterizer;
    rasterizer.RegisterFontName("Gothic", "/fonts/gothic.otf");
    EXPECT_EQ(rasterizer.FontPath(rasterizer.LoadFont("Gothic", 12)), "/fonts/gothic.otf");
    // Ids that belong to no font give zero metrics and an empty glyph instead of failing.
    EXPECT_FLOAT_EQ(rasterizer.Metrics(kNoFont).lineHeight, 0);
    EXPECT_TRUE(rasterizer.Glyph(99, U'a').bitmap.Empty());
}

TEST(GlyphCache, RasterisesEachGlyphOnceAndCopiesItsCoverageIntoThePage) {
    RampRasterizer rasterizer;
    GlyphCache cache(rasterizer, 64);
    const FontId font = cache.LoadFont("", 10);
    const CachedGlyph& glyph = cache.Glyph(font, U'a');
    // Equal addresses show that the second request found the stored entry.
    EXPECT_EQ(&cache.Glyph(font, U'a'), &glyph);
    EXPECT_EQ(cache.GlyphCount(), 1u);
    // The bounds are relative to the pen on the baseline with y upwards: x is the bearing 1, y is
    // 8 - 10 = -2.
    EXPECT_EQ(glyph.bounds, Rect(1, -2, 10, 10));
    const Texture* page = cache.Page(glyph.slot.page);
    ASSERT_NE(page, nullptr);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const Color pixel = page->GetPixel(glyph.slot.x + x, glyph.slot.y + y);
            // Coverage goes into alpha over plain white. Pixel (3, 2) of the glyph is number 23 in
            // row order, so its alpha must be 24.
            ASSERT_EQ(pixel.ToBytes(),
                      (ColorBytes{255, 255, 255, static_cast<std::uint8_t>((y * 10 + x) % 250 + 1)}));
        }
    }
    // The uv rectangle covers exactly the slot.
    EXPECT_FLOAT_EQ(glyph.uv.x * 64, static_cast<float>(glyph.slot.x));
    EXPECT_FLOAT_EQ(glyph.uv.width * 64, 10);
}

TEST(GlyphCache, FullPagesStartNewOnesAndGlyphsNeverOverlap) {
    RampRasterizer rasterizer;
    GlyphCache cache(rasterizer, 64);
    const FontId font = cache.LoadFont("", 10);
    std::vector<AtlasSlot> slots;
    for (char32_t c = 0x4E00; c < 0x4E00 + 60; ++c)
        slots.push_back(cache.Glyph(font, c).slot);
    // 5 x 5 glyphs of 10 pixels with padding fit a 64-pixel page.
    EXPECT_EQ(cache.PageCount(), 3u);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        for (std::size_t j = i + 1; j < slots.size(); ++j) {
            if (slots[i].page != slots[j].page)
                continue;
            // The extra pixel on two sides makes the check demand a gap: a slot at x 0 reaches to
            // 11, so a neighbour starting at 10 in the same row fails.
            const Rect a(slots[i].x, slots[i].y, slots[i].width + 1, slots[i].height + 1);
            const Rect b(slots[j].x, slots[j].y, slots[j].width + 1, slots[j].height + 1);
            ASSERT_FALSE(a.Overlaps(b)) << i << " " << j;
        }
    }
    rasterizer.side = 100;
    const CachedGlyph& big = cache.Glyph(font, U'X');
    // A glyph larger than the usual page gets a page big enough to hold it.
    EXPECT_GE(cache.Page(big.slot.page)->Width(), 100);
    rasterizer.side = 10;
    // The oversized page does not end the filling of the third one, which still has room for small
    // glyphs.
    EXPECT_EQ(cache.Glyph(font, U'Y').slot.page, slots.back().page);
}

TEST(GlyphCache, SpacesTakeRoomButNoAtlasSpace) {
    BoxGlyphRasterizer rasterizer;
    GlyphCache cache(rasterizer);
    const CachedGlyph& space = cache.Glyph(cache.LoadFont("", 10), U' ');
    EXPECT_FALSE(space.Draws());
    EXPECT_FLOAT_EQ(space.advance, 5);
    EXPECT_EQ(cache.PageCount(), 0u);
}

TEST(GlyphCache, SharedCacheFollowsTheCurrentRasterizer) {
    GlyphCache& shared = GlyphCache::Current();
    // Puts at least one glyph into the shared cache, so that the count of 0 after the switch
    // proves it was emptied.
    shared.Glyph(shared.LoadFont("", 10), U'あ');
    {
        RampRasterizer ramp;
        GlyphRasterizer::SetCurrent(&ramp);
        EXPECT_EQ(&shared.Rasterizer(), &ramp);
        EXPECT_EQ(shared.GlyphCount(), 0u);
        EXPECT_FLOAT_EQ(shared.Glyph(shared.LoadFont("", 10), U'あ').advance, 10);
    }
    // A rasterizer that goes away stops being current.
    EXPECT_NE(shared.Rasterizer().LoadFont("", 8), kNoFont);
    // The glyph cached from the destroyed rasterizer is gone as well.
    EXPECT_EQ(shared.GlyphCount(), 0u);
}
