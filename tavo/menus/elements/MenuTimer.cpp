/*
 * Shows a progress between 0 and 1 as a drawn bar or on a bound Slider. SetTarget stores where the
 * value should go, and PreDisplay calls Advance to move the stored value there and then updates
 * the Slider. Inversion is applied only when the value is read through ShownValue, so target and
 * smoothing work on the plain progress.
 */
#include "tavo/menus/elements/MenuTimer.h"

#include <algorithm>

#include "engine/render/ImmediateDraw.h"
#include "engine/time/Time.h"
#include "tavo/menus/Menu.h"

namespace Tavo {

MenuTimer::MenuTimer() {
    isClickable = false;
    slotSize = {20.0f, 5.0f};
}

void MenuTimer::SetTarget(float target) {
    target_ = std::clamp(target, 0.0f, 1.0f);
    // Without smoothing the value follows at once; otherwise it waits for Advance.
    if (smoothingFactor <= 0.0f)
        value_ = target_;
}

float MenuTimer::ShownValue() const {
    return doInvert ? 1.0f - value_ : value_;
}

void MenuTimer::Advance(float seconds) {
    if (smoothingFactor <= 0.0f) {
        value_ = target_;
        return;
    }
    // A factor of 0.5 gives a rate of 5.25, so 0.02 seconds covers 0.105 of the remaining
    // distance. Limiting the step to 1 makes a long frame land on the target instead of
    // overshooting it.
    const float rate = 10.0f - 9.5f * std::clamp(smoothingFactor, 0.0f, 1.0f);
    const float step = std::clamp(rate * seconds, 0.0f, 1.0f);
    value_ += (target_ - value_) * step;
}

bool MenuTimer::BindUI(Menu& menu, Engine::SceneObject& canvasRoot) {
    if (!MenuElement::BindUI(menu, canvasRoot))
        return false;
    Engine::SceneObject* object = LinkedObject();
    if (!object)
        return true;
    auto* slider = object->GetComponent<Engine::Slider>();
    if (!slider) {
        ReportMissingLinkedObject(menu, "Slider");
        return false;
    }
    // The range matches what ShownValue returns, and wholeNumbers must be off or the fractions in
    // between would be lost.
    slider->minValue = 0.0f;
    slider->maxValue = 1.0f;
    slider->wholeNumbers = false;
    slider->SetInteractable(false);
    slider_ = slider;
    return true;
}

void MenuTimer::PreDisplay(Menu& menu) {
    (void)menu;
    // Unscaled time keeps the smoothing running when game time is slowed or paused.
    Advance(static_cast<float>(Engine::Time::UnscaledDeltaTime()));
    if (Engine::Slider* slider = slider_.Get())
        slider->SetValueWithoutNotify(ShownValue());
}

void MenuTimer::OnMenuTurnOn(Menu& menu) {
    (void)menu;
    // Starts at the target, so the bar does not glide in from the value it held before the menu
    // was turned on.
    value_ = target_;
}

void MenuTimer::DrawNative(const Menu& menu, float opacity, float depth) const {
    (void)menu;
    const Engine::Rect& r = GetNativeRect();
    Engine::Color colour = timerColor;
    colour.a *= opacity;
    Engine::ImmediateDraw::DrawTexture(Engine::Rect(r.x, r.y, r.width * ShownValue(), r.height), nullptr,
                                       colour, depth);
}

void MenuTimer::VisitFields(Engine::FieldVisitor& v) {
    MenuElement::VisitFields(v);
    v.Field("timerType", timerType);
    v.Field("doInvert", doInvert);
    v.Field("smoothingFactor", smoothingFactor);
    v.Field("timerColor", timerColor);
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::MenuTimerType>::Names() {
    static constexpr EnumName names[] = {{0, "Conversation"},
                                         {1, "QuickTimeEventProgress"},
                                         {2, "QuickTimeEventRemaining"},
                                         {3, "LoadingProgress"}};
    return names;
}

}  // namespace Engine
