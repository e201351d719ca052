/*
 * Opens font files with SDL_ttf and turns single glyphs into coverage bitmaps with their metrics.
 * OpenFont appends each font to a list and returns its index as the handle, which HandleMetrics
 * and RasterizeGlyph use to find the font again. RasterizeGlyph renders the glyph to a surface,
 * and CopyCoverage crops it and flips its rows. Fonts stay open until the destructor, so a handle
 * stays valid as long as the rasterizer.
 */
#include "backends/fonts/TtfGlyphRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"

namespace Engine {

// Kept out of the header so that users of the class need no SDL_ttf types. An entry's index in the
// list is its handle, so entries must not be removed or reordered.
struct TtfGlyphRasterizer::Fonts {
    bool initialised = false;
    std::vector<TTF_Font*> open;
};

namespace {

// Copies the alpha of a rendered glyph, cropped to its covered pixels, into `glyph` (rows flipped
// to bottom-up). `penX` and `baselineRow` locate the pen position in the surface (rows counted
// from the top).
void CopyCoverage(SDL_Surface* surface, int penX, int baselineRow, RasterGlyph& glyph) {
    SDL_Surface* argb = surface;
    // The code below reads 4-byte pixels with alpha in the top byte, so another format is
    // converted first. The converted surface is a copy owned here, while the original stays the
    // caller's.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb)
        return;
    if (SDL_MUSTLOCK(argb))
        SDL_LockSurface(argb);
    auto alphaAt = [argb](int x, int y) {
        const auto* row =
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch;
        std::uint32_t pixel = 0;
        // Rows are found by pitch because they may be padded beyond 4 bytes per pixel. Copying the
        // bytes avoids an unaligned read.
        SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
        return static_cast<std::uint8_t>(pixel >> 24);
    };
    // The bounds start inside out, so the first covered pixel sets all four. If no pixel is
    // covered, right stays -1 and the bitmap is left empty, as for a space.
    int left = argb->w;
    int right = -1;
    int top = argb->h;
    int bottom = -1;
    for (int y = 0; y < argb->h; ++y) {
        for (int x = 0; x < argb->w; ++x) {
            if (alphaAt(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right >= left) {
        GlyphBitmap& bitmap = glyph.bitmap;
        bitmap.width = right - left + 1;
        bitmap.height = bottom - top + 1;
        bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) *
                               static_cast<std::size_t>(bitmap.height));
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                // The surface starts with the top row and the bitmap with the bottom one: at
                // height 3, surface row 0 of the crop goes to bitmap row 2.
                bitmap.coverage[static_cast<std::size_t>(bitmap.height - 1 - y) *
                                    static_cast<std::size_t>(bitmap.width) +
                                static_cast<std::size_t>(x)] = alphaAt(left + x, top + y);
            }
        }
        glyph.bearingX = left - penX;
        // The distance from the baseline up to the top covered row: with the baseline at row 20
        // and the top at row 6 it is 14.
        glyph.bearingY = baselineRow - top;
    }
    if (SDL_MUSTLOCK(argb))
        SDL_UnlockSurface(argb);
    if (argb != surface)
        SDL_FreeSurface(argb);
}

}  // namespace

TtfGlyphRasterizer::TtfGlyphRasterizer() : fonts_(std::make_unique<Fonts>()) {
    fonts_->initialised = TTF_Init() == 0;
    if (!fonts_->initialised)
        Log::Error(std::string("The font library could not be initialised: ") + TTF_GetError());
    SetDefaultFontPath(std::string(kTtfDefaultFontPath));
}

TtfGlyphRasterizer::~TtfGlyphRasterizer() {
    // The fonts must be closed before the library shuts down. TTF_Quit is called only to match a
    // TTF_Init that succeeded.
    for (TTF_Font* font : fonts_->open)
        TTF_CloseFont(font);
    if (fonts_->initialised)
        TTF_Quit();
}

GlyphRasterizer::OpenResult TtfGlyphRasterizer::OpenFont(const std::string& path, int pixelSize) {
    if (!fonts_->initialised)
        return {std::nullopt, "the font library is not initialised"};
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        std::string error = TTF_GetError();
        if (path == kTtfDefaultFontPath)
            error += "; install the Debian package fonts-ipaexfont-gothic or set another default font";
        return {std::nullopt, error};
    }
    fonts_->open.push_back(font);
    return {static_cast<int>(fonts_->open.size() - 1), {}};
}

FontMetrics TtfGlyphRasterizer::HandleMetrics(int handle) {
    TTF_Font* font = fonts_->open[static_cast<std::size_t>(handle)];
    // SDL_ttf gives the descent as a negative number below the baseline; negating it makes -4 into
    // 4.
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
            static_cast<float>(TTF_FontLineSkip(font))};
}

RasterGlyph TtfGlyphRasterizer::RasterizeGlyph(int handle, char32_t codepoint) {
    TTF_Font* font = fonts_->open[static_cast<std::size_t>(handle)];
    RasterGlyph glyph;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    // A glyph without metrics comes back empty, with no advance. Once the advance is set, a failed
    // rendering still moves the pen.
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return glyph;
    glyph.advance = static_cast<float>(advance);
    // The colour is opaque white, so the alpha of each pixel is the glyph's coverage.
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!surface)
        return glyph;  // glyphs that draw nothing may give no surface
    // The font library shifts the glyph right by its negative left bearing and puts the baseline
    // at the font's ascent below the top.
    CopyCoverage(surface, std::max(0, -minX), TTF_FontAscent(font), glyph);
    SDL_FreeSurface(surface);
    return glyph;
}

}  // namespace Engine
