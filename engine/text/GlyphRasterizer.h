#pragma once
// Turns characters of a font into coverage bitmaps. The backend's PlatformServices::Glyphs is made
// the process-wide current rasterizer (SetCurrent, called by engine/platform/PlatformHooks.h; tests
// may set their own); while none is set the current one is the built-in box font
// (BoxGlyphRasterizer.h), so text lays out and draws deterministically without a backend.
//
// All sizes are in pixels. Coordinates are y-up like the rest of the engine: a glyph's bitmap has
// its row 0 at the bottom, and bearingY is measured upwards from the baseline.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// A font face at one pixel size, as handed out by GlyphRasterizer::LoadFont. Ids are only
// meaningful to the rasterizer that made them.
using FontId = std::int32_t;
inline constexpr FontId kNoFont = -1;

struct FontMetrics {
    float ascent = 0;      // baseline to the top of the tallest glyphs
    float descent = 0;     // baseline to the bottom of the lowest glyphs, positive downwards
    float lineHeight = 0;  // recommended distance between the baselines of two lines
};

// 8-bit coverage (0 = transparent, 255 = fully covered), width * height values, row 0 at the bottom.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    bool Empty() const { return width <= 0 || height <= 0; }
};

struct RasterGlyph {
    float advance = 0;   // how far the pen moves after the glyph
    int bearingX = 0;    // from the pen position to the bitmap's left edge
    int bearingY = 0;    // from the baseline up to the bitmap's top edge
    GlyphBitmap bitmap;  // empty for glyphs that draw nothing (spaces)
};

class GlyphRasterizer {
public:
    GlyphRasterizer();
    virtual ~GlyphRasterizer();  // unsets itself when it is the current rasterizer
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    // Makes `rasterizer` (not owned; it must outlive its time as current) the current one;
    // nullptr goes back to the built-in box font.
    static void SetCurrent(GlyphRasterizer* rasterizer);
    static GlyphRasterizer& Current();
    // Raised by every SetCurrent, so that caches of the current rasterizer's glyphs know when to
    // drop them.
    static std::uint64_t CurrentGeneration();

    // A font by registered name, "default" (or empty) or file path, at a pixel size (clamped to
    // 1..1024). Never fails: a font that cannot be opened is reported once with its path and the
    // reason, and the default font is used instead; when there is no default font (the engine
    // names none: the backend or the content sets it) or it cannot be opened either, the built-in
    // box font is. Asking again for the same name and size gives the same id.
    FontId LoadFont(std::string_view nameOrPath, int pixelSize);
    // Zero metrics for an id this rasterizer did not make.
    FontMetrics Metrics(FontId font) const;
    // The glyph of `codepoint` (a font without it gives its missing-glyph box); an empty glyph
    // for an id this rasterizer did not make.
    RasterGlyph Glyph(FontId font, char32_t codepoint);
    // The file the font was opened from; empty for the built-in box font or an unknown id.
    std::string FontPath(FontId font) const;
    int FontPixelSize(FontId font) const;

    // The file used for "default" and as the fallback; "" (the start) for the built-in box font.
    // Fonts loaded before the change keep their faces.
    void SetDefaultFontPath(std::string path);
    const std::string& DefaultFontPath() const { return defaultFontPath_; }
    // Lets content refer to a font file by a short name.
    void RegisterFontName(std::string name, std::string path);

protected:
    struct OpenResult {
        std::optional<int> handle;  // the backend's own handle for the face at that size
        std::string error;          // why it could not be opened, when it could not
    };
    // Opens the font file at `path` at `pixelSize`.
    virtual OpenResult OpenFont(const std::string& path, int pixelSize) = 0;
    virtual FontMetrics HandleMetrics(int handle) = 0;
    virtual RasterGlyph RasterizeGlyph(int handle, char32_t codepoint) = 0;

private:
    struct LoadedFont {
        std::string path;  // empty: the built-in box font
        int pixelSize = 0;
        int handle = 0;
        FontMetrics metrics;
    };

    FontId AddFont(LoadedFont font);
    FontId BoxFont(int pixelSize);
    std::optional<FontId> TryOpen(const std::string& path, int pixelSize, std::string& error);
    const LoadedFont* Find(FontId font) const;

    std::string defaultFontPath_;
    std::map<std::string, std::string, std::less<>> fontNames_;
    std::map<std::pair<std::string, int>, FontId> byRequest_;
    std::map<std::pair<std::string, int>, FontId> byFile_;
    std::map<std::string, std::string> failedFiles_;  // path -> why, so each is reported once
    std::vector<LoadedFont> fonts_;
};

}  // namespace Engine
