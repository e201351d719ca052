/*
 * Finds glyphs by font and character; on a miss it rasterises, packs and stores them with the
 * geometry needed to draw them. Lookups go through Follow first, which empties the shared cache
 * once the current rasterizer has been replaced. A cache bound to a given rasterizer never
 * rebinds.
 */
#include "engine/text/GlyphCache.h"

namespace Engine {

namespace {

std::uint64_t Key(FontId font, char32_t codepoint) {
    // The font fills the upper 32 bits and the character the lower 32, so no two pairs collide:
    // font 2 with U+0041 gives 0x200000041.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(font)) << 32) | codepoint;
}

}  // namespace

GlyphCache::GlyphCache(GlyphRasterizer& rasterizer, int pageSize)
    : rasterizer_(&rasterizer), atlas_(pageSize) {}

GlyphCache::GlyphCache(FollowCurrent, int pageSize)
    : rasterizer_(&GlyphRasterizer::Current()),
      followsCurrent_(true),
      generation_(GlyphRasterizer::CurrentGeneration()),
      atlas_(pageSize) {}

GlyphCache& GlyphCache::Current() {
    // Never destroyed: its textures are engine objects, whose table may be gone at exit.
    static GlyphCache* shared = new GlyphCache(FollowCurrent{}, 1024);
    return *shared;
}

void GlyphCache::Follow() {
    // Generations are compared instead of pointers, since a new rasterizer may occupy the address
    // of a destroyed one.
    if (!followsCurrent_ || generation_ == GlyphRasterizer::CurrentGeneration())
        return;
    Clear();
    rasterizer_ = &GlyphRasterizer::Current();
    generation_ = GlyphRasterizer::CurrentGeneration();
}

GlyphRasterizer& GlyphCache::Rasterizer() {
    Follow();
    return *rasterizer_;
}

FontId GlyphCache::LoadFont(std::string_view nameOrPath, int pixelSize) {
    return Rasterizer().LoadFont(nameOrPath, pixelSize);
}

FontMetrics GlyphCache::Metrics(FontId font) {
    return Rasterizer().Metrics(font);
}

const CachedGlyph& GlyphCache::Glyph(FontId font, char32_t codepoint) {
    Follow();
    const std::uint64_t key = Key(font, codepoint);
    if (auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;

    const RasterGlyph raster = rasterizer_->Glyph(font, codepoint);
    CachedGlyph glyph;
    glyph.advance = raster.advance;
    // A glyph without pixels keeps only its advance, but is cached too, so spaces are rasterised
    // once.
    if (!raster.bitmap.Empty()) {
        glyph.slot = atlas_.Add(raster.bitmap);
        glyph.uv = atlas_.Uv(glyph.slot);
        // The rectangle starts at the bottom edge: bearingY 12 with height 15 gives y = -3, three
        // pixels below the baseline.
        glyph.bounds = Rect(
            static_cast<float>(raster.bearingX), static_cast<float>(raster.bearingY - raster.bitmap.height),
            static_cast<float>(raster.bitmap.width), static_cast<float>(raster.bitmap.height));
    }
    // References into an unordered_map survive rehashing, so glyphs handed out earlier stay valid
    // as more are added.
    return glyphs_.emplace(key, glyph).first->second;
}

const Texture* GlyphCache::Page(int page) {
    Follow();
    return page >= 0 ? atlas_.Page(static_cast<std::size_t>(page)) : nullptr;
}

std::size_t GlyphCache::PageCount() {
    Follow();
    return atlas_.PageCount();
}

std::size_t GlyphCache::GlyphCount() {
    Follow();
    return glyphs_.size();
}

void GlyphCache::Clear() {
    glyphs_.clear();
    atlas_.Clear();
}

}  // namespace Engine
