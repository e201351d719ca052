#include "engine/text/TextQuads.h"

#include <cmath>

namespace Engine {

void AppendTextQuads(const TextLayoutResult& layout, GlyphCache& cache, Vector2 origin,
                     std::vector<DrawQuad>& out, float scale, std::vector<int>* glyphIndices) {
    const bool snap = scale == 1.0f;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        const LaidOutGlyph& laidOut = layout.glyphs[i];
        const CachedGlyph& glyph = cache.Glyph(laidOut.font, laidOut.codepoint);
        if (!glyph.Draws())
            continue;
        Vector2 pen = origin + laidOut.position * scale;
        if (snap)
            pen = {std::round(pen.x), std::round(pen.y)};
        const Vector2 min = pen + glyph.bounds.Min() * scale;
        const Vector2 max = pen + glyph.bounds.Max() * scale;
        DrawQuad quad;
        quad.texture = cache.Page(glyph.slot.page);
        quad.corners[0] = min;
        quad.corners[1] = {max.x, min.y};
        quad.corners[2] = max;
        quad.corners[3] = {min.x, max.y};
        quad.uv = glyph.uv;
        quad.color = laidOut.color;
        out.push_back(quad);
        if (glyphIndices)
            glyphIndices->push_back(static_cast<int>(i));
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
