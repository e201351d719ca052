#pragma once
// The built-in box font: every character is an outlined box, wide characters one em wide and the
// others half an em, spaces and zero-width characters empty. It needs no font file, so it is the
// rasterizer while no backend has installed one, the last fallback when no font can be opened,
// and a deterministic font for tests.
//
// Metrics at pixel size s: ascent round(0.8 s), descent s - ascent, line height s. Advance: s for
// wide characters (LineBreakTable.h IsWide), s / 2 for the others, 0 for zero-width ones.

#include "engine/text/GlyphRasterizer.h"

namespace Engine {

FontMetrics BoxFontMetrics(int pixelSize);
RasterGlyph BoxFontGlyph(int pixelSize, char32_t codepoint);

// Opens every path (without reading it) as the box font at the requested size.
class BoxGlyphRasterizer final : public GlyphRasterizer {
protected:
    OpenResult OpenFont(const std::string& path, int pixelSize) override;
    FontMetrics HandleMetrics(int handle) override;
    RasterGlyph RasterizeGlyph(int handle, char32_t codepoint) override;
};

}  // namespace Engine
