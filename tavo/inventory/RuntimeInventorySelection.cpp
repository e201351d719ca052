// Selection, use, examine, interactions, combining and highlight of the carried items.
#include <algorithm>

#include "tavo/actions/ActionListAsset.h"
#include "tavo/inventory/InventoryManager.h"
#include "tavo/inventory/InventoryMenus.h"
#include "tavo/inventory/InventoryRules.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

namespace {

// The examine icon until the cursor settings name one.
constexpr int kInventoryLookIconID = 0;

// A reference that yields no asset is skipped silently.
void RunInventoryItemList(const Engine::AssetRef<ActionListAsset>& list) {
    if (ActionListAsset* asset = list.Get())
        asset->Interact();
}

// Restricts only the conversation state, where either setting is enough. Without a state handler
// interactions are allowed; in a conversation without settings they are not.
bool InventoryInteractionsAllowedNow() {
    const StateHandler* stateHandler = KickStarter::stateHandler();
    if (!stateHandler || stateHandler->gameState() != GameState::DialogOptions)
        return true;
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && (settings->allowInventoryInteractionsDuringConversations ||
                        settings->allowGameplayDuringConversations);
}

}  // namespace

// --- Selection -------------------------------------------------------------------------------------

void RuntimeInventory::ChangeSelection(const std::shared_ptr<InvItem>& item, SelectItemMode mode) {
    // Give falls back to Use when the settings are missing or forbid giving.
    const SettingsManager* settings = KickStarter::settingsManager();
    const bool canGive = settings && settings->CanGiveItems();
    selectItemMode = mode == SelectItemMode::Give && canGive ? SelectItemMode::Give : SelectItemMode::Use;
    selectedItem_ = item;
    // Outlives SetNull, which is what lets ReselectLastItem find the item later.
    lastSelectedItem_ = item;
    // Any new selection drops the link to a container entry, so the container form of SelectItem
    // must set that link after calling this.
    selectedContainer_ = nullptr;
    selectedContainerEntryID_ = -1;
    RaiseInventoryChange(item.get(), InventoryEventType::Select, 1);
    RecalculateMenusThatAreOn();
}

void RuntimeInventory::SelectItem(const std::shared_ptr<InvItem>& item, SelectItemMode mode) {
    // Compares instances, not IDs: a second stack of the same item becomes the selection instead
    // of toggling it off.
    if (!item || item == selectedItem_) {
        SetNull();
        return;
    }
    ChangeSelection(item, mode);
}

void RuntimeInventory::SelectItem(Container& container, int entryID) {
    // Clearing first means that a missing or empty entry, or one unknown to the catalogue, leaves
    // nothing selected.
    SetNull();
    const ContainerItem* entry = container.GetEntry(entryID);
    const InventoryManager* catalogue = KickStarter::inventoryManager();
    if (!entry || entry->IsEmpty() || !catalogue)
        return;
    // A copy of its own, so the entry's count never changes a carried instance.
    std::shared_ptr<InvItem> item = catalogue->MakeInstance(entry->linkedID);
    if (!item)
        return;
    item->count = entry->count;
    ChangeSelection(item, SelectItemMode::Use);
    // Set after ChangeSelection, which resets both fields.
    selectedContainer_ = &container;
    selectedContainerEntryID_ = entryID;
}

void RuntimeInventory::SelectItemByID(int id, SelectItemMode mode, bool ignoreInventory) {
    if (id == -1) {
        SetNull();
        return;
    }
    // Goes to ChangeSelection directly, so asking for the ID that is already selected keeps it
    // selected instead of toggling it off.
    if (auto carried = GetItem(id)) {
        ChangeSelection(carried, mode);
        return;
    }
    const InventoryManager* catalogue = KickStarter::inventoryManager();
    if (ignoreInventory && catalogue) {
        if (auto copy = catalogue->MakeInstance(id)) {
            ChangeSelection(copy, mode);
            return;
        }
    }
    SetNull();
    // The warning shows the bare number when the catalogue has no such item.
    const std::string name =
        catalogue && catalogue->GetItem(id) ? catalogue->GetLabel(id) : std::to_string(id);
    TavoDebug::LogWarning("Want to select inventory item " + name + " but player is not carrying it.", this);
}

void RuntimeInventory::SetNull() {
    // Raised before the fields are cleared, while the selection still holds the instance. A copy
    // taken from a container or the catalogue is not carried and gets no event.
    if (selectedItem_ && IsItemCarried(selectedItem_.get()))
        RaiseInventoryChange(selectedItem_.get(), InventoryEventType::Deselect, 1);
    highlightItem_.reset();
    selectedItem_.reset();
    lastClickedItem_.reset();
    selectedContainer_ = nullptr;
    selectedContainerEntryID_ = -1;
    // Runs even when nothing was selected. The select mode and the last selected item are left as
    // they are.
    RecalculateMenusThatAreOn();
}

void RuntimeInventory::ReselectLastItem() {
    if (lastSelectedItem_ && IsItemCarried(lastSelectedItem_.get()))
        SelectItem(lastSelectedItem_, selectItemMode);
}

// --- Use, examine, interactions, combine -----------------------------------------------------------

void RuntimeInventory::Use(const std::shared_ptr<InvItem>& item) {
    // A recipeSlot of 0 or more marks an instance lying in a crafting slot.
    if (!item || item->recipeSlot >= 0)
        return;
    // An item with its own use list runs it and ends up deselected; one without is selected
    // instead, if the settings permit.
    if (item->useActionList) {
        SetNull();
        RaiseInventoryUse(item.get(), 0, nullptr);
        RunInventoryItemList(item->useActionList);
        return;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->CanSelectItems(true))
        SelectItem(item, SelectItemMode::Use);
}

// Unlike Use, this leaves the selection alone, and an item without an examine list raises no
// event.
void RuntimeInventory::Look(const std::shared_ptr<InvItem>& item) {
    if (!item || item->recipeSlot >= 0 || !item->lookActionList)
        return;
    RaiseInventoryUse(item.get(), kInventoryLookIconID, nullptr);
    RunInventoryItemList(item->lookActionList);
}

// Tries the item's own interaction for the icon, then selecting or giving by icon, and finally
// reports the icon with an event alone.
void RuntimeInventory::RunInteraction(const std::shared_ptr<InvItem>& clicked, int iconID) {
    // Remembered even if the interaction is then refused. A later call with a null item acts on
    // this one until SetNull clears it.
    if (clicked)
        lastClickedItem_ = clicked;
    // A pointer of its own keeps the item usable when SetNull resets lastClickedItem_.
    const std::shared_ptr<InvItem> item = clicked ? clicked : lastClickedItem_;
    if (!item || item->recipeSlot >= 0 || !InventoryInteractionsAllowedNow())
        return;
    for (const InvInteraction& interaction : item->interactions) {
        // An entry for the right icon but without a list is passed over, so a later entry or the
        // fallbacks below can still answer.
        if (interaction.iconID == iconID && interaction.actionList) {
            RaiseInventoryUse(item.get(), iconID, nullptr);
            RunInventoryItemList(interaction.actionList);
            return;
        }
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->interactionMethod != Tavo_InteractionMethod::ContextSensitive &&
        settings->inventoryInteractions == InventoryInteractions::Multiple &&
        settings->CanSelectItems(false)) {
        // Tested before giving, so if both settings name the same icon, selecting wins. SelectItem
        // toggles here too: an item already selected is deselected.
        if (settings->selectInvWithUnhandled && iconID == settings->selectInvWithIconID) {
            SelectItem(item, SelectItemMode::Use);
            return;
        }
        if (settings->giveInvWithUnhandled && iconID == settings->giveInvWithIconID) {
            SelectItem(item, SelectItemMode::Give);
            return;
        }
    }
    RaiseInventoryUse(item.get(), iconID, nullptr);
}

void RuntimeInventory::Combine(const std::shared_ptr<InvItem>& item1, const std::shared_ptr<InvItem>& item2,
                               bool allowSelfCombining) {
    if (!item1 || !item2 || item2->recipeSlot >= 0)
        return;
    const SettingsManager* settings = KickStarter::settingsManager();
    // The same instance twice counts as dropping the item on itself: it may be examined under drag
    // and drop, then it is deselected. With allowSelfCombining it goes on as an ordinary pair.
    if (item1 == item2 && !allowSelfCombining) {
        if (settings && settings->InventoryDragDrop() && settings->inventoryDropLook)
            Look(item1);
        SetNull();
        return;
    }
    // The selected item is used on the other; with nothing selected the two swap roles.
    const std::shared_ptr<InvItem> used = selectedItem_ == item2 || !selectedItem_ ? item2 : item1;
    // With A selected, Combine(A, B) uses A on B; with B selected or nothing selected, B is used
    // on A. Both are held as copies, so they survive a SetNull that resets the members the
    // arguments may refer to.
    const std::shared_ptr<InvItem> other = used == item1 ? item2 : item1;
    RaiseInventoryUse(used.get(), 0, other.get());

    // The partner IDs and lists are parallel arrays; stopping at the shorter one keeps the index
    // valid in both. A partner ID without a list does not count as a match.
    auto findList = [](const InvItem& owner, int partnerID) -> ActionListAsset* {
        for (std::size_t i = 0; i < owner.combineID.size() && i < owner.combineActionList.size(); ++i) {
            if (owner.combineID[i] == partnerID && owner.combineActionList[i])
                return owner.combineActionList[i].Get();
        }
        return nullptr;
    };
    // The item acted on is asked first: using 4 on 7 looks for partner 4 in item 7, and only then,
    // if both directions count, for partner 7 in item 4.
    ActionListAsset* match = findList(*other, used->id);
    const bool searchBoth =
        settings && (settings->reverseInventoryCombinations ||
                     (settings->interactionMethod == Tavo_InteractionMethod::ChooseHotspotThenInteraction &&
                      settings->inventoryInteractions == InventoryInteractions::Multiple));
    if (!match && searchBoth)
        match = findList(*used, other->id);
    // Deselecting comes before the list starts, so a selection made by the list is not wiped
    // afterwards.
    if (match) {
        if (settings && settings->inventoryDisableDefined)
            SetNull();
        match->Interact();
        return;
    }
    if (settings && settings->inventoryDisableUnhandled)
        SetNull();
    // The used item's own fallback takes precedence over the game-wide one; the other item's
    // fallback is not consulted.
    if (used->unhandledCombineActionList)
        RunInventoryItemList(used->unhandledCombineActionList);
    else
        RunInventoryItemList(unhandledCombine);
}

void RuntimeInventory::Combine(const std::shared_ptr<InvItem>& item1, int item2ID) {
    // If the ID is not carried, GetItem gives nullptr and the call above returns without any
    // event.
    Combine(item1, GetItem(item2ID));
}

// --- Highlight -------------------------------------------------------------------------------------

void RuntimeInventory::HighlightItem(int id, HighlightType type) {
    auto item = GetItem(id);
    if (!item)
        return;
    // An item that is not carried leaves the running highlight untouched, since the lookup comes
    // first.
    highlightItem_ = item;
    switch (type) {
        // Enable and Disable differ only in direction and keep the current pulse value, so a fade
        // can turn round from where it stands.
        case HighlightType::Enable:
            highlightState = HighlightState::Normal;
            pulseDirection = 1;
            break;
        case HighlightType::Disable:
            highlightState = HighlightState::Normal;
            pulseDirection = -1;
            break;
        // Both pulses restart from 0 and rise; the state alone tells a single flash from a
        // continuous pulse.
        case HighlightType::PulseOnce:
        case HighlightType::PulseContinually:
            highlightState = type == HighlightType::PulseOnce ? HighlightState::Flash : HighlightState::Pulse;
            pulse = 0.0f;
            pulseDirection = 1;
            break;
    }
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnInventoryHighlight(item.get(), type);
}

// Jumps to full strength with no state left to animate, and raises no highlight event.
void RuntimeInventory::HighlightItemOnInstant(int id) {
    highlightItem_ = GetItem(id);
    highlightState = HighlightState::None;
    pulse = 1.0f;
}

void RuntimeInventory::HighlightItemOffInstant() {
    highlightItem_.reset();
    highlightState = HighlightState::None;
    pulse = 0.0f;
}

}  // namespace Tavo
