/*
 * Keeps a numeric menu value in step with a bound Slider and, for the FloatVariable kind, with a
 * global float variable. A change made on the control passes through SetValue, which clamps and
 * snaps it, and then Changed, which writes the variable and runs the action list. PreDisplay works
 * the other way and pulls the variable's value back in. Writes to the control use
 * SetValueWithoutNotify, so they do not come back as changes by the user.
 */
#include "tavo/menus/elements/MenuSlider.h"

#include <algorithm>
#include <cmath>

#include "tavo/actions/RunActionListAsset.h"
#include "tavo/menus/Menu.h"
#include "tavo/variables/GlobalVariables.h"

namespace Tavo {

void MenuSlider::SetValue(float value) {
    // The two limits may be authored in either order, while std::clamp needs the lower one first.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    if (numberOfSteps > 0 && high > low) {
        // With a range of 0 to 1 and 4 steps, a step is 0.25 and 0.6 becomes round(2.4) * 0.25 =
        // 0.5. A range of zero width skips the snapping, which leaves the clamped value.
        const float step = (high - low) / static_cast<float>(numberOfSteps);
        value = low + std::round((value - low) / step) * step;
    }
    amount = value;
    if (auto* slider = changed_.Get(); slider && slider->value != amount)
        slider->SetValueWithoutNotify(amount);
}

bool MenuSlider::BindUI(Menu& menu, Engine::SceneObject& canvasRoot) {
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
    slider->minValue = minValue;
    slider->maxValue = maxValue;
    slider->SetValueWithoutNotify(amount);
    // The callback holds the menu by reference, so the menu must outlive the binding. SetValue
    // comes first because Changed publishes the stored amount, not the raw position of the
    // control.
    changed_.Subscribe(*slider, &Engine::Slider::ValueChanged, [this, &menu](float value) {
        SetValue(value);
        Changed(menu);
    });
    return true;
}

void MenuSlider::UnbindUI() {
    changed_.Reset();
    MenuElement::UnbindUI();
}

void MenuSlider::Changed(Menu& menu) {
    if (sliderType == MenuSliderType::FloatVariable && GlobalVariables::GetVariable(varID))
        GlobalVariables::SetFloatValue(varID, amount);
    if (ActionListAsset* asset = actionListOnChange.Get())
        RunActionListAsset(asset, 0, true);
    MenuElement::ProcessClick(menu, 0, MouseState::SingleClick);
}

void MenuSlider::PreDisplay(Menu& menu) {
    (void)menu;
    if (sliderType == MenuSliderType::FloatVariable && GlobalVariables::GetVariable(varID))
        SetValue(GlobalVariables::GetFloatValue(varID));
}

void MenuSlider::VisitFields(Engine::FieldVisitor& v) {
    MenuElement::VisitFields(v);
    v.Field("sliderType", sliderType);
    v.Field("amount", amount);
    v.Field("minValue", minValue);
    v.Field("maxValue", maxValue);
    v.Field("numberOfSteps", numberOfSteps);
    v.Field("varID", varID);
    v.Field("label", label);
    v.Field("actionListOnChange", actionListOnChange);
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::MenuSliderType>::Names() {
    // The numbers must match the enumerators in the header. Static storage keeps the returned span
    // valid after the call.
    static constexpr EnumName names[] = {
        {0, "Speech"}, {1, "Music"}, {2, "SFX"}, {3, "CustomScript"}, {4, "FloatVariable"}};
    return names;
}

}  // namespace Engine
