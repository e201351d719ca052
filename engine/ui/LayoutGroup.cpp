/*
 * Sizes and places a row or column of children, one axis at a time. The calculate step gathers the
 * participating children and stores their summed or largest sizes in totals_; the set step gathers
 * them again, reads the group's own current size and writes each child's rectangle. Along the
 * layout axis the set step depends on totals_, so the calculate step for that axis must have run
 * first, while across it the children's sizes are read afresh. Axis 0 is horizontal and axis 1
 * vertical throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/LayoutSignature.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {
namespace {

float LayoutAxisOf(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

RectAxis ToAxis(int axis) {
    return axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical;
}

}  // namespace

void RectOffset::VisitFields(FieldVisitor& visitor) {
    visitor.Field("left", left);
    visitor.Field("right", right);
    visitor.Field("top", top);
    visitor.Field("bottom", bottom);
}

// Dereferences without a check; the four public layout methods return early when the object has no
// RectTransform, which keeps this valid for the helpers they call.
RectTransform& LayoutGroup::OwnRect() const {
    return *RectTransform::Of(GetSceneObject());
}

// Runs at the start of every pass, so the raw pointers are not carried from one pass to the next
// and a child that was activated, removed or set to ignore layout in between is accounted for.
void LayoutGroup::CollectChildren() {
    children_.clear();
    const SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        RectTransform* rect = RectTransform::Of(*object.GetChild(i));
        if (rect && LayoutUtility::TakesPartInLayout(*rect))
            children_.push_back(rect);
    }
    if (reverseArrangement)
        std::reverse(children_.begin(), children_.end());
}

float LayoutGroup::PaddingOnAxis(int axis) const {
    return static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
}

// Turns the enum's 3 by 3 grid into a fraction: the column gives the horizontal part, the row the
// vertical. Value 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int value = static_cast<int>(childAlignment);
    return static_cast<float>(axis == 0 ? value % 3 : value / 3) * 0.5f;
}

// Takes the content size without padding and adds the padding itself. With size 300, padding 10 on
// both sides, content 200 and alignment 0.5, the surplus is 80 and the result 10 + 40 = 50.
// Content larger than the group makes the surplus negative, which moves the start before the
// padding unless the alignment is 0.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingOnAxis(axis);
    const float surplus = LayoutAxisOf(OwnRect().GetSize(), axis) - required;
    const float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    return start + surplus * AlignmentOnAxis(axis);
}

LayoutGroup::ChildSizes LayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    ChildSizes sizes;
    if (control) {
        sizes.min = LayoutUtility::GetMinSize(child, ToAxis(axis));
        sizes.preferred = LayoutUtility::GetPreferredSize(child, ToAxis(axis));
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, ToAxis(axis));
    } else {
        // An uncontrolled child counts with its present size as both minimum and preferred, so it
        // never shrinks.
        sizes.min = LayoutAxisOf(child.GetSize(), axis);
        sizes.preferred = sizes.min;
    }
    if (forceExpand)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

// Both sums start from the padding, so an empty group still reports its padding as its size.
void LayoutGroup::CalculateAlongAxis(int axis) {
    const float paddingSize = PaddingOnAxis(axis);
    // True when the axis is not the one children are stacked on: width for a column, height for a
    // row.
    const bool acrossLayout = IsVertical() != (axis == 1);
    Totals totals{paddingSize, paddingSize, 0};
    for (const RectTransform* child : children_) {
        const ChildSizes sizes = SizesOf(*child, axis);
        if (acrossLayout) {
            totals.min = std::max(sizes.min + paddingSize, totals.min);
            totals.preferred = std::max(sizes.preferred + paddingSize, totals.preferred);
            totals.flexible = std::max(sizes.flexible, totals.flexible);
        } else {
            totals.min += sizes.min + spacing;
            totals.preferred += sizes.preferred + spacing;
            totals.flexible += sizes.flexible;
        }
    }
    // The loop adds one spacing per child, but n children have only n - 1 gaps. Without the check
    // for an empty list, the group would report its padding minus one spacing.
    if (!acrossLayout && !children_.empty()) {
        totals.min -= spacing;
        totals.preferred -= spacing;
    }
    totals.preferred = std::max(totals.min, totals.preferred);
    totals_[axis] = totals;
}

void LayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = LayoutAxisOf(OwnRect().GetSize(), axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const RectEdge edge = axis == 0 ? RectEdge::Left : RectEdge::Top;
    const bool acrossLayout = IsVertical() != (axis == 1);

    // An uncontrolled child is aligned inside its cell instead of filling it: cell 100, own size
    // 60 and alignment 0.5 shift it by 20.
    auto place = [&](RectTransform& child, float position, float cellSize) {
        if (control) {
            child.SetInsetAndSizeFromParentEdge(edge, position, cellSize);
        } else {
            const float own = LayoutAxisOf(child.GetSize(), axis);
            child.SetInsetAndSizeFromParentEdge(edge, position + (cellSize - own) * alignment, own);
        }
    };

    if (acrossLayout) {
        const float inner = size - PaddingOnAxis(axis);
        for (RectTransform* child : children_) {
            const ChildSizes sizes = SizesOf(*child, axis);
            // A flexible child is capped only by the inner size, others by their preferred size
            // too. The minimum wins over both: with inner size 80, a minimum of 90 gives a cell of
            // 90 that overflows.
            const float upper = sizes.flexible > 0 ? size : sizes.preferred;
            const float cell = std::max(sizes.min, std::min(inner, upper));
            place(*child, StartOffset(axis, cell), cell);
        }
        return;
    }

    const Totals& totals = totals_[axis];
    float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleShare = 0;
    const float surplus = size - totals.preferred;
    if (surplus > 0) {
        // With no flexible child the surplus moves the whole block. The padding is taken off
        // because totals include it and StartOffset adds it again. Otherwise the surplus is split
        // by weight: 40 left over for weights 1 and 3 gives 10 and 30.
        if (totals.flexible == 0)
            position = StartOffset(axis, totals.preferred - PaddingOnAxis(axis));
        else
            flexibleShare = surplus / totals.flexible;
    }
    // One fraction shrinks all children alike: totals of 100 minimum and 200 preferred in a size
    // of 150 give 0.5, halfway for each child. Below the total minimum it clamps to 0, so children
    // keep their minimums and overflow. Equal totals are skipped to avoid dividing by zero.
    float towardsPreferred = 0;
    if (totals.min != totals.preferred)
        towardsPreferred = MathUtil::Clamp01((size - totals.min) / (totals.preferred - totals.min));
    for (RectTransform* child : children_) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float cell =
            MathUtil::Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * flexibleShare;
        place(*child, position, cell);
        position += cell + spacing;
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    if (!RectTransform::Of(GetSceneObject()))
        return;
    CollectChildren();
    CalculateAlongAxis(0);
}

void LayoutGroup::CalculateLayoutInputVertical() {
    if (!RectTransform::Of(GetSceneObject()))
        return;
    CollectChildren();
    CalculateAlongAxis(1);
}

void LayoutGroup::SetLayoutHorizontal() {
    if (!RectTransform::Of(GetSceneObject()))
        return;
    CollectChildren();
    SetChildrenAlongAxis(0);
}

void LayoutGroup::SetLayoutVertical() {
    if (!RectTransform::Of(GetSceneObject()))
        return;
    CollectChildren();
    SetChildrenAlongAxis(1);
}

void LayoutGroup::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("padding", padding);
    visitor.Field("spacing", spacing);
    visitor.Field("childAlignment", childAlignment);
    visitor.Field("reverseArrangement", reverseArrangement);
    visitor.Field("childControlWidth", childControlWidth);
    visitor.Field("childControlHeight", childControlHeight);
    visitor.Field("childForceExpandWidth", childForceExpandWidth);
    visitor.Field("childForceExpandHeight", childForceExpandHeight);
}

// This one override serves both ILayoutElement and ILayoutController.
void LayoutGroup::AppendLayoutInputs(LayoutSignature& signature) const {
    signature.Add(padding.left);
    signature.Add(padding.right);
    signature.Add(padding.top);
    signature.Add(padding.bottom);
    signature.Add(spacing);
    signature.Add(childAlignment);
    signature.Add(reverseArrangement);
    signature.Add(childControlWidth);
    signature.Add(childControlHeight);
    signature.Add(childForceExpandWidth);
    signature.Add(childForceExpandHeight);
    // Not a field, but a row and a column with equal fields lay out differently, so the direction
    // has to be part of the signature.
    signature.Add(IsVertical());
}

}  // namespace Engine
