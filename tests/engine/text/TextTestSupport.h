#pragma once
// Lays out text with the box font at pixel size 10: wide characters advance 10, others 5; ascent
// 8, descent 2, line height 10. Deterministic and needs no font file.

#include <string>
#include <vector>

#include "engine/text/BoxGlyphRasterizer.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace Engine::TextTest {

class BoxTextFixture {
protected:
    BoxGlyphRasterizer rasterizer;
    GlyphCache cache{rasterizer, 256};
    TextLayout layout{cache};

    TextLayoutSettings Settings(float width, float height = 0) const {
        TextLayoutSettings settings;
        settings.size = 10;
        settings.width = width;
        settings.height = height;
        return settings;
    }

    TextLayoutResult Lay(const std::string& text, const TextLayoutSettings& settings) {
        const std::vector<TextRun> runs{TextRun{text, Color::White(), 0, {}}};
        return layout.Layout(runs, settings);
    }
};

// The characters of each line, spaces included.
inline std::vector<std::string> LineTexts(const TextLayoutResult& result) {
    std::vector<std::string> lines(result.lines.size());
    for (const LaidOutGlyph& glyph : result.glyphs)
        AppendUtf8(lines[static_cast<std::size_t>(glyph.line)], glyph.codepoint);
    return lines;
}

}  // namespace Engine::TextTest
