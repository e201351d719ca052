#pragma once
// ActionInvProperty ("Inventory: Property to Variable"): copies an item property's value into a
// global, local or component variable. The item is invID or the selected item; with useLiveValues
// the carried instance is read (optionally multiplied by its count), else the catalogue item. A
// String variable receives the property's display value in the current language; other variables
// need the property's type.
//
//     {"type": "ActionInvProperty", "varLocation": "Global", "variableID": 7, "invID": 3,
//      "propertyID": 1, "useLiveValues": true, "multiplyByItemCount": true}

#include "engine/core/Handle.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/library/inventory/InventoryActionEnums.h"
#include "tavo/variables/VariableEnums.h"

namespace Tavo {

class LocalVariables;
class Variables;

class ActionInvProperty final : public Action {
public:
    int varParameterID = -1;
    int variableID = 0;
    VariableLocation varLocation = VariableLocation::Global;
    SetVarAsPropertyMethod setVarAsPropertyMethod = SetVarAsPropertyMethod::SpecificItem;
    bool useLiveValues = false;
    bool multiplyByItemCount = false;
    int invID = 0;
    int invParameterID = -1;
    int propertyID = 0;
    Engine::Handle<Variables> variables;
    int variablesConstantID = 0;

    ActionInvProperty();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    LocalVariables* localVariables_ = nullptr;
    ParameterList* runtimeParameters_ = nullptr;
    int runtimeInvID_ = 0;
};

}  // namespace Tavo
