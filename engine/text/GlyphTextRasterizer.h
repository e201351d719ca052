#pragma once
// Draws the draw list's text items for the software renderer with the glyph cache: the item is
// laid out (TextLayout) and its glyph quads are drawn like any other textured quad. Install it
// with SoftwareRenderer::InstallTextRasterizer (engine/platform/PlatformHooks.h does); it uses whichever
// glyph rasterizer is current.

#include <string>
#include <vector>

#include "engine/render/SoftwareRenderer.h"
#include "engine/text/TextLayout.h"

namespace Engine {

class GlyphTextRasterizer final : public TextRasterizer {
public:
    // Texts are set in `font` (name or path; empty = the default font).
    explicit GlyphTextRasterizer(std::string font = {});

    void Draw(const DrawText& text, Image& target, const Rect& clip) override;

private:
    std::string font_;
    TextLayout layout_;
    TextLayoutResult laidOut_;
    std::vector<DrawQuad> quads_;
    SoftwareRenderer renderer_;
};

}  // namespace Engine
