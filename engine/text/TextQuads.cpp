/*
 * Walks a finished layout's base glyphs and then its ruby glyphs as one index sequence and appends
 * their textured quads to the caller's vector. Opacity is looked up first, so a fully hidden glyph
 * is skipped before the cache is asked for it; the others are placed from their pen position, then
 * sheared or doubled according to their style bits. Nothing is kept between calls, and the output
 * vectors are only appended to, so several layouts can share them.
 */
#include "engine/text/TextQuads.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

void AppendGlyphQuads(const LaidOutGlyph& laidOut, GlyphCache& cache, Vector2 origin, float scale,
                      float alpha, std::vector<DrawQuad>& out) {
    const CachedGlyph& glyph = cache.Glyph(laidOut.font, laidOut.codepoint);
    if (!glyph.Draws())
        return;
    Vector2 pen = origin + laidOut.position * scale;
    if (scale == 1.0f)
        pen = {std::round(pen.x), std::round(pen.y)};
    const Vector2 min = pen + glyph.bounds.Min() * scale;
    const Vector2 max = pen + glyph.bounds.Max() * scale;
    // Slanted about the baseline, so italic glyphs keep their place on the line.
    const float slant = (laidOut.styles & kTextItalic) != 0 ? kItalicSlant : 0.0f;
    DrawQuad quad;
    quad.texture = cache.Page(glyph.slot.page);
    // The shift grows with the distance from the baseline and changes sign below it. With the pen
    // at y 100, a glyph from 95 to 120 has its bottom edge moved 1 to the left and its top edge 4
    // to the right.
    quad.corners[0] = {min.x + (min.y - pen.y) * slant, min.y};
    quad.corners[1] = {max.x + (min.y - pen.y) * slant, min.y};
    quad.corners[2] = {max.x + (max.y - pen.y) * slant, max.y};
    quad.corners[3] = {min.x + (max.y - pen.y) * slant, max.y};
    quad.uv = glyph.uv;
    quad.color = laidOut.color;
    quad.color.a *= alpha;
    out.push_back(quad);
    if ((laidOut.styles & kTextBold) != 0) {
        const int pixelSize = cache.Rasterizer().FontPixelSize(laidOut.font);
        // Size 48 gives 2 pixels; size 12 gives half a pixel, raised to 1 so the second copy stays
        // visible. Scaling comes last, so the minimum holds in layout pixels.
        const float offset = std::max(1.0f, std::round(static_cast<float>(pixelSize) * kBoldOffset)) * scale;
        for (Vector2& corner : quad.corners)
            corner.x += offset;
        out.push_back(quad);
    }
}

float RevealAlphaOf(const LaidOutGlyph& glyph, std::span<const float> revealAlpha) {
    const auto index = static_cast<std::size_t>(glyph.index);
    return index < revealAlpha.size() ? revealAlpha[index] : 1.0f;
}

}  // namespace

void AppendTextQuads(const TextLayoutResult& layout, GlyphCache& cache, Vector2 origin,
                     std::vector<DrawQuad>& out, float scale, std::vector<int>* glyphIndices,
                     std::span<const float> revealAlpha) {
    const std::size_t total = layout.glyphs.size() + layout.rubyGlyphs.size();
    for (std::size_t i = 0; i < total; ++i) {
        const bool ruby = i >= layout.glyphs.size();
        const LaidOutGlyph& laidOut = ruby ? layout.rubyGlyphs[i - layout.glyphs.size()] : layout.glyphs[i];
        const float alpha = RevealAlphaOf(laidOut, revealAlpha);
        if (alpha <= 0)
            continue;
        // A glyph may add no quad, one or two, so the growth of the vector tells how often its
        // index must be repeated.
        const std::size_t before = out.size();
        AppendGlyphQuads(laidOut, cache, origin, scale, alpha, out);
        if (glyphIndices)
            glyphIndices->insert(glyphIndices->end(), out.size() - before, static_cast<int>(i));
    }
}

TextLayoutSettings LayoutSettingsFor(const DrawText& text, std::string font) {
    TextLayoutSettings settings;
    settings.font = std::move(font);
    settings.width = text.wrap ? text.rect.width : 0;
    settings.height = text.rect.height;
    settings.alignment = text.alignment;
    return settings;
}

}  // namespace Engine
