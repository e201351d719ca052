/*
 * Turns runs of text into positioned glyphs, wrapping lines, aligning the block and setting ruby
 * readings above their bases. Both kinds of input take the same path: Reset empties the working
 * lists, AddRun flattens the runs into one list of measured characters, and Place breaks that list
 * into lines and writes the glyphs. Rich text adds AddRubies in between; it has to come after the
 * runs, whose widths it sums, and before Place, because it spreads bases that are too narrow. The
 * working lists are members shared by these steps, so one object can do only one layout at a time.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/LineBreakTable.h"
#include "engine/text/Utf8.h"

namespace Engine {

namespace {

constexpr float kMaxTextPixelSize = 1024;

// Advances are sums of floats; a line that is full to the pixel must not count as overflowing.
constexpr float kWidthTolerance = 0.01f;

bool DrawsNothing(char32_t c) {
    return c == U'\n' || IsZeroWidth(c);
}

// A character a neighbouring reading may reach over: one that draws, outside every ruby.
bool TakesRubyOverhang(const auto& character) {
    return character.ruby < 0 && !DrawsNothing(character.codepoint) && !IsBreakingSpace(character.codepoint);
}

float BoldExtra(std::uint8_t styles, float size) {
    return (styles & kTextBold) != 0 ? std::max(1.0f, std::round(size * kBoldOffset)) : 0.0f;
}

}  // namespace

TextLayout::TextLayout(GlyphCache& cache) : cache_(cache) {}

TextLayoutResult TextLayout::Layout(std::span<const TextRun> runs, const TextLayoutSettings& settings) {
    TextLayoutResult result;
    Layout(runs, settings, result);
    return result;
}

// Asks the cache for a font's metrics once per layout. Use the returned reference before the next
// call, which may append to metrics_ and move its entries.
const FontMetrics& TextLayout::MetricsOf(FontId font) {
    for (const auto& [id, metrics] : metrics_) {
        if (id == font)
            return metrics;
    }
    metrics_.emplace_back(font, cache_.Metrics(font));
    return metrics_.back().second;
}

// lineRanges_ and revealedBase_ are not emptied here because BreakLines and PlaceRuby clear them
// just before filling them.
void TextLayout::Reset() {
    characters_.clear();
    looks_.clear();
    rubyCharacters_.clear();
    rubies_.clear();
    codepoints_.clear();
    metrics_.clear();
}

// Appends one character per codepoint, undrawn ones included, and returns the index for the next
// run, so indices count through the whole text. codepoints_ must grow in step with characters_, as
// BreakLines uses one position for both.
int TextLayout::AddRun(std::string_view text, const RunLook& look, int ruby,
                       const TextLayoutSettings& settings, int index) {
    RunLook resolved = look;
    // Authored sizes may be anything; fonts exist from 1 to kMaxTextPixelSize pixels.
    resolved.size = std::clamp(look.size > 0 ? look.size : settings.size, 1.0f, kMaxTextPixelSize);
    // Only a NaN in settings.size gets this far: a NaN run size fails the "> 0" test above, and an
    // infinite one is clamped to 1024.
    if (!std::isfinite(resolved.size))
        resolved.size = 1;
    const FontId font = cache_.LoadFont(settings.font, static_cast<int>(std::lround(resolved.size)));
    const float bold = BoldExtra(resolved.styles, resolved.size);
    const int run = static_cast<int>(looks_.size());
    looks_.push_back(resolved);
    std::size_t position = 0;
    while (position < text.size()) {
        char32_t c = NextCodepoint(text, position);
        if (c == U'\t')
            c = U' ';
        const float advance = DrawsNothing(c) ? 0.0f : cache_.Glyph(font, c).advance + bold;
        characters_.push_back({c, font, advance, run, index++, ruby});
        codepoints_.push_back(c);
    }
    return index;
}

// Takes characters_ in stretches that share a ruby number; a stretch may span several runs when
// the base holds other tags. A ruby whose base left no characters is never visited, so its reading
// is not shown.
void TextLayout::AddRubies(const RichText& text, const TextLayoutSettings& settings) {
    rubies_.resize(text.rubies.size());
    for (std::size_t i = 0; i < characters_.size();) {
        const int ruby = characters_[i].ruby;
        std::size_t end = i + 1;
        while (end < characters_.size() && characters_[end].ruby == ruby)
            ++end;
        if (ruby < 0) {
            i = end;
            continue;
        }
        RubyExtent& extent = rubies_[static_cast<std::size_t>(ruby)];
        extent.baseFirst = i;
        extent.baseEnd = end;
        const RunLook& base = looks_[static_cast<std::size_t>(characters_[i].run)];
        const int size = std::max(1, static_cast<int>(std::lround(base.size * kRubySizeRatio)));
        const FontId font = cache_.LoadFont(settings.font, size);
        const float bold = BoldExtra(base.styles, static_cast<float>(size));
        extent.metrics = MetricsOf(font);
        extent.first = rubyCharacters_.size();
        const std::string& reading = text.rubies[static_cast<std::size_t>(ruby)].reading;
        std::size_t position = 0;
        while (position < reading.size()) {
            const char32_t c = NextCodepoint(reading, position);
            if (!IsRevealedCharacter(c))
                continue;
            const float advance = cache_.Glyph(font, c).advance + bold;
            rubyCharacters_.push_back({c, font, advance});
            extent.width += advance;
        }
        extent.end = rubyCharacters_.size();
        float baseWidth = 0;
        for (std::size_t k = i; k < end; ++k)
            baseWidth += characters_[k].Span();
        if (extent.width > baseWidth) {
            // Each side reaches over a plain neighbour by up to kRubyOverhang of the base size;
            // what is left over spreads the base.
            const float half = (extent.width - baseWidth) * 0.5f;
            const float reach = base.size * kRubyOverhang;
            const bool before = i > 0 && TakesRubyOverhang(characters_[i - 1]);
            const bool after = end < characters_.size() && TakesRubyOverhang(characters_[end]);
            // With a base 20 wide and a reading 32 wide, half is 6. If the reach is 4 and a plain
            // character stands before the base, lead grows by 2; with nothing after it, trail
            // grows by the full 6.
            characters_[i].lead += std::max(0.0f, half - (before ? reach : 0.0f));
            characters_[end - 1].trail += std::max(0.0f, half - (after ? reach : 0.0f));
        }
        i = end;
    }
}

// Fills lineRanges_ greedily with half-open ranges that follow one another without gaps.
// breaks_[i] describes the gap before character i, so a break at i makes i the first character of
// the next line. A maxWidth of zero or less turns wrapping off and leaves only the mandatory
// breaks.
void TextLayout::BreakLines(float maxWidth) {
    lineRanges_.clear();
    FindLineBreaks(codepoints_, breaks_);
    const std::size_t count = characters_.size();
    auto sameRuby = [this](std::size_t before, std::size_t after) {
        return characters_[after].ruby >= 0 && characters_[after].ruby == characters_[before].ruby;
    };
    // Mandatory breaks are kept, so a line break inside a base still splits it over two lines.
    for (std::size_t i = 1; i < count; ++i) {
        if (breaks_[i] == LineBreak::Allowed && sameRuby(i - 1, i))
            breaks_[i] = LineBreak::Prohibited;
    }
    const bool wrap = maxWidth > 0;
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;  // 0 = none on this line (a line never breaks before its first character)
    float width = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > lineStart && breaks_[i] == LineBreak::Mandatory) {
            lineRanges_.push_back({lineStart, i});
            lineStart = i;
            lastBreak = 0;
            width = 0;
        } else if (i > lineStart && breaks_[i] == LineBreak::Allowed) {
            lastBreak = i;
        }
        const Character& c = characters_[i];
        // Spaces may hang past the edge, so they never push a line break.
        const bool mayOverflow = !IsBreakingSpace(c.codepoint) && !DrawsNothing(c.codepoint);
        // A loop, because the characters carried over to the new line may be too wide again. Each
        // pass moves lineStart forward, and a character alone on its line stays there even if it
        // is too wide. With maxWidth 50 and characters 10 wide, "ab cdef" overflows at "e"; the
        // break before "c" ends the line, and width restarts at 20 for "cd".
        while (wrap && mayOverflow && i > lineStart && width + c.Span() > maxWidth + kWidthTolerance) {
            std::size_t at = lastBreak > lineStart ? lastBreak : i;
            // A forced break goes before a ruby base, never into it; a base that starts the line
            // overflows it instead.
            if (at == i && sameRuby(i - 1, i)) {
                std::size_t baseStart = i;
                while (baseStart > lineStart && sameRuby(baseStart - 1, baseStart))
                    --baseStart;
                if (baseStart == lineStart)
                    break;
                at = baseStart;
            }
            lineRanges_.push_back({lineStart, at});
            lineStart = at;
            lastBreak = 0;
            width = 0;
            for (std::size_t k = at; k < i; ++k)
                width += characters_[k].Span();
        }
        width += c.Span();
    }
    if (count > lineStart)
        lineRanges_.push_back({lineStart, count});
    // Text ending in a line break gets an empty last line. Place relies on such a range coming
    // after at least one character, whose font it borrows.
    if (count > 0 && characters_.back().codepoint == U'\n')
        lineRanges_.push_back({count, count});
}

void TextLayout::Layout(std::span<const TextRun> runs, const TextLayoutSettings& settings,
                        TextLayoutResult& out) {
    Reset();
    int index = 0;
    for (const TextRun& run : runs)
        index = AddRun(run.text, RunLook{run.color, run.offset, 0, run.size}, -1, settings, index);
    Place(settings, out);
}

void TextLayout::Layout(const RichText& text, const TextLayoutSettings& settings, TextLayoutResult& out) {
    Reset();
    int index = 0;
    const int rubyCount = static_cast<int>(text.rubies.size());
    for (const RichTextRun& run : text.runs) {
        // An index past the end of the rubies makes the run plain text, since AddRubies and Place
        // use the number as a subscript.
        const int ruby = run.ruby < rubyCount ? run.ruby : -1;
        index = AddRun(run.text, RunLook{run.color, {}, run.styles, run.size}, ruby, settings, index);
    }
    AddRubies(text, settings);
    Place(settings, out);
}

// Works in two passes: the first measures the lines downwards from the top, the second knows the
// size of the block and turns this into positions with y growing upwards from the bottom of the
// area. Empty text gives no lines and a zero size.
void TextLayout::Place(const TextLayoutSettings& settings, TextLayoutResult& out) {
    out.glyphs.clear();
    out.rubyGlyphs.clear();
    out.rubies.clear();
    out.lines.clear();
    out.preferredSize = {};
    if (characters_.empty())
        return;
    BreakLines(settings.width);

    // Line extents first: alignment needs the widest line and the height of all lines.
    const float spacing = std::max(settings.lineSpacing, 0.0f);
    float top = 0;  // measured downwards from the top of the first line
    float blockWidth = 0;
    for (const LineRange& range : lineRanges_) {
        LaidOutLine line;
        // An empty last line (after a final "\n") is as tall as the line break's font.
        const std::size_t metricsFirst = range.first < range.end ? range.first : range.first - 1;
        const std::size_t metricsEnd = range.first < range.end ? range.end : range.first;
        float rubyHeight = 0;
        for (std::size_t i = metricsFirst; i < metricsEnd; ++i) {
            const FontMetrics& metrics = MetricsOf(characters_[i].font);
            line.ascent = std::max(line.ascent, metrics.ascent);
            line.descent = std::max(line.descent, metrics.descent);
            line.height = std::max(line.height, metrics.lineHeight);
            if (characters_[i].ruby >= 0 && range.first < range.end)
                rubyHeight = std::max(
                    rubyHeight, rubies_[static_cast<std::size_t>(characters_[i].ruby)].metrics.lineHeight);
        }
        line.ascent += rubyHeight;
        line.height += rubyHeight;
        std::size_t visibleEnd = range.end;
        // Spaces and line breaks at the end do not count towards the width, otherwise they would
        // shift centred and right-aligned lines to the left.
        while (visibleEnd > range.first && (IsBreakingSpace(characters_[visibleEnd - 1].codepoint) ||
                                            DrawsNothing(characters_[visibleEnd - 1].codepoint)))
            --visibleEnd;
        for (std::size_t i = range.first; i < visibleEnd; ++i)
            line.width += characters_[i].Span();
        line.baseline = top + line.ascent;
        blockWidth = std::max(blockWidth, line.width);
        out.lines.push_back(line);
        top += line.height * spacing;
    }
    const float blockHeight = top - out.lines.back().height * spacing + out.lines.back().height;
    out.preferredSize = {blockWidth, blockHeight};

    // TextAlignment counts left, centre, right within each of upper, middle, lower.
    const int horizontal = static_cast<int>(settings.alignment) % 3;
    const int vertical = static_cast<int>(settings.alignment) / 3;
    const float down = (settings.height - blockHeight) * 0.5f * static_cast<float>(vertical);
    const float alignWidth = settings.width > 0 ? settings.width : blockWidth;

    float rubyStart = 0;  // where the base of the ruby being placed starts
    for (std::size_t l = 0; l < lineRanges_.size(); ++l) {
        LaidOutLine& line = out.lines[l];
        line.x = (alignWidth - line.width) * 0.5f * static_cast<float>(horizontal);
        // In an area 100 high, a block 50 high set in the middle has down = 25, so a first
        // baseline 16 below the block's top ends up at 100 - 41 = 59.
        line.baseline = settings.height - (down + line.baseline);
        line.firstGlyph = static_cast<int>(out.glyphs.size());
        float pen = line.x;
        for (std::size_t i = lineRanges_[l].first; i < lineRanges_[l].end; ++i) {
            const Character& c = characters_[i];
            const RunLook& look = looks_[static_cast<std::size_t>(c.run)];
            pen += c.lead;
            const bool rubyFirst = c.ruby >= 0 && rubies_[static_cast<std::size_t>(c.ruby)].baseFirst == i;
            // A base continued on a new line starts again at that line's pen, since the earlier
            // start belongs to another line.
            if (rubyFirst || (c.ruby >= 0 && i == lineRanges_[l].first))
                rubyStart = pen;
            if (rubyFirst)
                out.rubies.push_back({0, 0, static_cast<int>(out.glyphs.size()), 0, static_cast<int>(l)});
            if (!DrawsNothing(c.codepoint))
                out.glyphs.push_back({c.codepoint, c.font, Vector2(pen, line.baseline) + look.offset,
                                      look.color, c.advance, c.run, c.index, static_cast<int>(l),
                                      look.styles});
            pen += c.advance;
            // The end is taken before trail is added, as the start was taken after lead, so the
            // reading is centred over the base's own characters and not over the space that
            // spreads them.
            if (c.ruby >= 0 && rubies_[static_cast<std::size_t>(c.ruby)].baseEnd == i + 1)
                PlaceRuby(static_cast<std::size_t>(c.ruby), rubyStart, pen, line.baseline, out);
            pen += c.trail;
        }
        line.glyphCount = static_cast<int>(out.glyphs.size()) - line.firstGlyph;
    }
}

void TextLayout::PlaceRuby(std::size_t ruby, float baseStart, float baseEnd, float baseline,
                           TextLayoutResult& out) {
    const RubyExtent& extent = rubies_[ruby];
    LaidOutRuby& laidOut = out.rubies.back();
    laidOut.baseGlyphCount = static_cast<int>(out.glyphs.size()) - laidOut.baseFirstGlyph;
    laidOut.firstGlyph = static_cast<int>(out.rubyGlyphs.size());
    const Character& first = characters_[extent.baseFirst];
    const RunLook& look = looks_[static_cast<std::size_t>(first.run)];

    // The base characters a reading is revealed with, in order.
    revealedBase_.clear();
    for (std::size_t k = extent.baseFirst; k < extent.baseEnd; ++k) {
        if (IsRevealedCharacter(characters_[k].codepoint))
            revealedBase_.push_back(characters_[k].index);
    }
    const std::size_t readingCount = extent.end - extent.first;
    const float y = baseline + look.offset.y + MetricsOf(first.font).ascent + extent.metrics.descent;
    // A reading wider than its base starts to the left of it: 32 over 20 begins 6 before
    // baseStart.
    float pen = baseStart + (baseEnd - baseStart - extent.width) * 0.5f + look.offset.x;
    for (std::size_t j = 0; j < readingCount; ++j) {
        const RubyCharacter& c = rubyCharacters_[extent.first + j];
        // Shares the reading out evenly over the base: with 5 reading characters and 2 base
        // characters, j = 0, 1 and 2 go with the first, 3 and 4 with the second. A base with no
        // revealed characters shows its whole reading with its first character.
        const int revealedWith =
            revealedBase_.empty() ? first.index : revealedBase_[j * revealedBase_.size() / readingCount];
        out.rubyGlyphs.push_back({c.codepoint, c.font, Vector2(pen, y), look.color, c.advance, first.run,
                                  revealedWith, laidOut.line, look.styles});
        pen += c.advance;
    }
    laidOut.glyphCount = static_cast<int>(readingCount);
}

}  // namespace Engine
