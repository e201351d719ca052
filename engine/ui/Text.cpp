/*
 * Parses a string into runs, lays it out in pixels at the canvas's scale, and turns the glyphs
 * into coloured quads. Drawing, preferred width and preferred height share one parsed text but
 * keep separate cached layouts, since each asks for a different size. Every request goes through
 * LayoutAt, which parses first and then compares the cache's key with the current fields.
 * Measurements are divided by the scale again, so layout code receives canvas units.
 */
#include "engine/ui/Text.h"

#include <array>
#include <cmath>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/GlyphRasterizer.h"
#include "engine/text/TextQuads.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSignature.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace Engine {
namespace {

// Each number must equal its enumerator in Text.h. "Overflow" is 1 here but 0 in the vertical
// table.
constexpr std::array<EnumName, 2> kHorizontalWrapNames{{{0, "Wrap"}, {1, "Overflow"}}};
constexpr std::array<EnumName, 2> kVerticalWrapNames{{{0, "Overflow"}, {1, "Truncate"}}};

// Relies on TextAlignment running left, centre, right within each row: MiddleCenter is 4, 4 % 3 =
// 1, giving 0.5; LowerRight is 8, giving 1.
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

// The last parse with the inputs it was made from. The revision goes up with each new parse, so
// layouts can detect changed text by comparing one number.
struct Text::Parsed {
    bool valid = false;
    std::string markup;
    float fontSize = 0;
    bool rich = false;
    std::uint64_t revision = 0;
    RichText text;
};

// One finished layout with everything it depended on. A mismatch in any key field makes LayoutAt
// build it again.
struct Text::Cache {
    bool valid = false;
    std::uint64_t revision = 0;
    float scale = 0;
    std::string font;
    float width = 0;
    float height = 0;
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1;
    std::uint64_t rasterizer = 0;
    RichText scaled;
    TextLayoutResult result;
};

Text::Text()
    : parsed_(std::make_unique<Parsed>()),
      drawCache_(std::make_unique<Cache>()),
      preferredWidthCache_(std::make_unique<Cache>()),
      preferredHeightCache_(std::make_unique<Cache>()) {}

Text::~Text() = default;

float Text::GetLayoutScale() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->GetScaleFactor() : 1.0f;
}

// Can refill the cache although const, because the cache sits behind a pointer. The string
// comparison comes last, so cheaper mismatches are found first.
const RichText& Text::GetRichText() const {
    Parsed& parsed = *parsed_;
    if (parsed.valid && parsed.fontSize == fontSize && parsed.rich == richText && parsed.markup == text)
        return parsed.text;
    // Colours are applied when drawing (GlyphColor), so a colour change keeps the layout.
    const RichTextBase base{Color::White(), fontSize, 0};
    if (richText)
        ParseRichText(text, base, parsed.text);
    else
        PlainRichText(text, base, parsed.text);
    parsed.valid = true;
    parsed.markup = text;
    parsed.fontSize = fontSize;
    parsed.rich = richText;
    ++parsed.revision;
    return parsed.text;
}

const TextLayoutResult& Text::LayoutAt(float widthPixels, float heightPixels, Cache& cache) const {
    const float scale = GetLayoutScale();
    // Must run before the revision is compared below, since a changed text raises the revision
    // here.
    const RichText& rich = GetRichText();
    const std::uint64_t rasterizer = GlyphRasterizer::CurrentGeneration();
    if (cache.valid && cache.revision == parsed_->revision && cache.scale == scale &&
        cache.width == widthPixels && cache.height == heightPixels && cache.font == font &&
        cache.alignment == alignment && cache.lineSpacing == lineSpacing && cache.rasterizer == rasterizer)
        return cache.result;
    cache.scaled = rich;
    // Layout works in pixels, so run sizes are scaled in a copy while the parsed text stays in
    // canvas units. A run of size 20 at scale 1.5 becomes 30; a run without a positive size takes
    // fontSize.
    for (RichTextRun& run : cache.scaled.runs)
        run.size = (run.size > 0 ? run.size : fontSize) * scale;
    TextLayoutSettings settings;
    settings.font = font;
    settings.size = fontSize * scale;
    settings.width = widthPixels;
    settings.height = heightPixels;
    settings.alignment = alignment;
    settings.lineSpacing = lineSpacing;
    SharedLayout().Layout(cache.scaled, settings, cache.result);
    cache.valid = true;
    cache.revision = parsed_->revision;
    cache.scale = scale;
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
    // A width of 0 asks for lines that are not wrapped, so with Overflow a change of the
    // rectangle's width leaves this layout valid.
    const float width = horizontalOverflow == HorizontalWrapMode::Wrap ? size.x * scale : 0.0f;
    return LayoutAt(width, size.y * scale, *drawCache_);
}

// Looks the run up in the parsed text, whose run order the scaled copy shares. A negative run
// index turns into a huge unsigned value, fails the bounds test and gets the tint. A tag colour
// with alpha 0.5 under a tint alpha of 0.8 ends at 0.4.
Color Text::GlyphColor(const LaidOutGlyph& glyph, const Color& tint) const {
    const std::vector<RichTextRun>& runs = parsed_->text.runs;
    const auto run = static_cast<std::size_t>(glyph.run);
    if (run < runs.size() && runs[run].colored) {
        Color own = runs[run].color;
        own.a *= tint.a;
        return own;
    }
    return tint;
}

void Text::CalculateLayoutInputHorizontal() {
    preferredWidth_ = LayoutAt(0, 0, *preferredWidthCache_).preferredSize.x / GetLayoutScale();
}

// The height depends on where lines wrap, so the rectangle's width must already be settled when
// this runs. Height is passed as 0, so resizing only the height does not invalidate this
// measurement.
void Text::CalculateLayoutInputVertical() {
    const RectTransform* rect = GetRectTransform();
    const float scale = GetLayoutScale();
    const float width =
        horizontalOverflow == HorizontalWrapMode::Wrap && rect ? rect->GetSize().x * scale : 0.0f;
    preferredHeight_ = LayoutAt(width, 0, *preferredHeightCache_).preferredSize.y / scale;
}

void Text::AppendDrawItems(const UiDrawContext& context) {
    RectTransform* rect = GetRectTransform();
    // Tagged colours are multiplied by this alpha too, so at 0 no glyph could show and the layout
    // is skipped.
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
    // Builds a reduced copy, leaving the cached layout whole for later frames.
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        truncated.preferredSize = laidOut.preferredSize;
        constexpr float kTolerance = 0.01f;
        for (const LaidOutLine& line : laidOut.lines) {
            // Baselines are measured upwards from the rectangle's bottom. With height 40, ascent
            // 12 and descent 4, a baseline at 28 just fits (28 + 12 = 40), while one at 3 reaches
            // -1 and is dropped. The tolerance keeps rounding from dropping a line that fits
            // exactly.
            if (line.baseline - line.descent < -kTolerance ||
                line.baseline + line.ascent > heightPixels + kTolerance)
                continue;
            LaidOutLine kept = line;
            // Glyphs of dropped lines are missing from the copy, so the line has to point at its
            // new start.
            kept.firstGlyph = static_cast<int>(truncated.glyphs.size());
            for (int i = 0; i < line.glyphCount; ++i)
                truncated.glyphs.push_back(laidOut.glyphs[static_cast<std::size_t>(line.firstGlyph + i)]);
            kept.glyphCount = line.glyphCount;
            // The loop variable refers to the vector's own element, so the pointer difference is
            // its index, which ruby glyphs use to name their line.
            const int lineIndex = static_cast<int>(&line - laidOut.lines.data());
            for (const LaidOutGlyph& glyph : laidOut.rubyGlyphs) {
                if (glyph.line == lineIndex)
                    truncated.rubyGlyphs.push_back(glyph);
            }
            truncated.lines.push_back(kept);
        }
        shown = &truncated;
    }

    Vector2 corners[4];
    LocalRectToScreen(local, context.canvas, corners);
    // Compares the rectangle's size on screen with the size the layout assumed, to find scaling
    // beyond the canvas's own. 100 units at scale 2 should span 200 pixels; if they span 300,
    // glyphs are drawn at 1.5. Height stands in when the width is 0.
    const float unitsAcross = local.width > 0 ? local.width * scale : local.height * scale;
    const float screenAcross = local.width > 0 ? Vector2::Distance(corners[0], corners[1])
                                               : Vector2::Distance(corners[0], corners[3]);
    float extraScale = unitsAcross > 0 ? screenAcross / unitsAcross : 1.0f;
    // Keep exactly 1 for unscaled elements, so glyphs are put on whole pixels.
    if (std::fabs(extraScale - 1) < 1e-4f)
        extraScale = 1;
    // An element scaled to nothing has no visible glyphs.
    if (extraScale <= 0)
        return;
    Vector2 origin = corners[0];
    // Unwrapped text was laid out without the rectangle's width, so the block is aligned here.
    // Centred text of 120 pixels in 200 moves right by 40; at 260 pixels it moves left by 30 and
    // spills equally on both sides.
    if (horizontalOverflow == HorizontalWrapMode::Overflow)
        origin.x +=
            (local.width * scale - laidOut.preferredSize.x) * HorizontalAlignment(alignment) * extraScale;

    std::vector<DrawQuad> quads;
    std::vector<int> glyphIndices;
    AppendTextQuads(*shown, GlyphCache::Current(), origin, quads, extraScale, &glyphIndices, revealAlpha_);
    const Color tint = DrawColor(context.groupAlpha);
    const std::size_t baseCount = shown->glyphs.size();
    for (std::size_t q = 0; q < quads.size(); ++q) {
        DrawQuad& quad = quads[q];
        // Quads are matched to glyphs through this index list, which counts ruby glyphs after all
        // the base glyphs.
        const auto glyph = static_cast<std::size_t>(glyphIndices[q]);
        const LaidOutGlyph& drawn =
            glyph < baseCount ? shown->glyphs[glyph] : shown->rubyGlyphs[glyph - baseCount];
        const auto index = static_cast<std::size_t>(drawn.index);
        // Characters beyond the end of the reveal list are fully opaque.
        const float reveal = index < revealAlpha_.size() ? revealAlpha_[index] : 1.0f;
        quad.color = GlyphColor(drawn, tint);
        quad.color.a *= reveal;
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
    visitor.Field("richText", richText);
}

// Lists the fields that can alter the measured size. Colour and reveal are left out because they
// only affect drawing.
void Text::AppendLayoutInputs(LayoutSignature& signature) const {
    signature.Add(text);
    signature.Add(font);
    signature.Add(fontSize);
    signature.Add(alignment);
    signature.Add(horizontalOverflow);
    signature.Add(verticalOverflow);
    signature.Add(lineSpacing);
    signature.Add(richText);
}

}  // namespace Engine
