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
//
// Rich text (RichText.h) lays out the same way, with its styles and ruby:
// - Bold glyphs are drawn twice, a little apart (kBoldOffset of the size), and advance that much
//   more; italic glyphs are slanted (their quads sheared by kItalicSlant).
// - A ruby's reading is set in the same font at kRubySizeRatio of its base's size, in its base's
//   colour and styles, centred above the base: its baseline is the base font's ascent plus the
//   reading font's descent above the base's baseline. A reading wider than its base reaches over
//   each neighbouring character outside any ruby by up to kRubyOverhang of the base's size; the
//   rest of the difference widens the base (room before and after it), so readings never meet.
// - A line is never broken inside a ruby base, so a reading stays with its base (a base wider
//   than a line overflows it rather than be split). Japanese line breaking applies to the base
//   text; the readings take no part in it.
// - A line that carries ruby is taller by the reading font's line height (added to its ascent);
//   other lines keep their height.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/RichText.h"

namespace Engine {

inline constexpr float kRubySizeRatio = 0.5f;
inline constexpr float kRubyOverhang = 0.25f;
inline constexpr float kBoldOffset = 1.0f / 24.0f;  // of the pixel size, at least one pixel
inline constexpr float kItalicSlant = 0.2f;         // horizontal shift per unit of height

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
    int run = 0;  // index of the run it came from (for a ruby reading: of its base's first run)
    // Its position among the codepoints of all runs, in order; for a glyph of a ruby reading, the
    // position of the base character it is revealed with (RubyReadingShown in RichText.h).
    int index = 0;
    int line = 0;
    std::uint8_t styles = 0;  // kTextBold | kTextItalic
};

struct LaidOutRuby {
    int firstGlyph = 0;  // into TextLayoutResult::rubyGlyphs
    int glyphCount = 0;
    int baseFirstGlyph = 0;  // into TextLayoutResult::glyphs
    int baseGlyphCount = 0;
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
    // The glyphs of ruby readings, ruby by ruby, and the rubies in text order.
    std::vector<LaidOutGlyph> rubyGlyphs;
    std::vector<LaidOutRuby> rubies;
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
    // Rich text; run sizes of 0 or less take settings.size.
    void Layout(const RichText& text, const TextLayoutSettings& settings, TextLayoutResult& out);

private:
    struct Character {
        char32_t codepoint;
        FontId font;
        float advance;
        int run;
        int index;
        int ruby;         // -1: not in a ruby base
        float lead = 0;   // room before the glyph (a ruby base wider for its reading)
        float trail = 0;  // room after it
        float Span() const { return lead + advance + trail; }
    };
    struct RunLook {
        Color color;
        Vector2 offset;
        std::uint8_t styles;
        float size;
    };
    struct RubyCharacter {
        char32_t codepoint;
        FontId font;
        float advance;
    };
    struct RubyExtent {
        std::size_t first = 0;  // into rubyCharacters_
        std::size_t end = 0;
        float width = 0;
        FontMetrics metrics;
        std::size_t baseFirst = 0;  // into characters_
        std::size_t baseEnd = 0;
    };
    struct LineRange {
        std::size_t first;
        std::size_t end;
    };

    void Reset();
    // Adds a run's characters; returns the next codepoint index.
    int AddRun(std::string_view text, const RunLook& look, int ruby, const TextLayoutSettings& settings,
               int index);
    void AddRubies(const RichText& text, const TextLayoutSettings& settings);
    void Place(const TextLayoutSettings& settings, TextLayoutResult& out);
    void PlaceRuby(std::size_t ruby, float baseStart, float baseEnd, float baseline, TextLayoutResult& out);
    void BreakLines(float maxWidth);
    const FontMetrics& MetricsOf(FontId font);

    GlyphCache& cache_;
    // Scratch storage kept between calls.
    std::vector<Character> characters_;
    std::vector<RunLook> looks_;
    std::vector<RubyCharacter> rubyCharacters_;
    std::vector<RubyExtent> rubies_;
    std::vector<int> revealedBase_;
    std::u32string codepoints_;
    std::vector<LineBreak> breaks_;
    std::vector<LineRange> lineRanges_;
    std::vector<std::pair<FontId, FontMetrics>> metrics_;
};

}  // namespace Engine
