/*
 * Computes metrics and hollow box glyphs from the pixel size alone, without reading a font.
 * BoxGlyphRasterizer uses the pixel size itself as the font handle, so it keeps no table of open
 * fonts.
 */
#include "engine/text/BoxGlyphRasterizer.h"

#include <cmath>

#include "engine/text/LineBreakTable.h"

namespace Engine {

FontMetrics BoxFontMetrics(int pixelSize) {
    const float size = static_cast<float>(pixelSize);
    // Only the ascent is rounded and the second value is the remainder, so the two add up to the
    // size: 16 gives 13 and 3.
    const float ascent = std::round(size * 0.8f);
    return {ascent, size - ascent, size};
}

RasterGlyph BoxFontGlyph(int pixelSize, char32_t codepoint) {
    RasterGlyph glyph;
    if (IsZeroWidth(codepoint) || codepoint == U'\n')
        return glyph;
    const float size = static_cast<float>(pixelSize);
    glyph.advance = IsWide(codepoint) ? size : size * 0.5f;
    // Spaces keep their advance but get no box.
    if (IsBreakingSpace(codepoint) || codepoint == 0x3000 || codepoint == 0x00A0)
        return glyph;

    // A one-pixel margin on each side keeps neighbouring boxes apart.
    const FontMetrics metrics = BoxFontMetrics(pixelSize);
    GlyphBitmap& bitmap = glyph.bitmap;
    // At size 16 a narrow glyph advances 8 and gets a box 6 wide and 12 high; a wide one gets 14
    // by 12.
    bitmap.width = static_cast<int>(glyph.advance) - 2;
    bitmap.height = static_cast<int>(metrics.ascent) - 1;
    // Small sizes leave no room: at size 4 a narrow glyph advances 2, its width becomes 0, and a
    // single pixel is drawn instead.
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        bitmap.width = bitmap.height = 1;
    }
    bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height),
                           0);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const bool edge = x == 0 || y == 0 || x == bitmap.width - 1 || y == bitmap.height - 1;
            if (edge)
                bitmap.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) + x] =
                    255;
        }
    }
    glyph.bearingX = 1;
    glyph.bearingY = bitmap.height;
    return glyph;
}

GlyphRasterizer::OpenResult BoxGlyphRasterizer::OpenFont(const std::string&, int pixelSize) {
    return {pixelSize, {}};
}

FontMetrics BoxGlyphRasterizer::HandleMetrics(int handle) {
    return BoxFontMetrics(handle);
}

RasterGlyph BoxGlyphRasterizer::RasterizeGlyph(int handle, char32_t codepoint) {
    return BoxFontGlyph(handle, codepoint);
}

}  // namespace Engine
