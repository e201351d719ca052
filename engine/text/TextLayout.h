#pragma once
// Lays out runs of text (TextRun, shared with the draw list, which carries texts to renderers) in
// a rectangle: lines wrapped at the rectangle's width by the Japanese line-breaking rules of
// LineBreaker.h, aligned horizontally and vertically, glyphs of every run on the shared baseline of
// their line. Wrapping is greedy: a line takes as much as fits and breaks at the last place the
// rules allow, so a character that may not start a line takes the one before it down with it.
// Spaces at the end of a wrapped line hang past the edge and count for neither width nor alignment.
//
// Units are pixels; positions are relative to the rectangle's bottom-left corner, y up. Line i+1's
// top is line i's top plus line i's height times the line spacing; a line's height, ascent and
// descent are the largest among the fonts of its characters, and its baseline is its ascent below
// its top. So n lines take (n - 1) x height x spacing + height.

#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/LineBreaker.h"

namespace Engine {

struct TextLayoutSettings {
    std::string font;  // font name or path (see GlyphRasterizer::LoadFont); empty = the default font
    float size = 24;   // pixel size for runs whose size is 0 or less
    // The rectangle. Lines are wrapped at `width` when it is above 0 and never otherwise; a word
    // (or unbreakable sequence) wider than a line is broken where it reaches the edge.
    float width = 0;
    float height = 0;
    // Left/centre/right within `width` (within the widest line when width is 0), top/middle/bottom
    // within `height` (a block taller than `height` overflows at the far side).
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1;  // multiplies the distance between lines; negative counts as 0
};

struct LaidOutGlyph {
    char32_t codepoint = 0;
    FontId font = kNoFont;
    Vector2 position;  // the pen position on the baseline, the run's offset included
    Color color;
    float advance = 0;
    int run = 0;    // index of the run it came from
    int index = 0;  // its position among the codepoints of all runs, in order
    int line = 0;
};

struct LaidOutLine {
    int firstGlyph = 0;  // into TextLayoutResult::glyphs
    int glyphCount = 0;
    float x = 0;         // where the line starts after alignment
    float baseline = 0;  // y of the baseline
    float width = 0;     // trailing spaces left out
    float ascent = 0;
    float descent = 0;
    float height = 0;
};

struct TextLayoutResult {
    // In text order. Spaces are included (they draw nothing); line breaks and zero-width
    // characters are not, though they count in `index`.
    std::vector<LaidOutGlyph> glyphs;
    // A text ending in "\n" ends with an empty line; an empty text has no lines.
    std::vector<LaidOutLine> lines;
    // The widest line's width and the height of all lines; (0, 0) for an empty text. Lay out with
    // width 0 for the width the text would like without wrapping.
    Vector2 preferredSize;
};

class TextLayout {
public:
    // Glyphs and fonts come from `cache` (not owned; it must outlive this object).
    explicit TextLayout(GlyphCache& cache = GlyphCache::Current());

    // The glyph positions refer to fonts of the cache's rasterizer at the time of the call.
    TextLayoutResult Layout(std::span<const TextRun> runs, const TextLayoutSettings& settings);
    // Same, reusing `out`'s storage.
    void Layout(std::span<const TextRun> runs, const TextLayoutSettings& settings, TextLayoutResult& out);

private:
    struct Character {
        char32_t codepoint;
        FontId font;
        float advance;
        int run;
        int index;
    };
    struct LineRange {
        std::size_t first;
        std::size_t end;
    };

    void Flatten(std::span<const TextRun> runs, const TextLayoutSettings& settings);
    void BreakLines(float maxWidth);
    const FontMetrics& MetricsOf(FontId font);

    GlyphCache& cache_;
    // Scratch storage kept between calls.
    std::vector<Character> characters_;
    std::u32string codepoints_;
    std::vector<LineBreak> breaks_;
    std::vector<LineRange> lineRanges_;
    std::vector<std::pair<FontId, FontMetrics>> metrics_;
};

}  // namespace Engine
