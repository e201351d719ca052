#pragma once
// MenuProfilesList: lists the option profiles by name; a tap switches to that profile.
//
//     {"type": "MenuProfilesList", "title": "Profiles", "maxSlots": 3, "uiSlots": [9401, 9402, 9403]}
//
// Fields: "maxSlots" (default 5), "showActive" (true: the active profile is listed too),
// "autoHandle" (true: a tap switches profile), "fixedOption" (false) with "optionToShow" (the one
// profile shown, counting from 1 in the list), "actionListOnClick" (run after a tap), "uiSlots"
// (constant IDs of the bound slot buttons). The list is read when its menu turns on and after a
// tap; without the options service it lists nothing.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/menus/MenuElement.h"
#include "tavo/menus/elements/MenuSlotButtons.h"

namespace Tavo {

class MenuProfilesList final : public MenuElement {
public:
    int maxSlots = 5;
    bool showActive = true;
    bool autoHandle = true;
    bool fixedOption = false;
    int optionToShow = 1;
    Engine::AssetRef<ActionListAsset> actionListOnClick;
    std::vector<int> uiSlots;

    MenuProfilesList();

    // Reads the profiles again and fills the slots.
    void RefreshProfiles();
    // The list index (as the options count profiles with showActive) of a shown slot; -1 for none.
    int ProfileIndexInSlot(int slot) const;

    const std::vector<int>* UiSlotIds() const override { return &uiSlots; }
    int GetNumSlots() const override;
    Engine::SceneObject* GetObjectToSelect(int slot) const override { return buttons_.SlotObject(slot); }
    bool CanBeShifted(Tavo_ShiftInventory direction) const override;
    void Shift(Tavo_ShiftInventory direction, int amount) override;
    bool BindUI(Menu& menu, Engine::SceneObject& canvasRoot) override;
    void UnbindUI() override;
    void OnMenuTurnOn(Menu& menu) override;
    void ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int languageNumber) const override;
    Engine::Vector2 NativeSize(float screenWidth, float screenHeight) const override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    int ShownCount() const { return fixedOption ? 1 : std::max(0, maxSlots); }

    // Profile names in list order, and their list indices.
    std::vector<std::string> names_;
    std::vector<int> indices_;
    MenuSlotButtons buttons_;
};

}  // namespace Tavo
