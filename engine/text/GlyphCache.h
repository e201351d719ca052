#pragma once
// Rasterised glyphs, each made once per (font, codepoint) and packed into atlas pages. A FontId
// stands for a face at one pixel size, so the key is in effect (face, size, codepoint).

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "engine/math/Rect.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/GlyphRasterizer.h"

namespace Engine {

struct CachedGlyph {
    float advance = 0;
    // The bitmap's rectangle relative to the pen position on the baseline, in pixels, y up.
    // Zero-sized for glyphs that draw nothing.
    Rect bounds;
    AtlasSlot slot;  // page -1 for glyphs that draw nothing
    Rect uv;         // the bitmap in texture coordinates of its page

    bool Draws() const { return slot.page >= 0; }
};

class GlyphCache {
public:
    // A cache of `rasterizer`'s glyphs; the rasterizer is not owned and must outlive the cache.
    explicit GlyphCache(GlyphRasterizer& rasterizer, int pageSize = 1024);
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The shared cache of GlyphRasterizer::Current(). When another rasterizer becomes current it
    // drops its glyphs and pages (and font ids of the old rasterizer stop meaning anything).
    static GlyphCache& Current();

    // See GlyphRasterizer::LoadFont.
    FontId LoadFont(std::string_view nameOrPath, int pixelSize);
    FontMetrics Metrics(FontId font);
    // The glyph, rasterised and packed on first use. The reference and the page textures stay
    // valid until Clear (or, for Current(), until the current rasterizer changes).
    const CachedGlyph& Glyph(FontId font, char32_t codepoint);
    // The atlas page a glyph's slot refers to; nullptr for page -1 or out of range.
    const Texture* Page(int page);
    std::size_t PageCount();
    std::size_t GlyphCount();

    // Drops every glyph and page.
    void Clear();
    GlyphRasterizer& Rasterizer();

private:
    struct FollowCurrent {};
    GlyphCache(FollowCurrent, int pageSize);
    // For the shared cache: rebinds to the current rasterizer when it has changed.
    void Follow();

    GlyphRasterizer* rasterizer_;
    bool followsCurrent_ = false;
    std::uint64_t generation_ = 0;
    std::unordered_map<std::uint64_t, CachedGlyph> glyphs_;
    GlyphAtlas atlas_;
};

}  // namespace Engine
