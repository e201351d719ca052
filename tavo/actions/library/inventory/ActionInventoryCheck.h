#pragma once
// ActionInventoryCheck ("Inventory: Check"): whether the player carries an item, or how many of it
// or how many items (optionally of one category) the player carries, compared with a number. An
// item the catalogue lacks stops the list with a warning.
//
//     {"type": "ActionInventoryCheck", "invID": 3, "doCount": true, "intCondition": "MoreThan",
//      "intValue": 1}
//
// ActionInventoryCheckSelected ("Inventory: Check selected"): whether the selected (or last
// selected) item is a given item or of a given category, or whether nothing is selected.

#include "tavo/actions/ActionCheck.h"
#include "tavo/actions/ActionConditions.h"
#include "tavo/actions/library/inventory/InventoryActionEnums.h"

namespace Tavo {

class ActionInventoryCheck final : public ActionCheck {
public:
    int parameterID = -1;
    int invID = 0;
    int invNumber = 0;
    InvCheckType invCheckType = InvCheckType::CarryingSpecificItem;
    bool checkNumberInCategory = false;
    int categoryIDToCheck = -1;
    bool doCount = false;
    int intValueParameterID = -1;
    int intValue = 1;
    IntCondition intCondition = IntCondition::EqualTo;
    bool setPlayer = false;
    int playerID = -1;

    ActionInventoryCheck();

    void AssignValues(ParameterList* parameters) override;
    ActionEnd End(const ActionSequence& actions) override;
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    int runtimeInvID_ = 0;
    int runtimeIntValue_ = 1;
};

class ActionInventoryCheckSelected final : public ActionCheck {
public:
    int parameterID = -1;
    int invID = 0;
    int binID = 0;
    bool checkNothing = false;
    bool includeLast = false;
    SelectedCheckMethod selectedCheckMethod = SelectedCheckMethod::SpecificItem;

    ActionInventoryCheckSelected();

    void AssignValues(ParameterList* parameters) override;
    ActionEnd End(const ActionSequence& actions) override;
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    int runtimeInvID_ = 0;
};

}  // namespace Tavo
