#pragma once
// MenuSavesList: lists save slots; a tap saves into the slot or loads it.
//
//     {"type": "MenuSavesList", "title": "Slots", "saveListType": "Save", "maxSlots": 3,
//      "allowEmptySlots": true, "uiSlots": [9201, 9202, 9203]}
//
// Fields: "saveListType" (Save 0 default, Load 1, Import 2: import lists nothing on this platform),
// "maxSlots" (default 5), "displayType" (LabelOnly 0 default, ScreenshotOnly 1, LabelAndScreenshot
// 2: the save's screenshot, when the save system took one, on the slot's RawImage or, in a Native
// menu, at the slot's left), "newSaveText" ("New save"), "emptySlotText" ("(empty)"),
// "showNewSaveOption" (true), "allowEmptySlots" (false), "fixedOption" (false) with "optionToShow"
// (the save ID of the one slot shown, default 1), "autoHandle" (true), "actionListOnSave" (run after
// the tap), "uiSlots" (constant IDs of the slot buttons, each with a Text on it or below it).
//
// The slots:
// - allowEmptySlots: slot i is save ID offset + i + 1 (the autosave, ID 0, is never overwritten
//   from a list), labelled by its save or "emptySlotText";
// - otherwise the saves found (a load list includes the autosave), then, in a save list with
//   showNewSaveOption, one "newSaveText" slot that saves under a new ID.
// With autoHandle a tap in a save list saves (unless saving is locked) and a tap in a load list on
// a slot with a save loads it; the menu turns off first. An empty slot of a load list does nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/menus/MenuElement.h"
#include "tavo/menus/elements/MenuSlotButtons.h"

namespace Engine {
class Texture;
}

namespace Tavo {

enum class SaveListType : int { Save = 0, Load = 1, Import = 2 };
enum class SaveDisplayType : int { LabelOnly = 0, ScreenshotOnly = 1, LabelAndScreenshot = 2 };

// One listed slot: the save ID it stands for (-1: a new save), its label, whether a save is there.
struct MenuSaveSlot {
    int saveID = -1;
    std::string label;
    bool exists = false;
    std::shared_ptr<Engine::Texture> screenshot;  // nullptr for none
};

class MenuSavesList final : public MenuElement {
public:
    SaveListType saveListType = SaveListType::Save;
    int maxSlots = 5;
    SaveDisplayType displayType = SaveDisplayType::LabelOnly;
    std::string newSaveText = "New save";
    std::string emptySlotText = "(empty)";
    bool showNewSaveOption = true;
    bool allowEmptySlots = false;
    bool fixedOption = false;
    int optionToShow = 1;
    bool autoHandle = true;
    Engine::AssetRef<ActionListAsset> actionListOnSave;
    std::vector<int> uiSlots;

    MenuSavesList();

    // Reads the saves found by the save system again and fills the slots.
    void RefreshSlots();
    // The slots listed (before the offset).
    const std::vector<MenuSaveSlot>& Slots() const { return slots_; }
    // The slot shown at `slot`; nullptr out of range.
    const MenuSaveSlot* SlotAt(int slot) const;

    const std::vector<int>* UiSlotIds() const override { return &uiSlots; }
    int GetNumSlots() const override;
    Engine::SceneObject* GetObjectToSelect(int slot) const override { return buttons_.SlotObject(slot); }
    bool CanBeShifted(Tavo_ShiftInventory direction) const override;
    void Shift(Tavo_ShiftInventory direction, int amount) override;
    bool BindUI(Menu& menu, Engine::SceneObject& canvasRoot) override;
    void UnbindUI() override;
    void OnMenuTurnOn(Menu& menu) override;
    void PreDisplay(Menu& menu) override;
    void ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int languageNumber) const override;
    Engine::Vector2 NativeSize(float screenWidth, float screenHeight) const override;
    void DrawNative(const Menu& menu, float opacity, float depth) const override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void ClampOffset();
    int ShownCount() const;

    std::vector<MenuSaveSlot> slots_;
    MenuSlotButtons buttons_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::SaveListType> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::SaveDisplayType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
