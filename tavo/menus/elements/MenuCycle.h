#pragma once
// MenuCycle: steps through a list of options, one per click, wrapping at the end. A Variable
// cycle writes the index to the pop-up (or integer) global variable "varID" and follows it.
//
//     {"type": "MenuCycle", "title": "Difficulty", "cycleType": "Variable", "varID": 4,
//      "optionsArray": ["Easy", "Hard"], "linkedUiID": 109}
//
// Fields: "label", "cycleType" (Language 0, CustomScript 1, Variable 2; default Variable),
// "optionsArray" (texts), "selected" (0), "varID" (-1), "actionListOnClick" (asset). Language
// cycles step through their options only until the languages subsystem takes them. Bound to a
// Button; the Text below it shows "label : option".

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/menus/MenuElement.h"
#include "tavo/menus/elements/UiSubscription.h"

namespace Tavo {

enum class MenuCycleType : int { Language = 0, CustomScript = 1, Variable = 2 };

class MenuCycle final : public MenuElement {
public:
    std::string label;
    MenuCycleType cycleType = MenuCycleType::Variable;
    std::vector<std::string> optionsArray;
    int selected = 0;
    int varID = -1;
    Engine::AssetRef<ActionListAsset> actionListOnClick;

    bool BindUI(Menu& menu, Engine::SceneObject& canvasRoot) override;
    void UnbindUI() override;
    void PreDisplay(Menu& menu) override;
    void ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int languageNumber) const override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void ShowLabel();
    UiSubscription<Engine::Button> clicked_;
    Engine::Handle<Engine::Text> text_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::MenuCycleType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
