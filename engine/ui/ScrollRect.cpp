/*
 * Scrolls by changing the content's anchoredPosition in answer to drags, wheel steps and
 * normalized positions. Bounds are measured in the view's local space, and ShiftContent converts
 * the resulting offsets to the space of the content's parent. Both MoveContentTo and
 * SetNormalizedPosition finish with ClampContent, so limits apply after the move has been made. A
 * drag keeps its starting points from OnBeginDrag and measures every later pointer position
 * against them until OnEndDrag.
 */
#include "engine/ui/ScrollRect.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// The numbers must match the values of ScrollMovementType.
constexpr std::array<EnumName, 2> kMovementNames{{{0, "Unrestricted"}, {1, "Clamped"}}};

float ScrollAxisOf(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float& ScrollAxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

std::span<const EnumName> EnumTraits<ScrollMovementType>::Names() {
    return kMovementNames;
}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport.Get())
        return view;
    return RectTransform::Of(GetSceneObject());
}

Rect ScrollRect::ContentBoundsInView() const {
    RectTransform* view = ViewRect();
    RectTransform* moved = content.Get();
    if (!view || !moved)
        return {};
    // GetWorldCorners places the content first, so the bounds reflect fields changed just before
    // this call.
    const std::array<Vector3, 4> corners = moved->GetWorldCorners();
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : corners) {
        const Vector3 local = view->GetTransform().InverseTransformPoint(corner);
        low = Vector2::Min(low, {local.x, local.y});
        high = Vector2::Max(high, {local.x, local.y});
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

Vector2 ScrollRect::ClampOffset(const Rect& contentBounds, const Rect& viewBounds) const {
    Vector2 offset{0, 0};
    const RectTransform* moved = content.Get();
    // A zero offset makes ShiftContent return early, so ClampContent has no effect on unrestricted
    // content.
    if (movementType != ScrollMovementType::Clamped || !moved)
        return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical))
            continue;
        float low = ScrollAxisOf(contentBounds.Min(), axis);
        float high = ScrollAxisOf(contentBounds.Max(), axis);
        const float viewLow = ScrollAxisOf(viewBounds.Min(), axis);
        const float viewHigh = ScrollAxisOf(viewBounds.Max(), axis);
        // A content smaller than the view is held as if it filled the view about its pivot.
        const float excess = (viewHigh - viewLow) - (high - low);
        // Take a view from 0 to 100 and content from 10 to 50, so the excess is 60. With pivot 0
        // the content counts as 10 to 110 and moves by -10 to the left edge; with pivot 1 it
        // counts as -50 to 50 and moves by 50 to the right edge.
        if (excess > 0) {
            const float pivot = ScrollAxisOf(moved->pivot, axis);
            low -= excess * pivot;
            high += excess * (1 - pivot);
        }
        // Content from 10 to 210 in a view from 0 to 100 leaves a gap at the low end and gets -10;
        // content from -150 to 50 leaves one at the high end and gets 50. After the widening
        // above, the content is at least as long as the view, so apart from rounding there is a
        // gap at one end at most. The small tolerance keeps rounding errors from nudging the
        // content.
        const float lowOffset = viewLow - low;
        const float highOffset = viewHigh - high;
        if (lowOffset < -0.001f)
            ScrollAxisOf(offset, axis) = lowOffset;
        else if (highOffset > 0.001f)
            ScrollAxisOf(offset, axis) = highOffset;
    }
    return offset;
}

void ScrollRect::ShiftContent(Vector2 offset) {
    RectTransform* moved = content.Get();
    RectTransform* view = ViewRect();
    if (!moved || !view || offset.SqrMagnitude() == 0)
        return;
    // Viewport units to the units of the content's parent, where anchoredPosition lives.
    Vector3 shift = view->GetTransform().TransformVector({offset.x, offset.y, 0});
    // The offset is converted as a vector, so positions play no part but rotation and scale do.
    // From a view at world scale 1 to a parent at world scale 2, an offset of 10 becomes 5.
    // Without a parent the world offset is used as it is.
    if (const Transform* parent = moved->GetTransform().GetParent())
        shift = parent->InverseTransformVector(shift);
    moved->anchoredPosition += Vector2{shift.x, shift.y};
    moved->Place();
}

void ScrollRect::ClampContent() {
    RectTransform* view = ViewRect();
    if (!view || !content.Get())
        return;
    ShiftContent(ClampOffset(ContentBoundsInView(), view->GetRect()));
}

void ScrollRect::MoveContentTo(Vector2 anchoredPosition) {
    RectTransform* moved = content.Get();
    if (!moved)
        return;
    // A disabled axis keeps its present value, whatever the caller passes.
    if (horizontal)
        moved->anchoredPosition.x = anchoredPosition.x;
    if (vertical)
        moved->anchoredPosition.y = anchoredPosition.y;
    moved->Place();
    ClampContent();
}

Vector2 ScrollRect::GetNormalizedPosition() {
    RectTransform* view = ViewRect();
    if (!view || !content.Get())
        return {0, 0};
    const Rect bounds = ContentBoundsInView();
    const Rect viewBounds = view->GetRect();
    Vector2 position{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        // The length that does not fit in the view. For content 300 long starting at -150 and a
        // view 100 long starting at -50, 200 is hidden and the position is (-50 + 150) / 200 =
        // 0.5. Content that fits keeps 0, which also avoids dividing by zero.
        const float hidden = ScrollAxisOf(bounds.Size(), axis) - ScrollAxisOf(viewBounds.Size(), axis);
        if (hidden > 0)
            ScrollAxisOf(position, axis) =
                (ScrollAxisOf(viewBounds.Min(), axis) - ScrollAxisOf(bounds.Min(), axis)) / hidden;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    RectTransform* view = ViewRect();
    if (!view || !content.Get())
        return;
    const Rect bounds = ContentBoundsInView();
    const Rect viewBounds = view->GetRect();
    Vector2 offset{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = ScrollAxisOf(bounds.Size(), axis) - ScrollAxisOf(viewBounds.Size(), axis);
        if (hidden <= 0 || !(axis == 0 ? horizontal : vertical))
            continue;
        // The reverse of GetNormalizedPosition: 0.5 with 200 hidden and a view starting at -50
        // puts the content's low edge at -150. A position outside 0 to 1 is pulled back by
        // ClampContent only when the movement is clamped.
        const float wantedLow = ScrollAxisOf(viewBounds.Min(), axis) - ScrollAxisOf(position, axis) * hidden;
        ScrollAxisOf(offset, axis) = wantedLow - ScrollAxisOf(bounds.Min(), axis);
    }
    ShiftContent(offset);
    ClampContent();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    if (eventData.button != PointerButton::Left || !view || !content.Get())
        return;
    // The pointer is measured against the view and not the content, whose own movement would
    // distort the distance dragged.
    const std::optional<Vector2> local = view->ScreenPointToLocal(eventData.position);
    if (!local)
        return;
    pointerStart_ = *local;
    contentStart_ = content->anchoredPosition;
    // Set only after both starting points are stored, since OnDrag relies on them.
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    if (!dragging_ || eventData.button != PointerButton::Left || !view || !content.Get())
        return;
    const std::optional<Vector2> local = view->ScreenPointToLocal(eventData.position);
    if (!local)
        return;
    // Measured from the start of the drag, not from the last event, so movement beyond a limit
    // does not add up. If the content starts at 0 and stops at 20, a pointer that goes to 50 and
    // returns to 10 leaves it at 10.
    const Vector2 moved = *local - pointerStart_;
    Vector3 shift = view->GetTransform().TransformVector({moved.x, moved.y, 0});
    if (const Transform* parent = content->GetTransform().GetParent())
        shift = parent->InverseTransformVector(shift);
    MoveContentTo(contentStart_ + Vector2{shift.x, shift.y});
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // Releasing another button does not end a drag made with the left one.
    if (eventData.button == PointerButton::Left)
        dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* moved = content.Get();
    if (!moved)
        return;
    // A wheel turned up shows what is above, so the content goes down.
    Vector2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
    // With one axis enabled, the stronger wheel direction drives it. A scrollDelta of (3, 1)
    // becomes (3, -1) above and then (0, 3) here.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    MoveContentTo(moved->anchoredPosition + delta * scrollSensitivity);
}

// The drag state is left out, as it has meaning only while a drag is running.
void ScrollRect::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("content", content);
    visitor.Field("viewport", viewport);
    visitor.Field("horizontal", horizontal);
    visitor.Field("vertical", vertical);
    visitor.Field("movementType", movementType);
    visitor.Field("scrollSensitivity", scrollSensitivity);
}

}  // namespace Engine
