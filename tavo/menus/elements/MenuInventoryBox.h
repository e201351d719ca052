#pragma once
// MenuInventoryBox: lists the items the player carries (the runtime inventory's carried list, empty
// slots left out) in slots, scrolled by "offset".
//
//     {"type": "MenuInventoryBox", "title": "Items", "maxSlots": 4, "uiSlots": [201, 202, 203, 204]}
//
// Fields: "inventoryBoxType" (Default 0 default, HotspotBased 1, CustomScript 2, DisplaySelected 3,
// DisplayLastSelected 4, Container 5, CollectedDocuments 6, Objectives 7; only Default lists items
// yet), "maxSlots" (default 10), "limitToCategory" (false), "categoryIDs" (list), "displayType"
// (TextOnly 0, IconOnly 1, IconAndText 2 default), "inventoryItemCountDisplay" (OnlyIfMultiple 0
// default, Always 1, Never 2), "uiSlots" (the constant IDs of the slot buttons below the canvas).
// Slot i shows item offset + i. A click does nothing in a cutscene; otherwise a tap selects the
// slot's item, and a tap on the selected item lets go of it.

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "tavo/menus/MenuElement.h"
#include "tavo/menus/elements/UiSubscription.h"

namespace Tavo {

// One shown item.
struct MenuInventoryEntry {
    int itemID = -1;
    std::string label;
    int count = 1;
};

enum class InventoryBoxType : int {
    Default = 0,
    HotspotBased = 1,
    CustomScript = 2,
    DisplaySelected = 3,
    DisplayLastSelected = 4,
    Container = 5,
    CollectedDocuments = 6,
    Objectives = 7
};
enum class ConversationDisplayType : int { TextOnly = 0, IconOnly = 1, IconAndText = 2 };
enum class InventoryItemCountDisplay : int { OnlyIfMultiple = 0, Always = 1, Never = 2 };

class MenuInventoryBox final : public MenuElement {
public:
    InventoryBoxType inventoryBoxType = InventoryBoxType::Default;
    int maxSlots = 10;
    bool limitToCategory = false;
    std::vector<int> categoryIDs;
    ConversationDisplayType displayType = ConversationDisplayType::IconAndText;
    InventoryItemCountDisplay inventoryItemCountDisplay = InventoryItemCountDisplay::OnlyIfMultiple;
    std::vector<int> uiSlots;

    MenuInventoryBox();
    ~MenuInventoryBox() override;

    // Reads the items again and fills the slots.
    void RefreshItems();
    // The items read last (all of them, before the offset).
    const std::vector<MenuInventoryEntry>& Items() const { return items_; }
    // The item shown in a slot; nullptr for an empty slot.
    const MenuInventoryEntry* ItemInSlot(int slot) const;

    const std::vector<int>* UiSlotIds() const override { return &uiSlots; }
    int GetNumSlots() const override;
    Engine::SceneObject* GetObjectToSelect(int slot) const override {
        return slot >= 0 && slot < static_cast<int>(slotObjects_.size())
                   ? slotObjects_[static_cast<std::size_t>(slot)].Get()
                   : nullptr;
    }
    bool CanBeShifted(Tavo_ShiftInventory direction) const override;
    void Shift(Tavo_ShiftInventory direction, int amount) override;
    bool BindUI(Menu& menu, Engine::SceneObject& canvasRoot) override;
    void UnbindUI() override;
    void PreDisplay(Menu& menu) override;
    void ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int languageNumber) const override;
    void DrawNative(const Menu& menu, float opacity, float depth) const override;
    Engine::Vector2 NativeSize(float screenWidth, float screenHeight) const override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    // Sets the items directly (tests); they are read again on the next refresh when the runtime
    // inventory exists.
    void SetItems(std::vector<MenuInventoryEntry> items);

private:
    void ClampOffset();
    void FillUiSlots();

    std::vector<MenuInventoryEntry> items_;
    std::vector<std::unique_ptr<UiSubscription<Engine::Button>>> slotClicks_;
    std::vector<Engine::Handle<Engine::SceneObject>> slotObjects_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::InventoryBoxType> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ConversationDisplayType> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::InventoryItemCountDisplay> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
