#pragma once
// The glyph rasterizer of the desktop and headless backends: font files (TrueType, OpenType)
// opened with SDL2_ttf. It initialises the font library itself and needs no window. Its default
// font is kTtfDefaultFontPath, a Japanese font.

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/GlyphRasterizer.h"

namespace Engine {

// The default font of the desktop backends, from the Debian package fonts-ipaexfont-gothic.
inline constexpr std::string_view kTtfDefaultFontPath =
    "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf";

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
