#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/LineBreakTable.h"
#include "engine/text/Utf8.h"

namespace Engine {

namespace {

// Advances are sums of floats; a line that is full to the pixel must not count as overflowing.
constexpr float kWidthTolerance = 0.01f;

bool DrawsNothing(char32_t c) {
    return c == U'\n' || IsZeroWidth(c);
}

}  // namespace

TextLayout::TextLayout(GlyphCache& cache) : cache_(cache) {}

TextLayoutResult TextLayout::Layout(std::span<const TextRun> runs, const TextLayoutSettings& settings) {
    TextLayoutResult result;
    Layout(runs, settings, result);
    return result;
}

const FontMetrics& TextLayout::MetricsOf(FontId font) {
    for (const auto& [id, metrics] : metrics_) {
        if (id == font)
            return metrics;
    }
    metrics_.emplace_back(font, cache_.Metrics(font));
    return metrics_.back().second;
}

void TextLayout::Flatten(std::span<const TextRun> runs, const TextLayoutSettings& settings) {
    characters_.clear();
    codepoints_.clear();
    metrics_.clear();
    int index = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        const float size = run.size > 0 ? run.size : settings.size;
        const FontId font = cache_.LoadFont(settings.font, static_cast<int>(std::lround(size)));
        std::size_t position = 0;
        while (position < run.text.size()) {
            char32_t c = NextCodepoint(run.text, position);
            if (c == U'\t')
                c = U' ';
            const float advance = DrawsNothing(c) ? 0.0f : cache_.Glyph(font, c).advance;
            characters_.push_back({c, font, advance, static_cast<int>(r), index++});
            codepoints_.push_back(c);
        }
    }
}

void TextLayout::BreakLines(float maxWidth) {
    lineRanges_.clear();
    FindLineBreaks(codepoints_, breaks_);
    const bool wrap = maxWidth > 0;
    const std::size_t count = characters_.size();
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
        while (wrap && mayOverflow && i > lineStart && width + c.advance > maxWidth + kWidthTolerance) {
            const std::size_t at = lastBreak > lineStart ? lastBreak : i;
            lineRanges_.push_back({lineStart, at});
            lineStart = at;
            lastBreak = 0;
            width = 0;
            for (std::size_t k = at; k < i; ++k)
                width += characters_[k].advance;
        }
        width += c.advance;
    }
    if (count > lineStart)
        lineRanges_.push_back({lineStart, count});
    if (count > 0 && characters_.back().codepoint == U'\n')
        lineRanges_.push_back({count, count});
}

void TextLayout::Layout(std::span<const TextRun> runs, const TextLayoutSettings& settings,
                        TextLayoutResult& out) {
    out.glyphs.clear();
    out.lines.clear();
    out.preferredSize = {};
    Flatten(runs, settings);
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
        for (std::size_t i = metricsFirst; i < metricsEnd; ++i) {
            const FontMetrics& metrics = MetricsOf(characters_[i].font);
            line.ascent = std::max(line.ascent, metrics.ascent);
            line.descent = std::max(line.descent, metrics.descent);
            line.height = std::max(line.height, metrics.lineHeight);
        }
        std::size_t visibleEnd = range.end;
        while (visibleEnd > range.first && (IsBreakingSpace(characters_[visibleEnd - 1].codepoint) ||
                                            DrawsNothing(characters_[visibleEnd - 1].codepoint)))
            --visibleEnd;
        for (std::size_t i = range.first; i < visibleEnd; ++i)
            line.width += characters_[i].advance;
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

    for (std::size_t l = 0; l < lineRanges_.size(); ++l) {
        LaidOutLine& line = out.lines[l];
        line.x = (alignWidth - line.width) * 0.5f * static_cast<float>(horizontal);
        line.baseline = settings.height - (down + line.baseline);
        line.firstGlyph = static_cast<int>(out.glyphs.size());
        float pen = line.x;
        for (std::size_t i = lineRanges_[l].first; i < lineRanges_[l].end; ++i) {
            const Character& c = characters_[i];
            if (DrawsNothing(c.codepoint))
                continue;
            const TextRun& run = runs[static_cast<std::size_t>(c.run)];
            out.glyphs.push_back({c.codepoint, c.font, Vector2(pen, line.baseline) + run.offset, run.color,
                                  c.advance, c.run, c.index, static_cast<int>(l)});
            pen += c.advance;
        }
        line.glyphCount = static_cast<int>(out.glyphs.size()) - line.firstGlyph;
    }
}

}  // namespace Engine
