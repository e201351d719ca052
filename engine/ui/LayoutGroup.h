#pragma once
// Lays out the children of its object in a column (VerticalLayoutGroup, top to bottom) or a row
// (HorizontalLayoutGroup, left to right).
//
// Children are the active child objects with a RectTransform that do not ignore layout, in
// sibling order (reversed with reverseArrangement). Along the layout axis each child gets a size
// between its minimum and preferred size (all at preferred when the group is large enough,
// shrinking towards the minimums when not), plus a share of any room left over in proportion to
// its flexible size; children are placed one after another from padding.left / padding.top with
// `spacing` between them. When nobody is flexible, the whole block is placed by childAlignment.
// Across the axis each child fills the inner size (within its minimum and, unless flexible, its
// preferred size) and is aligned by childAlignment.
//
// childControlWidth / childControlHeight: the group sets the children's sizes on that axis from
// their layout sizes; otherwise a child keeps its size and only its position is set.
// childForceExpandWidth / childForceExpandHeight: every child counts as flexible (at least 1) on
// that axis, so the children share the whole room.
//
// The group itself reports, along its axis, the sum of its children's sizes plus spacing and
// padding, and across it the largest child plus padding.
//
// Fields: "padding" ({"left", "right", "top", "bottom"}, canvas units), "spacing",
// "childAlignment" (TextAlignment names, default "UpperLeft"), "reverseArrangement",
// "childControlWidth", "childControlHeight" (default true), "childForceExpandWidth",
// "childForceExpandHeight" (default true).

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAlignmentNames.h"

namespace Engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    void VisitFields(FieldVisitor& visitor);
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    // Data fields.
    RectOffset padding;
    float spacing = 0;
    TextAlignment childAlignment = TextAlignment::UpperLeft;
    bool reverseArrangement = false;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // True for a column.
    virtual bool IsVertical() const = 0;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float GetMinWidth() const override { return totals_[0].min; }
    float GetPreferredWidth() const override { return totals_[0].preferred; }
    float GetFlexibleWidth() const override { return totals_[0].flexible; }
    float GetMinHeight() const override { return totals_[1].min; }
    float GetPreferredHeight() const override { return totals_[1].preferred; }
    float GetFlexibleHeight() const override { return totals_[1].flexible; }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void AppendLayoutInputs(LayoutSignature& signature) const override;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    LayoutGroup() = default;

private:
    struct Totals {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    struct ChildSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    void CollectChildren();
    void CalculateAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    ChildSizes SizesOf(const RectTransform& child, int axis) const;
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    float PaddingOnAxis(int axis) const;
    RectTransform& OwnRect() const;  // only while the object has one

    Totals totals_[2];
    std::vector<RectTransform*> children_;  // valid during one rebuild only
};

class VerticalLayoutGroup final : public LayoutGroup {
public:
    bool IsVertical() const override { return true; }
};

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    bool IsVertical() const override { return false; }
};

}  // namespace Engine
