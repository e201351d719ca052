#pragma once
// MenuButton: a button. A click (while clickable) turns its menu off, cross-fades to another menu,
// scrolls another element, or runs an action-list asset; then the base click.
//
//     {"type": "MenuButton", "title": "Resume", "label": "Resume", "buttonClickType": "TurnOffMenu",
//      "linkedUiID": 101}
//
// Fields: "label" (text), "buttonClickType" (TurnOffMenu 0 default, Crossfade 1, OffsetElementSlot
// 2, RunActionList 3, CustomScript 4, OffsetJournal 5, SimulateInput 6), "actionList" (asset),
// "parameterID" (-1), "parameterValue" (0), "doFade" (true), "switchMenuTitle",
// "inventoryBoxTitle", "shiftInventory" (ShiftPrevious 0 / ShiftNext 1), "shiftAmount" (1),
// "loopJournal" (false: OffsetJournal turns the journal named inventoryBoxTitle, wrapping with it).
// Bound to a Button (its Text below shows the label when the label is not empty).

#include <string>

#include "engine/core/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/menus/MenuElement.h"
#include "tavo/menus/elements/UiSubscription.h"

namespace Tavo {

enum class ButtonClickType : int {
    TurnOffMenu = 0,
    Crossfade = 1,
    OffsetElementSlot = 2,
    RunActionList = 3,
    CustomScript = 4,
    OffsetJournal = 5,
    SimulateInput = 6
};

class MenuButton final : public MenuElement {
public:
    std::string label;
    ButtonClickType buttonClickType = ButtonClickType::TurnOffMenu;
    Engine::AssetRef<ActionListAsset> actionList;
    int parameterID = -1;
    int parameterValue = 0;
    bool doFade = true;
    std::string switchMenuTitle;
    std::string inventoryBoxTitle;
    Tavo_ShiftInventory shiftInventory = Tavo_ShiftInventory::ShiftPrevious;
    int shiftAmount = 1;
    bool loopJournal = false;

    bool BindUI(Menu& menu, Engine::SceneObject& canvasRoot) override;
    void UnbindUI() override;
    void ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int languageNumber) const override;
    // The bound Text follows the label in the option language.
    void PreDisplay(Menu& menu) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    UiSubscription<Engine::Button> clicked_;
    Engine::Handle<Engine::Text> labelText_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ButtonClickType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
