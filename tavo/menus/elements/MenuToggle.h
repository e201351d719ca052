#pragma once
// MenuToggle: an on/off switch. A click flips it; a Variable toggle writes the boolean global
// variable "varID", and then "actionListOnClick" runs.
//
//     {"type": "MenuToggle", "title": "Hints", "toggleType": "Variable", "varID": 1, "linkedUiID": 106}
//
// Fields: "toggleType" (Subtitles 0, CustomScript 1, Variable 2; default Variable), "isOn"
// (false), "varID" (-1), "appendState" (true: the label shows " : On" / " : Off"), "onText"
// ("On"), "offText" ("Off"), "label", "actionListOnClick" (asset). Subtitles toggles keep only
// their own state until the options subsystem takes it. Bound to a Toggle.

#include <string>

#include "engine/core/Asset.h"
#include "engine/ui/Toggle.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/menus/MenuElement.h"
#include "tavo/menus/elements/UiSubscription.h"

namespace Tavo {

enum class MenuToggleType : int { Subtitles = 0, CustomScript = 1, Variable = 2 };

class MenuToggle final : public MenuElement {
public:
    MenuToggleType toggleType = MenuToggleType::Variable;
    bool isOn = false;
    int varID = -1;
    bool appendState = true;
    std::string onText = "On";
    std::string offText = "Off";
    std::string label;
    Engine::AssetRef<ActionListAsset> actionListOnClick;

    bool BindUI(Menu& menu, Engine::SceneObject& canvasRoot) override;
    void UnbindUI() override;
    void PreDisplay(Menu& menu) override;
    void ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int languageNumber) const override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void SetState(bool state);
    UiSubscription<Engine::Toggle, bool> changed_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::MenuToggleType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
