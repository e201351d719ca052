#pragma once
// RuntimeInventory: the items the player carries, a game-wide service on the persistent engine
// object (KickStarter::runtimeInventory()). It keeps the carried list (`localItems`, empty slots
// are null), the crafting slots, the selection, runs the items' use, examine and combine lists,
// performs crafting and writes the carried list as the inventory save text.
//
// Instances are shared (std::shared_ptr<InvItem>): whoever holds one (the selection, an event
// listener, a menu) keeps a live object after the item leaves the list. Events pass the instance by
// pointer for the duration of the call.
//
// Events, in this order:
// - Add: the list changes (a select-after selects first, raising OnInventorySelect), then
//   OnInventoryAdd(first carried instance, amount) once. An add that changes nothing (an item that
//   cannot be carried multiply and is held already) raises no OnInventoryAdd.
// - Remove by ID: OnInventoryRemove(instance, amount still to remove) before each instance is
//   changed, then once more with the instance still carried, if any.
// - Combine: OnInventoryCombine(used item, other item), then the combination's list runs.
//
// Other players (player switching) keep their carried lists as saved texts here
// (Get/SetOtherPlayerInventoryData), which the save system fills and collects with each player's
// record; the per-player forms read and write those texts.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "tavo/inventory/Container.h"
#include "tavo/inventory/InvItem.h"
#include "tavo/inventory/ItemSlots.h"
#include "tavo/inventory/Recipe.h"
#include "tavo/kernel/EventTypes.h"
#include "tavo/kernel/services/InventoryServices.h"

namespace Tavo {

class InventoryManager;
struct MainData;

enum class SelectItemMode : int { Use = 0, Give = 1 };
enum class HighlightState : int { None = 0, Normal = 1, Flash = 2, Pulse = 3, On = 4 };

class RuntimeInventory : public Engine::Component, public IRuntimeInventory {
public:
    ItemSlots localItems;
    ItemSlots craftingItems;  // never empty entries
    Engine::AssetRef<ActionListAsset> unhandledCombine;
    Engine::AssetRef<ActionListAsset> unhandledHotspot;
    Engine::AssetRef<ActionListAsset> unhandledGive;
    bool showHoverLabel = true;
    SelectItemMode selectItemMode = SelectItemMode::Use;
    HighlightState highlightState = HighlightState::None;
    float pulse = 0.0f;
    int pulseDirection = 0;

    // --- Start ---------------------------------------------------------------------------------------
    // Deselects, clears both lists and the hover item, gives the start items and copies the
    // catalogue's unhandled lists. Without a catalogue: the error "No Inventory Manager found -
    // please use the Quillon window to create one." and an empty inventory.
    void OnInitPersistentEngine() override;
    void ClearSelectedItemAndRecipes() override;
    bool HasHoverItem() const override { return hoverItem_ != nullptr; }
    void OnEnable() override;
    void OnDisable() override;

    // --- Adding and removing ---------------------------------------------------------------------------
    // Nothing when amount < 1. playerID >= 0 naming another player (switching allowed) changes that
    // player's saved list; otherwise the carried list, with the events above.
    void Add(int id, int amount = 1, bool selectAfter = false, int playerID = -1, bool addToFront = false);
    void Add(const std::string& name, int amount = 1, bool selectAfter = false, int playerID = -1,
             bool addToFront = false);
    void AddToOtherPlayer(int invID, int amount, int playerID, bool addToFront);
    // The whole carried count of the item.
    void Remove(int id);
    void Remove(int id, int amount);
    void Remove(const std::string& name, int amount);
    // One carried instance: deselected first; emptied when amount < 1, it cannot be carried multiply
    // or its count is not above amount (OnInventoryRemove(item, 1)); else its count falls by amount.
    void Remove(const std::shared_ptr<InvItem>& item, int amount);
    void RemoveFromOtherPlayer(int id, int amount, bool setAmount, int playerID);
    void RemoveAll();
    void RemoveAllInCategory(int categoryID);
    // Nothing while addID is carried; just Add(addID) when removeID is not; otherwise the new item
    // (addAmount, or 1) takes the old one's slot, raising OnInventoryRemove then OnInventoryAdd.
    void Replace(int addID, int removeID, int addAmount);

    // --- Counting and finding -----------------------------------------------------------------------
    int GetCount(int invID) const;
    int GetCount(int invID, int playerID) const;
    // Occupied slots, or with includeMultipleInSameSlot the counts of counted items.
    int GetNumberOfItemsCarried(bool includeMultipleInSameSlot = false) const;
    int GetNumberOfItemsCarried(int playerID, bool includeMultipleInSameSlot) const;
    int GetNumberOfItemsCarriedInCategory(int categoryID, bool includeMultipleInSameSlot = false) const;
    int GetNumberOfItemsCarriedInCategory(int categoryID, int playerID, bool includeMultipleInSameSlot) const;
    bool IsCarryingItem(int id) const { return GetItem(id) != nullptr; }
    bool IsItemCarried(const InvItem* item) const;
    std::shared_ptr<InvItem> GetItem(int id) const;
    std::shared_ptr<InvItem> GetItem(const std::string& name) const;
    std::vector<std::shared_ptr<InvItem>> GetItems(int id) const;
    std::vector<std::shared_ptr<InvItem>> GetItemsInCategory(int categoryID) const;
    std::shared_ptr<InvItem> GetCraftingItem(int id) const;

    // --- Selection ----------------------------------------------------------------------------------
    // nullptr deselects; the selected item again deselects; otherwise it becomes the selection
    // (Give only when giving is allowed), OnInventorySelect is raised and the menus recalculated.
    void SelectItem(const std::shared_ptr<InvItem>& item, SelectItemMode mode = SelectItemMode::Use);
    // Selects a copy of a container entry's item with the entry's count, remembering the entry.
    void SelectItem(Container& container, int entryID);
    // -1 deselects; a carried item is selected; with ignoreInventory a fresh catalogue copy is; else
    // the selection is cleared with the warning "Want to select inventory item <name> but player is
    // not carrying it.".
    void SelectItemByID(int id, SelectItemMode mode = SelectItemMode::Use, bool ignoreInventory = false);
    // Deselects: OnInventoryDeselect when the selected item is carried, then the selection, the
    // highlight, the last clicked item and the container selection are cleared.
    void SetNull();
    void ReselectLastItem();
    void SetSelectItemMode(SelectItemMode mode) { selectItemMode = mode; }
    bool IsGivingItem() const { return selectedItem_ && selectItemMode == SelectItemMode::Give; }
    const std::shared_ptr<InvItem>& SelectedItem() const { return selectedItem_; }
    const std::shared_ptr<InvItem>& LastSelectedItem() const { return lastSelectedItem_; }
    Container* SelectedContainer() const { return selectedContainer_.Get(); }
    int SelectedContainerEntryID() const { return selectedContainerEntryID_; }
    void SetHoverItem(std::shared_ptr<InvItem> item) { hoverItem_ = std::move(item); }
    const std::shared_ptr<InvItem>& HoverItem() const { return hoverItem_; }

    // --- The open container (the input manager's active container) ----------------------------------
    void SetActiveContainer(Container* container) { activeContainer_ = container; }
    Container* GetActiveContainer() const { return activeContainer_.Get(); }
    // Overridable rule of container transfers: a non-empty entry.
    virtual bool CanTransferContainerItemsToInventory(const ContainerItem& entry) const {
        return !entry.IsEmpty();
    }

    // --- Use, examine, combine (nothing for an instance in a crafting slot) --------------------------
    void Use(const std::shared_ptr<InvItem>& item);
    void Look(const std::shared_ptr<InvItem>& item);
    void RunInteraction(const std::shared_ptr<InvItem>& item, int iconID);
    void Combine(const std::shared_ptr<InvItem>& item1, const std::shared_ptr<InvItem>& item2,
                 bool allowSelfCombining = false);
    void Combine(const std::shared_ptr<InvItem>& item1, int item2ID);

    // --- Highlight ----------------------------------------------------------------------------------
    void HighlightItem(int id, HighlightType type);
    void HighlightItemOnInstant(int id);
    void HighlightItemOffInstant();
    const std::shared_ptr<InvItem>& HighlightedItem() const { return highlightItem_; }

    // --- Crafting -----------------------------------------------------------------------------------
    void TransferLocalToCrafting(const std::shared_ptr<InvItem>& item, int slot);
    void TransferCraftingToLocal(int recipeSlot, bool selectAfter, bool forceAll = false);
    // The first catalogue recipe the crafting slots match; nullptr when none.
    const Recipe* CalculateRecipe() const;
    void PerformCrafting(const Recipe& recipe, bool selectAfter);
    void RemoveRecipes();

    // --- Properties ----------------------------------------------------------------------------------
    int GetTotalIntProperty(int propertyID) const;
    float GetTotalFloatProperty(int propertyID) const;
    // A property of the catalogue definition's type holding the sums; nullopt without a definition.
    std::optional<InvVar> GetPropertyTotals(int propertyID) const;

    // --- Order, saving ------------------------------------------------------------------------------
    void MoveItemToIndex(const std::shared_ptr<InvItem>& item, int index);
    // Replaces the carried list (compacted) and recalculates the menus.
    void AssignPlayerInventory(ItemSlots items);
    // The carried list as the inventory save text.
    std::string GetInventoryData() const;
    // Reads the text into the carried list (AssignPlayerInventory).
    void AssignInventoryData(const std::string& inventoryData);
    // selectedInventoryID (the selected item's ID, or -1) and isGivingItem.
    void SaveMainData(MainData& mainData) const;
    // Selects selectedInventoryID again (giving when isGivingItem), or deselects.
    void LoadMainData(const MainData& mainData);
    std::string GetOtherPlayerInventoryData(int playerID) const;
    void SetOtherPlayerInventoryData(int playerID, std::string data);

private:
    void OnInitialiseScene();
    // Selection with an event, without the toggle.
    void ChangeSelection(const std::shared_ptr<InvItem>& item, SelectItemMode mode);
    void RemoveFromLocal(int id, int amount, bool setAmount);
    ItemSlots OtherPlayerSlots(int playerID) const;
    void GiveStartItems(InventoryManager& catalogue);

    std::shared_ptr<InvItem> selectedItem_;
    std::shared_ptr<InvItem> lastSelectedItem_;
    std::shared_ptr<InvItem> hoverItem_;
    std::shared_ptr<InvItem> highlightItem_;
    std::shared_ptr<InvItem> lastClickedItem_;
    Engine::Handle<Container> selectedContainer_;
    int selectedContainerEntryID_ = -1;
    Engine::Handle<Container> activeContainer_;
    std::map<int, std::string> otherPlayerInventoryData_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::SelectItemMode> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
