#pragma once
// A text in the element's rectangle: one run of `text` in `color` at `fontSize` (canvas units),
// Japanese line breaking and wrapping from engine/text. Rich text builds several runs by
// overriding BuildRuns.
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
// "lineSpacing" (default 1).

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/render/DrawList.h"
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

    void AppendDrawItems(const UiDrawContext& context) override;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float GetMinWidth() const override { return 0; }
    float GetPreferredWidth() const override { return preferredWidth_; }
    float GetFlexibleWidth() const override { return -1; }
    float GetMinHeight() const override { return 0; }
    float GetPreferredHeight() const override { return preferredHeight_; }
    float GetFlexibleHeight() const override { return -1; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    // The runs to lay out; by default one run of `text` in `color` at `fontSize` (in canvas units:
    // the layout scales sizes and offsets to pixels).
    virtual void BuildRuns(std::vector<TextRun>& runs) const;

private:
    struct Cache;
    const TextLayoutResult& LayoutAt(float widthPixels, float heightPixels, Cache& cache) const;

    std::unique_ptr<Cache> drawCache_;
    std::unique_ptr<Cache> preferredWidthCache_;
    std::unique_ptr<Cache> preferredHeightCache_;
    float preferredWidth_ = 0;
    float preferredHeight_ = 0;
};

}  // namespace Engine
