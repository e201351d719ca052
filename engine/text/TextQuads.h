#pragma once
// Turns laid-out text into textured quads for the draw list: one DrawQuad per glyph that draws
// something (two for a bold glyph, the second kBoldOffset of its size to the right; a sheared
// one for an italic glyph), its texture an atlas page of the glyph cache. Atlas pixels are white
// with the glyph's coverage as alpha, so the quad's colour (the run's colour) tints the glyph.

#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

namespace Engine {

// Appends the quads of layout.glyphs in text order, then those of layout.rubyGlyphs.
// `glyphIndices`, when given, receives for each quad the index of its glyph in layout.glyphs, or
// layout.glyphs.size() + its index in layout.rubyGlyphs (for effects that treat characters one by
// one). `origin` is the layout rectangle's bottom-left corner in the caller's pixels; `scale`
// multiplies sizes and positions relative to it (a canvas scale; 1 for pixel-sized text, in which
// case quads are put on whole pixels so that glyphs stay sharp). `revealAlpha`, when not empty,
// multiplies each glyph's opacity by the entry at its LaidOutGlyph::index (entries past its end
// count as 1); a glyph at 0 gives no quad. The layout must have been made with `cache`; the
// textures stay valid as long as its glyphs do (see GlyphCache::Glyph).
void AppendTextQuads(const TextLayoutResult& layout, GlyphCache& cache, Vector2 origin,
                     std::vector<DrawQuad>& out, float scale = 1, std::vector<int>* glyphIndices = nullptr,
                     std::span<const float> revealAlpha = {});

// The layout settings that a draw-list text item asks for: wrapped at its rectangle's width when
// `wrap` is set, aligned in its rectangle, in `font` (empty = the default font).
TextLayoutSettings LayoutSettingsFor(const DrawText& text, std::string font = {});

}  // namespace Engine
