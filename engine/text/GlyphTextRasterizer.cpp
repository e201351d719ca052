/*
 * Lays out a text item, turns it into glyph quads offset by the minimum corner of its rectangle,
 * and draws them one by one, reusing the quad list's storage between calls.
 */
#include "engine/text/GlyphTextRasterizer.h"

#include "engine/text/TextQuads.h"

namespace Engine {

GlyphTextRasterizer::GlyphTextRasterizer(std::string font)
    : font_(std::move(font)), layout_(GlyphCache::Current()) {}

void GlyphTextRasterizer::Draw(const DrawText& text, Image& target, const Rect& clip) {
    layout_.Layout(text.runs, LayoutSettingsFor(text, font_), laidOut_);
    quads_.clear();
    AppendTextQuads(laidOut_, GlyphCache::Current(), text.rect.Min(), quads_);
    for (const DrawQuad& quad : quads_)
        renderer_.DrawItem(DrawItem{quad, std::nullopt}, target, clip);
}

}  // namespace Engine
