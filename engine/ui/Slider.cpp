/*
 * Turns pointer positions and directional moves into a number, and shows that number by moving the
 * anchors of the fill and the handle. Input from OnPointerDown, OnDrag or OnMove is converted to a
 * value and goes through Set, which clamps, stores, redraws and then notifies. Loading and
 * enabling correct the stored field directly, so they notify nobody. Direction is split into an
 * axis and a reversed flag; drawing and pointer measurement both mirror the fraction as 1 -
 * normalized and must stay in step.
 */
#include "engine/ui/Slider.h"

#include <array>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

constexpr std::array<EnumName, 4> kDirectionNames{{
    {0, "LeftToRight"},
    {1, "RightToLeft"},
    {2, "BottomToTop"},
    {3, "TopToBottom"},
}};

// Returns a reference so that UpdateVisuals can write either anchor component through the same
// code.
float& SliderAxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

std::span<const EnumName> EnumTraits<SliderDirection>::Names() {
    return kDirectionNames;
}

int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::ClampValue(float input) const {
    // Sorting the bounds keeps the clamp valid when minValue is above maxValue.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    float clamped = MathUtil::Clamp(input, low, high);
    if (wholeNumbers)
        clamped = std::round(clamped);
    return clamped;
}

float Slider::GetValue() const {
    return ClampValue(value);
}

void Slider::SetValue(float newValue) {
    Set(newValue, true);
}

void Slider::SetValueWithoutNotify(float newValue) {
    Set(newValue, false);
}

float Slider::GetNormalizedValue() const {
    // Guards the division below. An inverted range still works because both differences change
    // sign: minValue 10, maxValue 0 and value 4 give -6 / -10 = 0.6.
    if (maxValue == minValue)
        return 0;
    return MathUtil::Clamp01((GetValue() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(MathUtil::LerpUnclamped(minValue, maxValue, MathUtil::Clamp01(normalized)));
}

void Slider::Set(float input, bool notify) {
    const float clamped = ClampValue(input);
    // Compares the clamped result, so asking for 1.4 when already at a maximum of 1 notifies
    // nobody. The anchors are refreshed even then, and the value is stored before the callbacks
    // run so that they read the new one.
    const bool changed = clamped != value;
    value = clamped;
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke();
        valueChanged_.Raise(value);
    }
}

// Across the axis the anchors stay at 0 and 1, so both parts stretch there. With RightToLeft and a
// normalized value of 0.3, the fill spans x 0.7 to 1 and both handle anchors sit at 0.7.
void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float normalized = GetNormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 anchorMin{0, 0};
        Vector2 anchorMax{1, 1};
        if (Reversed())
            SliderAxisOf(anchorMin, axis) = 1 - normalized;
        else
            SliderAxisOf(anchorMax, axis) = normalized;
        fill->anchorMin = anchorMin;
        fill->anchorMax = anchorMax;
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 anchorMin{0, 0};
        Vector2 anchorMax{1, 1};
        const float at = Reversed() ? 1 - normalized : normalized;
        SliderAxisOf(anchorMin, axis) = at;
        SliderAxisOf(anchorMax, axis) = at;
        handle->anchorMin = anchorMin;
        handle->anchorMax = anchorMax;
    }
}

// The parent is measured because the handle and fill anchors are fractions of the parent's
// rectangle, so a pointer position there maps straight to a normalized value.
RectTransform* Slider::ClickRect() const {
    for (const RectTransform* part : {handleRect.Get(), fillRect.Get()}) {
        if (part) {
            if (RectTransform* parent = part->GetParentRect())
                return parent;
        }
    }
    return GetRectTransform();
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = ClickRect();
    if (!area)
        return;
    const std::optional<Vector2> local = area->ScreenPointToLocal(eventData.position);
    const Rect rect = area->GetRect();
    const int axis = Axis();
    const float length = axis == 0 ? rect.width : rect.height;
    if (!local || length <= 0)
        return;
    // Distance from the low edge of the area to the wanted handle centre. With rect.x -100, width
    // 200, local x 50 and offset 10 this is 140, so the fraction is 0.7, or 0.3 when reversed.
    const float along =
        (axis == 0 ? local->x - handleOffset_.x - rect.x : local->y - handleOffset_.y - rect.y);
    const float normalized = MathUtil::Clamp01(along / length);
    SetNormalizedValue(Reversed() ? 1 - normalized : normalized);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable() || eventData.button != PointerButton::Left)
        return;
    // Cleared on each accepted press, so the grip of an earlier drag cannot shift a press outside
    // the handle.
    handleOffset_ = Vector2::Zero();
    RectTransform* handle = handleRect.Get();
    RectTransform* area = ClickRect();
    if (handle && area && handle->ContainsScreenPoint(eventData.position)) {
        // Pressed on the handle: keep the grip where the finger took it.
        const std::optional<Vector2> local = area->ScreenPointToLocal(eventData.position);
        // The handle's centre is in its own space while the press is in the area's, so it goes
        // through world space before the two are subtracted.
        const Vector2 centre = handle->GetRect().Center();
        const Vector3 world = handle->GetTransform().TransformPoint({centre.x, centre.y, 0});
        const Vector3 centreInArea = area->GetTransform().InverseTransformPoint(world);
        if (local)
            handleOffset_ = *local - Vector2{centreInArea.x, centreInArea.y};
        // Leaving before UpdateDrag keeps the value unchanged until the pointer is dragged.
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable() && eventData.button == PointerButton::Left)
        UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Lets the drag begin with the first movement, however small.
    eventData.useDragThreshold = false;
}

void Slider::OnMove(AxisEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    const bool horizontalMove =
        eventData.moveDir == MoveDirection::Left || eventData.moveDir == MoveDirection::Right;
    if (eventData.moveDir == MoveDirection::None || horizontalMove != (Axis() == 0)) {
        Selectable::OnMove(eventData);
        return;
    }
    // With an inverted range the fractional step is negative, so a move towards the end still
    // heads for maxValue.
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    const bool towardsEnd =
        eventData.moveDir == MoveDirection::Right || eventData.moveDir == MoveDirection::Up;
    // Right on a RightToLeft slider gives true != true, so the step is subtracted and the handle
    // still moves right.
    SetValue(GetValue() + (towardsEnd != Reversed() ? step : -step));
    // Used even when the value is already at its limit, so holding to the end does not count as an
    // unhandled move.
    eventData.Use();
}

void Slider::VisitFields(FieldVisitor& visitor) {
    Selectable::VisitFields(visitor);
    visitor.Field("fillRect", fillRect);
    visitor.Field("handleRect", handleRect);
    visitor.Field("direction", direction);
    visitor.Field("minValue", minValue);
    visitor.Field("maxValue", maxValue);
    visitor.Field("wholeNumbers", wholeNumbers);
    visitor.Field("value", value);
    visitor.Field("onValueChanged", onValueChanged);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The bounds may have changed while disabled; the field is corrected without raising a change.
    value = ClampValue(value);
    UpdateVisuals();
}

void Slider::OnAfterLoad() {
    value = ClampValue(value);
}

}  // namespace Engine
