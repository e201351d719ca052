/*
 * Stores glyph coverage in textures by shelf packing: Add chooses a page, Place finds or opens a
 * shelf on it, and the pixels are then written where Place said. Regular bitmaps share one open
 * page, and when one does not fit there a new page takes over. An oversized bitmap gets a page
 * that never becomes the open one. Uv needs the slot's page to exist still, so slots lose their
 * meaning after Clear.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <string>

namespace Engine {

namespace {

constexpr int kPadding = 1;
constexpr int kMinPageSize = 64;

// A shelf taller than this for a glyph wastes too much room; a new shelf is started instead.
bool ShelfFits(int shelfHeight, int glyphHeight) {
    // A glyph 20 pixels high accepts shelves of 20 to 27 pixels (20 + 5 + 2). The constant 2
    // leaves some slack for tiny glyphs, whose quarter rounds down to 0.
    return shelfHeight >= glyphHeight && shelfHeight <= glyphHeight + glyphHeight / 4 + 2;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(std::max(pageSize, kMinPageSize)) {}

AtlasSlot GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    AtlasSlot slot;
    if (bitmap.Empty())
        return slot;
    const int neededW = bitmap.width + 2 * kPadding;
    const int neededH = bitmap.height + 2 * kPadding;

    int x = 0;
    int y = 0;
    int pageIndex = -1;
    // Padding counts on both sides, so a 1024 pixel page takes bitmaps up to 1022 pixels wide and
    // high.
    if (neededW <= pageSize_ && neededH <= pageSize_) {
        // Only the open page has room worth looking for; older ones were full for some glyph.
        if (openPage_ < 0 ||
            !Place(pages_[static_cast<std::size_t>(openPage_)], bitmap.width, bitmap.height, x, y)) {
            // The size test above guarantees room on a fresh page, so the result needs no check.
            Place(NewPage(pageSize_), bitmap.width, bitmap.height, x, y);
            openPage_ = static_cast<int>(pages_.size()) - 1;
        }
        pageIndex = openPage_;
    } else {
        // openPage_ stays as it is, so the regular page goes on filling afterwards.
        Place(NewPage(std::max(neededW, neededH)), bitmap.width, bitmap.height, x, y);
        pageIndex = static_cast<int>(pages_.size()) - 1;
    }

    Texture& texture = *pages_[static_cast<std::size_t>(pageIndex)].texture;
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            const std::uint8_t coverage =
                bitmap.coverage[static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.width) +
                                static_cast<std::size_t>(column)];
            if (coverage != 0)
                texture.SetPixel(x + column, y + row, Color::FromBytes(255, 255, 255, coverage));
        }
    }
    slot = {pageIndex, x, y, bitmap.width, bitmap.height};
    return slot;
}

bool GlyphAtlas::Place(AtlasPage& page, int width, int height, int& x, int& y) {
    const int size = page.texture->Width();
    for (Shelf& shelf : page.shelves) {
        if (ShelfFits(shelf.height, height) && shelf.nextX + width + kPadding <= size) {
            x = shelf.nextX;
            y = shelf.y;
            shelf.nextX += width + kPadding;
            return true;
        }
    }
    // When this fails, x and y are left untouched and the page is unchanged.
    if (page.nextShelfY + height + kPadding > size || kPadding + width + kPadding > size)
        return false;
    Shelf shelf{page.nextShelfY, height, kPadding};
    x = shelf.nextX;
    y = shelf.y;
    shelf.nextX += width + kPadding;
    page.nextShelfY += height + kPadding;
    page.shelves.push_back(shelf);
    return true;
}

GlyphAtlas::AtlasPage& GlyphAtlas::NewPage(int size) {
    AtlasPage page;
    // White where transparent too, so that filtering at glyph edges does not darken them.
    page.texture = std::make_unique<Texture>(size, size, Color(1, 1, 1, 0));
    page.texture->SetResourceName("GlyphAtlas/" + std::to_string(pages_.size()));
    page.nextShelfY = kPadding;
    // Growing the vector moves the page entries but not the textures they own, so pointers from
    // Page stay valid. The reference returned here lasts only until the next page is added.
    pages_.push_back(std::move(page));
    return pages_.back();
}

const Texture* GlyphAtlas::Page(std::size_t index) const {
    return index < pages_.size() ? pages_[index].texture.get() : nullptr;
}

Rect GlyphAtlas::Uv(const AtlasSlot& slot) const {
    const Texture* page = slot.page >= 0 ? Page(static_cast<std::size_t>(slot.page)) : nullptr;
    if (!page)
        return {};
    const float w = static_cast<float>(page->Width());
    const float h = static_cast<float>(page->Height());
    return {static_cast<float>(slot.x) / w, static_cast<float>(slot.y) / h,
            static_cast<float>(slot.width) / w, static_cast<float>(slot.height) / h};
}

void GlyphAtlas::Clear() {
    pages_.clear();
    // Without this, Add would index a page that is gone.
    openPage_ = -1;
}

}  // namespace Engine
