/*
 * Adds, removes, counts and opens the contents of a Container on behalf of three Actions. Each one
 * resolves its ContainerTarget to a handle in AssignValues, and the later steps work from that
 * handle, so AssignValues has to come first. Removal may also move items into the player's
 * inventory, and it raises the container-use event for each entry it takes out one by one. A
 * missing container leads to a warning, never to a stopped list.
 */
#include "tavo/actions/library/inventory/ActionContainer.h"

#include <algorithm>

#include "tavo/actions/library/inventory/InventoryActionTargets.h"
#include "tavo/inventory/Container.h"
#include "tavo/inventory/InventoryManager.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {

namespace {

constexpr const char* kNoContainerFoundText = "Cannot find the Container to use.";

// The player may take the item: not carried yet, or carried multiply.
bool PlayerCanTakeFromContainer(const RuntimeInventory& inventory, int itemID) {
    const InventoryManager* catalogue = ActionCatalogue();
    // When the item is already carried, a missing catalogue counts as a refusal.
    return !inventory.IsCarryingItem(itemID) || (catalogue && catalogue->CanCarryMultiple(itemID));
}

// The entry is taken by value because callers raise the event after removing it from the
// container. Listeners get the address of this local copy, which is valid only during the call.
void RaiseContainerUse(Container& container, ContainerItem entry) {
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnUseContainer(false, &container, &entry);
}

}  // namespace

// With useActive set, the parameter, constant ID and direct reference are all ignored. The open
// container is the one at the moment AssignValues runs, not at Run.
Container* ContainerTarget::Resolve(ParameterList* parameters) const {
    if (useActive) {
        const RuntimeInventory* inventory = ActionInventory();
        return inventory ? inventory->GetActiveContainer() : nullptr;
    }
    return Action::AssignFile<Container>(parameters, parameterID, constantID, container.Get());
}

// Called from the owning Action's VisitFields, so these fields are visited among the owner's own
// and their names must not clash with them.
void ContainerTarget::VisitFields(Engine::FieldVisitor& v) {
    v.Field("useActive", useActive);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
    v.Field("container", container);
}

// --- ActionContainerSet --------------------------------------------------------------------------

ActionContainerSet::ActionContainerSet() {
    category = ActionCategory::Container;
    title = "Add or remove";
    description = "Adds or removes Inventory items from a Container.";
}

void ActionContainerSet::AssignValues(ParameterList* parameters) {
    runtimeContainer_ = target.Resolve(parameters);
    runtimeInvID_ = AssignInvItemID(parameters, invParameterID, invID);
    // The amount field and its parameter count only with setAmount on: an amount of 5 with
    // setAmount off still gives 1.
    runtimeAmount_ = setAmount ? AssignInteger(parameters, amountParameterID, amount) : 1;
}

float ActionContainerSet::Run() {
    Container* container = runtimeContainer_.Get();
    if (!container) {
        LogWarning(kNoContainerFoundText);
        return 0.0f;
    }
    // Only Add and Remove use the item ID and amount; RemoveAll ignores both.
    switch (containerAction) {
        case ContainerAction::Add:
            container->Add(runtimeInvID_, runtimeAmount_);
            break;
        case ContainerAction::Remove:
            RemoveItem(*container);
            break;
        case ContainerAction::RemoveAll:
            RemoveEverything(*container);
            break;
    }
    return 0.0f;
}

// Takes up to runtimeAmount_ from the first entry of the item that passes the checks, or from each
// such entry with removeAllInstances.
void ActionContainerSet::RemoveItem(Container& container) const {
    RuntimeInventory* inventory = ActionInventory();
    // The loop goes by entry ID and looks each entry up again, because the removals below change
    // the container while it runs.
    for (int entryID : container.GetItemsWithInvID(runtimeInvID_)) {
        const ContainerItem* entry = container.GetEntry(entryID);
        // The carry test applies whether or not transferToPlayer is set; without an inventory it
        // is left out.
        if (!entry || (inventory && !PlayerCanTakeFromContainer(*inventory, entry->linkedID)))
            continue;
        // Copied before RemoveEntry, which may invalidate the pointer. The event therefore reports
        // the count from before the removal.
        const ContainerItem copy = *entry;
        if (transferToPlayer && inventory && inventory->CanTransferContainerItemsToInventory(copy))
            inventory->Add(copy.linkedID, std::min(runtimeAmount_, copy.count));
        container.RemoveEntry(entryID, runtimeAmount_);
        RaiseContainerUse(container, copy);
        // Reached only after a removal, so a skipped entry does not use up the single removal and
        // the search goes on to the next one.
        if (!removeAllInstances)
            break;
    }
}

// Empties the container in one call when nothing is to be transferred, and this path raises no use
// event itself. With a transfer it goes entry by entry.
void ActionContainerSet::RemoveEverything(Container& container) const {
    RuntimeInventory* inventory = ActionInventory();
    if (!transferToPlayer || !inventory) {
        container.RemoveAll();
        return;
    }
    // A copy of the list, since RemoveEntry alters container.items and would upset a loop running
    // over it directly.
    std::vector<ContainerItem> entries = container.items;
    for (const ContainerItem& entry : entries) {
        // Entries the player cannot take stay in the container, so it may not be empty afterwards.
        if (entry.IsEmpty() || !PlayerCanTakeFromContainer(*inventory, entry.linkedID) ||
            !inventory->CanTransferContainerItemsToInventory(entry))
            continue;
        inventory->Add(entry.linkedID, entry.count);
        container.RemoveEntry(entry.id, -1);
        RaiseContainerUse(container, entry);
    }
}

void ActionContainerSet::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("containerAction", containerAction);
    v.Field("invParameterID", invParameterID);
    v.Field("invID", invID);
    v.Field("invNumber", invNumber);
    target.VisitFields(v);
    v.Field("setAmount", setAmount);
    v.Field("amountParameterID", amountParameterID);
    v.Field("amount", amount);
    v.Field("transferToPlayer", transferToPlayer);
    v.Field("removeAllInstances", removeAllInstances);
}

// --- ActionContainerCheck ------------------------------------------------------------------------

ActionContainerCheck::ActionContainerCheck() {
    category = ActionCategory::Container;
    title = "Check";
    description = "Queries the contents of a Container for a stored Item, and reacts accordingly.";
}

void ActionContainerCheck::AssignValues(ParameterList* parameters) {
    runtimeContainer_ = target.Resolve(parameters);
    runtimeInvID_ = AssignInvItemID(parameters, invParameterID, invID);
}

// The warning is given here and not in CheckCondition, which stays silent. The list still
// continues, through the false output.
ActionEnd ActionContainerCheck::End(const ActionSequence& actions) {
    if (!runtimeContainer_.Get())
        LogWarning(kNoContainerFoundText);
    return ProcessResult(CheckCondition(), actions);
}

bool ActionContainerCheck::CheckCondition() {
    const Container* container = runtimeContainer_.Get();
    if (!container)
        return false;
    const int count = container->GetCount(runtimeInvID_);
    // Without doCount any positive count passes. With it, a count of 3 passes MoreThan 2 but fails
    // EqualTo 2, and EqualTo 0 tests for absence.
    return doCount ? CompareInts(count, intCondition, intValue) : count > 0;
}

void ActionContainerCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    v.Field("invParameterID", invParameterID);
    v.Field("invID", invID);
    v.Field("invNumber", invNumber);
    target.VisitFields(v);
    v.Field("doCount", doCount);
    v.Field("intValue", intValue);
    v.Field("intCondition", intCondition);
}

// --- ActionContainerOpen -------------------------------------------------------------------------

ActionContainerOpen::ActionContainerOpen() {
    category = ActionCategory::Container;
    title = "Open";
    description = "Opens a chosen Container, causing any Menu of Appear type: On Container to open.";
}

void ActionContainerOpen::AssignValues(ParameterList* parameters) {
    runtimeContainer_ = target.Resolve(parameters);
}

float ActionContainerOpen::Run() {
    if (Container* container = runtimeContainer_.Get())
        container->Interact();
    else
        LogWarning(kNoContainerFoundText);
    return 0.0f;
}

void ActionContainerOpen::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    target.VisitFields(v);
}

}  // namespace Tavo
