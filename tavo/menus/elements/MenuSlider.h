#pragma once
// MenuSlider: sets a value between "minValue" and "maxValue"; a FloatVariable slider writes the
// float global variable "varID", then "actionListOnChange" runs.
//
//     {"type": "MenuSlider", "title": "Volume", "sliderType": "FloatVariable", "varID": 2,
//      "linkedUiID": 107}
//
// Fields: "sliderType" (Speech 0, Music 1, SFX 2, CustomScript 3, FloatVariable 4; default
// FloatVariable), "amount" (the value, default 1), "minValue" (0), "maxValue" (1), "numberOfSteps"
// (0: continuous; otherwise the value snaps to that many steps), "varID" (-1), "label",
// "actionListOnChange" (asset). The volume kinds keep only their own value until the options
// subsystem takes it. Bound to a Slider.

#include <string>

#include "engine/core/Asset.h"
#include "engine/ui/Slider.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/menus/MenuElement.h"
#include "tavo/menus/elements/UiSubscription.h"

namespace Tavo {

enum class MenuSliderType : int { Speech = 0, Music = 1, SFX = 2, CustomScript = 3, FloatVariable = 4 };

class MenuSlider final : public MenuElement {
public:
    MenuSliderType sliderType = MenuSliderType::FloatVariable;
    float amount = 1.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    int numberOfSteps = 0;
    int varID = -1;
    std::string label;
    Engine::AssetRef<ActionListAsset> actionListOnChange;

    // Sets the value: clamped to the range and snapped to the steps.
    void SetValue(float value);

    bool BindUI(Menu& menu, Engine::SceneObject& canvasRoot) override;
    void UnbindUI() override;
    void PreDisplay(Menu& menu) override;
    std::string GetLabel(int slot, int languageNumber) const override {
        (void)slot;
        (void)languageNumber;
        return label;
    }
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void Changed(Menu& menu);
    UiSubscription<Engine::Slider, float> changed_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::MenuSliderType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
