#include "engine/ui/Text.h"

#include <array>
#include <cmath>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/GlyphRasterizer.h"
#include "engine/text/TextQuads.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace Engine {
namespace {

constexpr std::array<EnumName, 2> kHorizontalWrapNames{{{0, "Wrap"}, {1, "Overflow"}}};
constexpr std::array<EnumName, 2> kVerticalWrapNames{{{0, "Overflow"}, {1, "Truncate"}}};

bool SameRuns(const std::vector<TextRun>& a, const std::vector<TextRun>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].text != b[i].text || !a[i].color.ExactlyEquals(b[i].color) || a[i].size != b[i].size ||
            !a[i].offset.ExactlyEquals(b[i].offset))
            return false;
    }
    return true;
}

float HorizontalAlignment(TextAlignment alignment) {
    return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}

TextLayout& SharedLayout() {
    static TextLayout layout(GlyphCache::Current());
    return layout;
}

}  // namespace

std::span<const EnumName> EnumTraits<HorizontalWrapMode>::Names() {
    return kHorizontalWrapNames;
}
std::span<const EnumName> EnumTraits<VerticalWrapMode>::Names() {
    return kVerticalWrapNames;
}

struct Text::Cache {
    bool valid = false;
    std::vector<TextRun> runs;
    std::string font;
    float width = 0;
    float height = 0;
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1;
    std::uint64_t rasterizer = 0;
    TextLayoutResult result;
};

Text::Text()
    : drawCache_(std::make_unique<Cache>()),
      preferredWidthCache_(std::make_unique<Cache>()),
      preferredHeightCache_(std::make_unique<Cache>()) {}

Text::~Text() = default;

void Text::BuildRuns(std::vector<TextRun>& runs) const {
    runs.push_back(TextRun{text, color, fontSize, {0, 0}});
}

float Text::GetLayoutScale() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->GetScaleFactor() : 1.0f;
}

const TextLayoutResult& Text::LayoutAt(float widthPixels, float heightPixels, Cache& cache) const {
    const float scale = GetLayoutScale();
    std::vector<TextRun> runs;
    BuildRuns(runs);
    for (TextRun& run : runs) {
        run.size = (run.size > 0 ? run.size : fontSize) * scale;
        run.offset *= scale;
    }
    const std::uint64_t rasterizer = GlyphRasterizer::CurrentGeneration();
    if (cache.valid && cache.width == widthPixels && cache.height == heightPixels && cache.font == font &&
        cache.alignment == alignment && cache.lineSpacing == lineSpacing && cache.rasterizer == rasterizer &&
        SameRuns(cache.runs, runs))
        return cache.result;
    TextLayoutSettings settings;
    settings.font = font;
    settings.size = fontSize * scale;
    settings.width = widthPixels;
    settings.height = heightPixels;
    settings.alignment = alignment;
    settings.lineSpacing = lineSpacing;
    SharedLayout().Layout(runs, settings, cache.result);
    cache.valid = true;
    cache.runs = std::move(runs);
    cache.font = font;
    cache.width = widthPixels;
    cache.height = heightPixels;
    cache.alignment = alignment;
    cache.lineSpacing = lineSpacing;
    cache.rasterizer = rasterizer;
    return cache.result;
}

const TextLayoutResult& Text::GetLayout() {
    const RectTransform* rect = GetRectTransform();
    const Vector2 size = rect ? rect->GetSize() : Vector2::Zero();
    const float scale = GetLayoutScale();
    const float width = horizontalOverflow == HorizontalWrapMode::Wrap ? size.x * scale : 0.0f;
    return LayoutAt(width, size.y * scale, *drawCache_);
}

void Text::CalculateLayoutInputHorizontal() {
    preferredWidth_ = LayoutAt(0, 0, *preferredWidthCache_).preferredSize.x / GetLayoutScale();
}

void Text::CalculateLayoutInputVertical() {
    const RectTransform* rect = GetRectTransform();
    const float scale = GetLayoutScale();
    const float width =
        horizontalOverflow == HorizontalWrapMode::Wrap && rect ? rect->GetSize().x * scale : 0.0f;
    preferredHeight_ = LayoutAt(width, 0, *preferredHeightCache_).preferredSize.y / scale;
}

void Text::AppendDrawItems(const UiDrawContext& context) {
    RectTransform* rect = GetRectTransform();
    if (!rect || DrawColor(context.groupAlpha).a <= 0)
        return;
    const TextLayoutResult& laidOut = GetLayout();
    if (laidOut.glyphs.empty())
        return;
    const Rect local = rect->GetRect();
    const float scale = GetLayoutScale();
    const float heightPixels = local.height * scale;

    const TextLayoutResult* shown = &laidOut;
    TextLayoutResult truncated;
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        truncated.preferredSize = laidOut.preferredSize;
        constexpr float kTolerance = 0.01f;
        for (const LaidOutLine& line : laidOut.lines) {
            if (line.baseline - line.descent < -kTolerance ||
                line.baseline + line.ascent > heightPixels + kTolerance)
                continue;
            LaidOutLine kept = line;
            kept.firstGlyph = static_cast<int>(truncated.glyphs.size());
            for (int i = 0; i < line.glyphCount; ++i)
                truncated.glyphs.push_back(laidOut.glyphs[static_cast<std::size_t>(line.firstGlyph + i)]);
            truncated.lines.push_back(kept);
        }
        shown = &truncated;
    }

    Vector2 corners[4];
    LocalRectToScreen(local, context.canvas, corners);
    const float unitsAcross = local.width > 0 ? local.width * scale : local.height * scale;
    const float screenAcross = local.width > 0 ? Vector2::Distance(corners[0], corners[1])
                                               : Vector2::Distance(corners[0], corners[3]);
    float extraScale = unitsAcross > 0 ? screenAcross / unitsAcross : 1.0f;
    // Keep exactly 1 for unscaled elements, so glyphs are put on whole pixels.
    if (std::fabs(extraScale - 1) < 1e-4f)
        extraScale = 1;
    if (extraScale <= 0)
        return;
    Vector2 origin = corners[0];
    if (horizontalOverflow == HorizontalWrapMode::Overflow)
        origin.x +=
            (local.width * scale - laidOut.preferredSize.x) * HorizontalAlignment(alignment) * extraScale;

    std::vector<DrawQuad> quads;
    AppendTextQuads(*shown, GlyphCache::Current(), origin, quads, extraScale);
    for (DrawQuad& quad : quads) {
        quad.color = quad.color * GetTransitionTint();
        quad.color.a *= context.groupAlpha;
        context.Add(DrawItem{quad, {}});
    }
}

void Text::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    visitor.Field("text", text);
    visitor.Field("font", font);
    visitor.Field("fontSize", fontSize);
    visitor.Field("alignment", alignment);
    visitor.Field("horizontalOverflow", horizontalOverflow);
    visitor.Field("verticalOverflow", verticalOverflow);
    visitor.Field("lineSpacing", lineSpacing);
}

}  // namespace Engine
