#pragma once
// A value between minValue and maxValue chosen by dragging along the slider.
//
// The value is always clamped to the range (and rounded with wholeNumbers). A press on the slider
// (outside its handle) jumps the value to the pointer; dragging follows the pointer, keeping the
// offset from the handle's centre when the press was on the handle. The position along the
// slider is measured in the rectangle of the handle's parent (else the fill's parent, else the
// slider's own). Keyboard/controller moves along the slider's axis change the value by one step
// (1 with whole numbers, a tenth of the range otherwise); moves across it navigate as usual.
// Nothing reacts while it is not interactable.
//
// The fill rectangle stretches from the start to the value; the handle rectangle sits at the
// value (both by their anchors, along the slider's axis).
//
// A change of value runs onValueChanged, then the C++ subscribers with the new value;
// SetValueWithoutNotify changes it silently.
//
// Fields: those of Selectable, "fillRect", "handleRect" (RectTransforms), "direction"
// ("LeftToRight" 0, "RightToLeft" 1, "BottomToTop" 2, "TopToBottom" 3), "minValue" (default 0),
// "maxValue" (default 1), "wholeNumbers" (default false), "value", "onValueChanged".

#include <span>

#include "engine/core/Callbacks.h"
#include "engine/core/SubscriberList.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/ui/Selectable.h"

namespace Engine {

enum class SliderDirection : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

template <>
struct EnumTraits<SliderDirection> {
    static std::span<const EnumName> Names();
};

class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    // Data fields.
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    CallbackList onValueChanged;

    SubscriberList<float>& ValueChanged() { return valueChanged_; }

    float GetValue() const;  // clamped and rounded
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // 0 at minValue, 1 at maxValue (0 when the range is empty).
    float GetNormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnAfterLoad() override;

private:
    int Axis() const;
    bool Reversed() const;
    float ClampValue(float input) const;
    void Set(float input, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    RectTransform* ClickRect() const;

    Vector2 handleOffset_{0, 0};  // from the handle's centre to the press, in the click rect
    SubscriberList<float> valueChanged_{"onValueChanged"};
};

}  // namespace Engine
