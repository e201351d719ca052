#pragma once
// A text in the element's rectangle, in `color` at `fontSize` (canvas units), with Japanese line
// breaking and wrapping from engine/text. With `richText` on, the text's tags (engine/text/
// RichText.h: bold, italic, size, colour, line breaks, ruby) are read; off, it is shown as written.
//
// - `color` tints the whole text; a part in a <color> tag takes that tag's colour, with its
//   alpha multiplied by `color`'s alpha. Ruby readings take their base's colour.
// - The text is parsed and laid out once and kept until its text, size, font, rectangle or
//   canvas scale changes; a change of colour or a reveal (SetRevealAlpha) re-uses the layout.
//
// - horizontalOverflow Wrap breaks lines at the rectangle's width; Overflow keeps each line whole
//   (lines still break at "\n") and aligns the block within the rectangle's width.
// - verticalOverflow Truncate leaves out lines that do not fit entirely inside the rectangle's
//   height; Overflow draws them beyond it.
// - Glyphs are rasterised at fontSize x the canvas's scale factor, so they stay sharp at any
//   screen size; a scale on the element's Transform scales the drawn glyphs.
// - For layout: the preferred width is the width of the longest line without wrapping; the
//   preferred height is the height of all lines wrapped at the current width. Minimums are 0.
//   They are measured when layout is calculated (every canvas update, and
//   LayoutRebuilder::ForceRebuildLayoutImmediate), and the getters report that measurement.
//
// Fields: those of Graphic, "text" (UTF-8), "font" (a font name or path; "" = the default font),
// "fontSize" (default 14), "alignment" (TextAlignment names, default "UpperLeft"),
// "horizontalOverflow" ("Wrap" 0, "Overflow" 1), "verticalOverflow" ("Overflow" 0, "Truncate" 1),
// "lineSpacing" (default 1), "richText" (default true).

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/render/DrawList.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAlignmentNames.h"

namespace Engine {

enum class HorizontalWrapMode : int { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : int { Overflow = 0, Truncate = 1 };

template <>
struct EnumTraits<HorizontalWrapMode> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<VerticalWrapMode> {
    static std::span<const EnumName> Names();
};

class Text : public Graphic, public ILayoutElement {
public:
    // Data fields.
    std::string text;
    std::string font;
    float fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float lineSpacing = 1;
    bool richText = true;

    Text();
    ~Text() override;

    // For authored callbacks ("SetText").
    void SetText(std::string value) { text = std::move(value); }

    // The text laid out in the current rectangle, in pixels at the canvas's scale, relative to the
    // rectangle's bottom-left corner; remade only when something it depends on changed. Valid until
    // the next call or change.
    const TextLayoutResult& GetLayout();
    // Pixels per canvas unit the layout is made at.
    float GetLayoutScale() const;
    // The text as parsed for display (sizes in canvas units); remade only when the text, its
    // size or `richText` changed.
    const RichText& GetRichText() const;

    // Opacity per character, by LaidOutGlyph::index (a typewriter's reveal): a character at 0 is
    // not drawn, characters past the end are fully shown. Empty (the default) shows everything.
    void SetRevealAlpha(std::span<const float> alpha) { revealAlpha_.assign(alpha.begin(), alpha.end()); }
    void ClearReveal() { revealAlpha_.clear(); }
    std::span<const float> GetRevealAlpha() const { return revealAlpha_; }

    void AppendDrawItems(const UiDrawContext& context) override;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float GetMinWidth() const override { return 0; }
    float GetPreferredWidth() const override { return preferredWidth_; }
    float GetFlexibleWidth() const override { return -1; }
    float GetMinHeight() const override { return 0; }
    float GetPreferredHeight() const override { return preferredHeight_; }
    float GetFlexibleHeight() const override { return -1; }
    void AppendLayoutInputs(LayoutSignature& signature) const override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    struct Cache;
    struct Parsed;
    const TextLayoutResult& LayoutAt(float widthPixels, float heightPixels, Cache& cache) const;
    Color GlyphColor(const LaidOutGlyph& glyph, const Color& tint) const;

    std::unique_ptr<Parsed> parsed_;
    std::vector<float> revealAlpha_;

    std::unique_ptr<Cache> drawCache_;
    std::unique_ptr<Cache> preferredWidthCache_;
    std::unique_ptr<Cache> preferredHeightCache_;
    float preferredWidth_ = 0;
    float preferredHeight_ = 0;
};

}  // namespace Engine
