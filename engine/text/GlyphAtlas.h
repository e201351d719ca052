#pragma once
// Packs glyph coverage bitmaps into atlas pages: square RGBA textures, white with the coverage as
// alpha, so that a renderer tints a glyph by multiplying with the text colour. Glyphs are placed
// on shelves (rows of similar height) with one transparent pixel around each, so that bilinear
// sampling never bleeds a neighbour in. A page that is full is kept and a new one is started.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphRasterizer.h"

namespace Engine {

// Where a bitmap went: its page and its rectangle in page pixels (row 0 at the bottom).
struct AtlasSlot {
    int page = -1;  // -1: nowhere (an empty bitmap)
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class GlyphAtlas {
public:
    // Pages are pageSize x pageSize pixels (at least 64); a bitmap larger than that gets a page of
    // its own, just big enough.
    explicit GlyphAtlas(int pageSize = 1024);

    // Copies `bitmap` into the atlas; an empty bitmap gives a slot with page -1.
    AtlasSlot Add(const GlyphBitmap& bitmap);

    std::size_t PageCount() const { return pages_.size(); }
    // The page's texture, owned by the atlas until Clear; nullptr when out of range.
    const Texture* Page(std::size_t index) const;
    // The slot's rectangle in texture coordinates of its page; empty for page -1.
    Rect Uv(const AtlasSlot& slot) const;
    // Drops every page (textures handed out before are destroyed).
    void Clear();
    int PageSize() const { return pageSize_; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int nextX = 0;
    };
    struct AtlasPage {
        std::unique_ptr<Texture> texture;
        std::vector<Shelf> shelves;
        int nextShelfY = 0;
    };

    bool Place(AtlasPage& page, int width, int height, int& x, int& y);
    AtlasPage& NewPage(int size);

    int pageSize_;
    std::vector<AtlasPage> pages_;
    int openPage_ = -1;  // the regular-sized page new glyphs go to
};

}  // namespace Engine
