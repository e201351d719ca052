/*
 * Gives the player an item they lack, makes its objective active, and can hold the action list
 * until a menu closes. The Run methods are polled: a nonzero return asks for another call later,
 * zero ends the step, and isRunning tells a first call from a repeat. AssignValues must come
 * before Run or Skip, since both use the resolved ID rather than invID.
 */
#include "tavo/actions/library/inventory/ActionInventoryCheckAdd.h"

#include "tavo/actions/library/inventory/InventoryActionTargets.h"
#include "tavo/inventory/InventoryManager.h"
#include "tavo/inventory/InventoryMenus.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/objectives/RuntimeObjectives.h"

namespace Tavo {

namespace {
// Delay in seconds before the first look at the menu. A menu that is not on by then ends the wait
// at once.
constexpr float kItemGetFirstPause = 0.3f;
}

ActionInventoryCheckAdd::ActionInventoryCheckAdd() {
    category = ActionCategory::Inventory;
    title = "CheckAndAdd";
    description = "Adds a piece of information the player does not carry yet and starts its objective.";
}

void ActionInventoryCheckAdd::AssignValues(ParameterList* parameters) {
    runtimeInvID_ = AssignInvItemID(parameters, parameterID, invID);
}

void ActionInventoryCheckAdd::AddWhenMissing() const {
    RuntimeInventory* inventory = ActionInventory();
    // Any count above zero stops here, so an item already held does not set its objective back to
    // Active.
    if (!inventory || inventory->GetCount(runtimeInvID_) > 0)
        return;
    inventory->Add(runtimeInvID_, 1, false, -1, false);
    const InventoryManager* catalogue = ActionCatalogue();
    const InvItem* item = catalogue ? catalogue->GetItem(runtimeInvID_) : nullptr;
    const InvVar* objective = item ? item->GetProperty(kInformationObjectivePropertyID) : nullptr;
    RuntimeObjectives* objectives = KickStarter::runtimeObjectives();
    if (objective && objectives)
        objectives->SetObjectiveState(objective->val, ObjectiveStateType::Active, false);
}

float ActionInventoryCheckAdd::Run() {
    if (!isRunning) {
        AddWhenMissing();
        if (!willWait)
            return 0.0f;
        isRunning = true;
        return kItemGetFirstPause;
    }
    // Reached only on repeat calls, so the item is not added again while the menu is polled.
    if (IsMenuOn(kItemGetMenuName))
        return defaultPauseTime;
    isRunning = false;
    return 0.0f;
}

void ActionInventoryCheckAdd::Skip() {
    // A running wait means Run has already done the add. Repeating it could hand the item back if
    // it was used up meanwhile.
    if (!isRunning)
        AddWhenMissing();
    isRunning = false;
}

void ActionInventoryCheckAdd::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("parameterID", parameterID);
    v.Field("invID", invID);
    v.Field("invNumber", invNumber);
}

ActionInventoryMenuWait::ActionInventoryMenuWait() {
    category = ActionCategory::Inventory;
    title = "MenuWait";
    description = "Waits while the named menu is on.";
}

float ActionInventoryMenuWait::Run() {
    // The first call waits without consulting the menu; from the second call on, the menu alone
    // decides.
    if (!isRunning || IsMenuOn(stringValue)) {
        isRunning = true;
        return defaultPauseTime;
    }
    isRunning = false;
    return 0.0f;
}

void ActionInventoryMenuWait::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("parameterID", parameterID);
    v.Field("invID", invID);
    v.Field("invNumber", invNumber);
    v.Field("stringValue", stringValue);
}

}  // namespace Tavo
