#pragma once
// The glyph rasterizer of the desktop and headless backends: font files (TrueType, OpenType)
// opened with SDL2_ttf. It initialises the font library itself and needs no window.

#include <memory>
#include <string>

#include "engine/text/GlyphRasterizer.h"

namespace Engine {

class TtfGlyphRasterizer final : public GlyphRasterizer {
public:
    // When the font library cannot be initialised, that is logged and every font fails to open
    // (so text falls back to the built-in box font).
    TtfGlyphRasterizer();
    ~TtfGlyphRasterizer() override;

protected:
    OpenResult OpenFont(const std::string& path, int pixelSize) override;
    FontMetrics HandleMetrics(int handle) override;
    RasterGlyph RasterizeGlyph(int handle, char32_t codepoint) override;

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace Engine
