/*
 * Keeps the current player's items as live instances in localItems and the other players' items as
 * saved text keyed by player ID. Calls that take a player ID first ask IsOtherPlayer: the live
 * list is changed in place, while another player's text is decoded, changed with the same slot
 * functions and encoded again. Changes to the live list during play end by recalculating the open
 * menus, and most also raise events; changes to stored text do neither. Empty slots are null
 * entries, so loops over localItems test each one.
 */
#include "tavo/inventory/RuntimeInventory.h"

#include <algorithm>

#include "tavo/inventory/InventoryData.h"
#include "tavo/inventory/InventoryManager.h"
#include "tavo/inventory/InventoryMenus.h"
#include "tavo/inventory/InventoryRules.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/MainData.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/objectives/PlayerSwitchingRules.h"

namespace Tavo {

namespace {

// A stack of 5 counts as 5 with the flag and as 1 without it. Separate-slot units count 1 each
// either way, since every unit already has its own slot.
int InventorySlotCount(const InvItem& item, bool includeMultipleInSameSlot) {
    return includeMultipleInSameSlot && item.canCarryMultiple && !item.useSeparateSlots ? item.count : 1;
}

// A null categoryID means no category filter; empty slots are never counted.
int CountInventorySlots(const ItemSlots& slots, bool includeMultipleInSameSlot, const int* categoryID) {
    int total = 0;
    for (const auto& item : slots) {
        if (item && (!categoryID || item->binID == *categoryID))
            total += InventorySlotCount(*item, includeMultipleInSameSlot);
    }
    return total;
}

}  // namespace

// --- Start -----------------------------------------------------------------------------------------

void RuntimeInventory::OnInitPersistentEngine() {
    SetNull();
    showHoverLabel = true;
    hoverItem_.reset();
    localItems.clear();
    craftingItems.clear();
    InventoryManager* catalogue = KickStarter::inventoryManager();
    if (!catalogue) {
        TavoDebug::LogError("No Inventory Manager found - please use the Quillon window to create one.",
                            this);
        return;
    }
    // Reached only with a catalogue. Without one the lists stay empty and the three unhandled
    // action lists keep their previous values.
    GiveStartItems(*catalogue);
    unhandledCombine = catalogue->unhandledCombine;
    unhandledHotspot = catalogue->unhandledHotspot;
    unhandledGive = catalogue->unhandledGive;
}

// Takes the catalogue by non-const reference because it adjusts the entries themselves before they
// are copied into slots.
void RuntimeInventory::GiveStartItems(InventoryManager& catalogue) {
    const SettingsManager* settings = KickStarter::settingsManager();
    // Separate lists need both player switching and an inventory that is not shared; otherwise
    // carryOnStartIDs is ignored.
    const bool perPlayerLists = PlayerSwitchingAllowed() && settings && !settings->shareInventory;
    for (InvItem& item : catalogue.items) {
        if (!item.carryOnStart)
            continue;
        if (!item.canCarryMultiple)
            item.count = 1;
        else if (item.count < 1)
            continue;
        // Has to precede the adding below, because carried instances are made from this catalogue
        // entry.
        item.Upgrade();
        std::vector<int> receivers{-1};
        // Replaces the default receiver, so an item with an empty ID list is given to nobody.
        if (perPlayerLists && item.carryOnStartNotDefault)
            receivers = item.carryOnStartIDs;
        for (int receiver : receivers) {
            if (IsOtherPlayer(receiver))
                AddToOtherPlayer(item.id, item.count, receiver, false);
            else
                AddToSlots(localItems, catalogue, item.id, item.count, false, ItemsCanBeReordered());
        }
    }
}

void RuntimeInventory::ClearSelectedItemAndRecipes() {
    SetNull();
    RemoveRecipes();
}

void RuntimeInventory::OnEnable() {
    EventManager::OnInitialiseScene.Subscribe(this, &RuntimeInventory::OnInitialiseScene);
}

// Mirrors OnEnable, so the event stops calling this component once it is disabled.
void RuntimeInventory::OnDisable() {
    EventManager::OnInitialiseScene.Unsubscribe(this, &RuntimeInventory::OnInitialiseScene);
}

// Clears the selection fields directly instead of calling SetNull. Carried items are left alone,
// and -1 is the entry ID that goes with having no container.
void RuntimeInventory::OnInitialiseScene() {
    selectedItem_.reset();
    lastSelectedItem_.reset();
    selectedContainer_ = nullptr;
    selectedContainerEntryID_ = -1;
}

// --- Adding and removing ---------------------------------------------------------------------------

void RuntimeInventory::Add(int id, int amount, bool selectAfter, int playerID, bool addToFront) {
    if (amount < 1)
        return;
    // The other player's list exists only as text, so this path ends here: selectAfter has no
    // effect and no event is raised.
    if (IsOtherPlayer(playerID)) {
        AddToOtherPlayer(id, amount, playerID, addToFront);
        return;
    }
    const InventoryManager* catalogue = KickStarter::inventoryManager();
    if (!catalogue) {
        TavoDebug::LogWarning("Cannot add inventory with ID=" + std::to_string(id) +
                                  ", because it cannot be found in the Inventory Manager.",
                              this);
        return;
    }
    const AddToSlotsResult result =
        AddToSlots(localItems, *catalogue, id, amount, addToFront, ItemsCanBeReordered());
    // Tests the instance, not `changed`, so asking for a single-carry item that is already held
    // still selects it.
    if (result.instance && selectAfter)
        ChangeSelection(result.instance, SelectItemMode::Use);
    RecalculateMenusThatAreOn();
    // Handlers get the first carried instance with this ID, which for separate-slot items can be
    // an older unit than the one just added.
    if (result.changed)
        RaiseInventoryChange(FirstWithID(localItems, id).get(), InventoryEventType::Add, amount);
}

void RuntimeInventory::Add(const std::string& name, int amount, bool selectAfter, int playerID,
                           bool addToFront) {
    const InventoryManager* catalogue = KickStarter::inventoryManager();
    const InvItem* item = catalogue ? catalogue->GetItem(name) : nullptr;
    if (!item) {
        TavoDebug::LogWarning(
            "Cannot add inventory item '" + name + "', because it cannot be found in the Inventory Manager.",
            this);
        return;
    }
    // The name only serves to find the ID; the amount check, player choice and selection all
    // happen in the overload called here.
    Add(item->id, amount, selectAfter, playerID, addToFront);
}

// Decodes the stored text, adds to the resulting list and stores the new text. A player with no
// entry yet gets one through this.
void RuntimeInventory::AddToOtherPlayer(int invID, int amount, int playerID, bool addToFront) {
    const InventoryManager* catalogue = KickStarter::inventoryManager();
    if (amount < 1 || !catalogue)
        return;
    ItemSlots theirs = ReadInventoryData(GetOtherPlayerInventoryData(playerID), *catalogue);
    AddToSlots(theirs, *catalogue, invID, amount, addToFront, ItemsCanBeReordered());
    SetOtherPlayerInventoryData(playerID, CreateInventoryData(theirs, ItemsCanBeReordered()));
}

// Passes the full count because separate-slot items are removed one unit per pass: three units
// need an amount of 3 to go completely. A counted stack goes whole in one pass, as setAmount is
// false.
void RuntimeInventory::Remove(int id) {
    if (IsCarryingItem(id))
        RemoveFromLocal(id, GetCount(id), false);
}

// With setAmount true the amount is subtracted, so removing 2 from a stack of 5 leaves 3.
void RuntimeInventory::Remove(int id, int amount) {
    if (IsCarryingItem(id))
        RemoveFromLocal(id, amount, true);
}

void RuntimeInventory::Remove(const std::string& name, int amount) {
    if (auto item = GetItem(name))
        Remove(item->id, amount);
}

void RuntimeInventory::RemoveFromLocal(int id, int amount, bool setAmount) {
    if (amount < 1)
        return;
    // The callback runs before each instance changes. Removing 2 from a stack of 5 raises one
    // event while the count is still 5, and the call after the menus raises another with the count
    // at 3.
    RemoveFromSlots(localItems, id, amount, setAmount, ItemsCanBeReordered(),
                    [](InvItem& instance, int left) {
                        RaiseInventoryChange(&instance, InventoryEventType::Remove, left);
                    });
    RecalculateMenusThatAreOn();
    // GetItem gives null once the last instance is gone, and RaiseInventoryChange is then expected
    // to do nothing.
    RaiseInventoryChange(GetItem(id).get(), InventoryEventType::Remove, amount);
}

// Works on this exact instance, not on its ID, so one unit of a separate-slot item can be removed
// while its siblings stay.
void RuntimeInventory::Remove(const std::shared_ptr<InvItem>& item, int amount) {
    auto slot = std::find(localItems.begin(), localItems.end(), item);
    // The null test is needed even after the search, because a null item would match an empty slot
    // in a reorderable list.
    if (!item || slot == localItems.end())
        return;
    if (selectedItem_ == item) {
        SetNull();
        // Looked up again so that the iterator does not depend on SetNull leaving localItems
        // untouched.
        slot = std::find(localItems.begin(), localItems.end(), item);
    }
    // An amount below 1 stands for the whole slot, which is what RemoveAll and RemoveAllInCategory
    // rely on when they pass 0.
    if (amount < 1 || !item->canCarryMultiple || item->count <= amount) {
        slot->reset();
        CompactSlots(localItems, ItemsCanBeReordered());
        RaiseInventoryChange(item.get(), InventoryEventType::Remove, 1);
    } else {
        item->count -= amount;
    }
    RecalculateMenusThatAreOn();
}

void RuntimeInventory::RemoveFromOtherPlayer(int id, int amount, bool setAmount, int playerID) {
    const InventoryManager* catalogue = KickStarter::inventoryManager();
    if (!catalogue)
        return;
    ItemSlots theirs = ReadInventoryData(GetOtherPlayerInventoryData(playerID), *catalogue);
    // The caller's amount is replaced by everything this player holds, so separate-slot units all
    // go too.
    if (!setAmount)
        amount = CountOf(theirs, id);
    // The empty callback means that no events are raised for a list that is not live.
    RemoveFromSlots(theirs, id, amount, setAmount, ItemsCanBeReordered(), {});
    SetOtherPlayerInventoryData(playerID, CreateInventoryData(theirs, ItemsCanBeReordered()));
}

void RuntimeInventory::RemoveAll() {
    // A copy is walked because Remove compacts localItems, which would invalidate the loop's
    // iterators. It also keeps each instance alive during its own removal.
    const ItemSlots carried = localItems;
    for (const auto& item : carried) {
        if (item)
            Remove(item, 0);
    }
}

void RuntimeInventory::RemoveAllInCategory(int categoryID) {
    // GetItemsInCategory returns a new vector, so the loop is unaffected by slots disappearing
    // from localItems.
    for (const auto& item : GetItemsInCategory(categoryID))
        Remove(item, 0);
}

// Swaps an item in place so the new one keeps the old one's position. It does nothing when the new
// item is already carried, and becomes a plain Add when there is nothing to replace.
void RuntimeInventory::Replace(int addID, int removeID, int addAmount) {
    if (IsCarryingItem(addID))
        return;
    if (!IsCarryingItem(removeID)) {
        Add(addID, addAmount);
        return;
    }
    const InventoryManager* catalogue = KickStarter::inventoryManager();
    std::shared_ptr<InvItem> replacement = catalogue ? catalogue->MakeInstance(addID) : nullptr;
    if (!replacement) {
        TavoDebug::LogWarning("Cannot add inventory with ID=" + std::to_string(addID) +
                                  ", because it cannot be found in the Inventory Manager.",
                              this);
        return;
    }
    // The IsCarryingItem check above is what allows the found slot to be read without a test for
    // the end. Only the first instance with removeID is replaced.
    auto slot = std::find(localItems.begin(), localItems.end(), GetItem(removeID));
    const std::shared_ptr<InvItem> old = *slot;
    // Raised while the old item is still in its slot; the Add event follows once the new one is in
    // place and the menus have been recalculated.
    RaiseInventoryChange(old.get(), InventoryEventType::Remove, old->count);
    // An addAmount of 0 or less still gives a count of 1.
    replacement->count = replacement->canCarryMultiple ? std::max(addAmount, 1) : 1;
    *slot = replacement;
    RecalculateMenusThatAreOn();
    RaiseInventoryChange(replacement.get(), InventoryEventType::Add, replacement->count);
}

// --- Counting and finding --------------------------------------------------------------------------

ItemSlots RuntimeInventory::OtherPlayerSlots(int playerID) const {
    // Builds a new list from the text at each call, so changing the returned items does not alter
    // what the player holds unless the list is encoded and stored again.
    const InventoryManager* catalogue = KickStarter::inventoryManager();
    return catalogue ? ReadInventoryData(GetOtherPlayerInventoryData(playerID), *catalogue) : ItemSlots{};
}

int RuntimeInventory::GetCount(int invID) const {
    return CountOf(localItems, invID);
}

int RuntimeInventory::GetCount(int invID, int playerID) const {
    // An ID that is not another player's falls back to the live list, as do the other counting
    // calls that take a player.
    return IsOtherPlayer(playerID) ? CountOf(OtherPlayerSlots(playerID), invID) : GetCount(invID);
}

int RuntimeInventory::GetNumberOfItemsCarried(bool includeMultipleInSameSlot) const {
    return CountInventorySlots(localItems, includeMultipleInSameSlot, nullptr);
}

int RuntimeInventory::GetNumberOfItemsCarried(int playerID, bool includeMultipleInSameSlot) const {
    if (!IsOtherPlayer(playerID))
        return GetNumberOfItemsCarried(includeMultipleInSameSlot);
    return CountInventorySlots(OtherPlayerSlots(playerID), includeMultipleInSameSlot, nullptr);
}

int RuntimeInventory::GetNumberOfItemsCarriedInCategory(int categoryID,
                                                        bool includeMultipleInSameSlot) const {
    return CountInventorySlots(localItems, includeMultipleInSameSlot, &categoryID);
}

int RuntimeInventory::GetNumberOfItemsCarriedInCategory(int categoryID, int playerID,
                                                        bool includeMultipleInSameSlot) const {
    if (!IsOtherPlayer(playerID))
        return GetNumberOfItemsCarriedInCategory(categoryID, includeMultipleInSameSlot);
    return CountInventorySlots(OtherPlayerSlots(playerID), includeMultipleInSameSlot, &categoryID);
}

// Compares addresses, so the catalogue's own entry or another copy with the same ID does not count
// as carried.
bool RuntimeInventory::IsItemCarried(const InvItem* item) const {
    return item && std::any_of(localItems.begin(), localItems.end(),
                               [item](const auto& slot) { return slot.get() == item; });
}

std::shared_ptr<InvItem> RuntimeInventory::GetItem(int id) const {
    return FirstWithID(localItems, id);
}

// The label must match exactly, including case; the first match in slot order wins.
std::shared_ptr<InvItem> RuntimeInventory::GetItem(const std::string& name) const {
    auto found = std::find_if(localItems.begin(), localItems.end(),
                              [&name](const auto& item) { return item && item->label == name; });
    return found != localItems.end() ? *found : nullptr;
}

std::vector<std::shared_ptr<InvItem>> RuntimeInventory::GetItems(int id) const {
    std::vector<std::shared_ptr<InvItem>> found;
    for (const auto& item : localItems) {
        if (item && item->id == id)
            found.push_back(item);
    }
    return found;
}

// The result shares the carried instances, so changes made through it reach the inventory.
std::vector<std::shared_ptr<InvItem>> RuntimeInventory::GetItemsInCategory(int categoryID) const {
    std::vector<std::shared_ptr<InvItem>> found;
    for (const auto& item : localItems) {
        if (item && item->binID == categoryID)
            found.push_back(item);
    }
    return found;
}

std::shared_ptr<InvItem> RuntimeInventory::GetCraftingItem(int id) const {
    return FirstWithID(craftingItems, id);
}

// --- Properties ------------------------------------------------------------------------------------

int RuntimeInventory::GetTotalIntProperty(int propertyID) const {
    // Adds the value once per slot without applying the item's count here. The 64-bit sum is
    // clamped, so 2147483647 plus 1 stays at 2147483647.
    long long total = 0;
    for (const auto& item : localItems) {
        if (const InvVar* property = item ? item->GetProperty(propertyID) : nullptr)
            total += property->val;
    }
    return static_cast<int>(
        std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float RuntimeInventory::GetTotalFloatProperty(int propertyID) const {
    float total = 0.0f;
    for (const auto& item : localItems) {
        if (const InvVar* property = item ? item->GetProperty(propertyID) : nullptr)
            total += property->floatVal;
    }
    return total;
}

std::optional<InvVar> RuntimeInventory::GetPropertyTotals(int propertyID) const {
    const InventoryManager* catalogue = KickStarter::inventoryManager();
    const InvVar* definition = catalogue ? catalogue->GetProperty(propertyID) : nullptr;
    // An undefined property gives nullopt, which tells it apart from a defined one that no carried
    // item has; the two totals above return 0 for both.
    if (!definition)
        return std::nullopt;
    InvVar totals = InvVar::CopyOf(*definition);
    // The copy arrives with the definition's own numbers, which must be cleared or they would be
    // counted as if an item contributed them.
    totals.val = 0;
    totals.floatVal = 0.0f;
    for (const auto& item : localItems) {
        if (const InvVar* property = item ? item->GetProperty(propertyID) : nullptr)
            totals.TransferValues(*property, true);
    }
    return totals;
}

// --- Order, saving ---------------------------------------------------------------------------------

void RuntimeInventory::MoveItemToIndex(const std::shared_ptr<InvItem>& item, int index) {
    auto slot = std::find(localItems.begin(), localItems.end(), item);
    // A null item could match an empty slot, so it is refused even when the search succeeds.
    if (!item || slot == localItems.end() || index < 0)
        return;
    // Positions are kept as indices because the resize below can invalidate the iterator.
    const auto from = static_cast<std::size_t>(slot - localItems.begin());
    const auto to = static_cast<std::size_t>(index);
    if (ItemsCanBeReordered()) {
        // Growing adds empty slots up to the target: moving A in [A, B] to index 3 gives [null, B,
        // null, A]. An occupied target trades places with the item.
        if (to >= localItems.size())
            localItems.resize(to + 1);
        std::swap(localItems[from], localItems[to]);
    } else {
        // Without gaps the item is taken out and reinserted, so the index refers to the list
        // without it. In [A, B, C], moving A to 1 gives [B, A, C], and moving it to 9 puts it
        // last.
        localItems.erase(localItems.begin() + static_cast<std::ptrdiff_t>(from));
        localItems.insert(localItems.begin() + static_cast<std::ptrdiff_t>(std::min(to, localItems.size())),
                          item);
    }
    CompactSlots(localItems, ItemsCanBeReordered());
    RecalculateMenusThatAreOn();
}

// Replaces the list as a whole, compacting it to suit the current reorder setting, and raises no
// change events for the items that come or go.
void RuntimeInventory::AssignPlayerInventory(ItemSlots items) {
    localItems = std::move(items);
    CompactSlots(localItems, ItemsCanBeReordered());
    RecalculateMenusThatAreOn();
}

std::string RuntimeInventory::GetInventoryData() const {
    return CreateInventoryData(localItems, ItemsCanBeReordered());
}

void RuntimeInventory::AssignInventoryData(const std::string& inventoryData) {
    const InventoryManager* catalogue = KickStarter::inventoryManager();
    // Without a catalogue the text cannot be turned into items, so the player ends up with an
    // empty list.
    AssignPlayerInventory(catalogue ? ReadInventoryData(inventoryData, *catalogue) : ItemSlots{});
}

void RuntimeInventory::SaveMainData(MainData& mainData) const {
    // Only the ID is stored, with -1 for no selection, so the particular instance among several
    // with that ID is not recorded.
    mainData.selectedInventoryID = selectedItem_ ? selectedItem_->id : -1;
    mainData.isGivingItem = IsGivingItem();
}

void RuntimeInventory::LoadMainData(const MainData& mainData) {
    // The stored flag chooses the mode, and an ID of -1 is passed on as it is.
    SelectItemByID(mainData.selectedInventoryID,
                   mainData.isGivingItem ? SelectItemMode::Give : SelectItemMode::Use);
}

std::string RuntimeInventory::GetOtherPlayerInventoryData(int playerID) const {
    auto found = otherPlayerInventoryData_.find(playerID);
    // A player with no stored list gives an empty string, and the look-up adds no entry.
    return found != otherPlayerInventoryData_.end() ? found->second : std::string();
}

void RuntimeInventory::SetOtherPlayerInventoryData(int playerID, std::string data) {
    otherPlayerInventoryData_[playerID] = std::move(data);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::SelectItemMode>::Names() {
    // The numbers must stay equal to the SelectItemMode values they name.
    static constexpr EnumName names[] = {{0, "Use"}, {1, "Give"}};
    return names;
}
}  // namespace Engine
