#pragma once
// ActionVarCopy ("Variable: Copy"): one variable takes the value of another, converting between
// types (any value renders as text into a String; numbers and numeric texts convert into
// numbers, floats truncated toward zero). The new value is pushed to the target's link and the
// variable-change hook is asked for. Either variable missing: a warning, and the list goes on.
//
//     {"type": "ActionVarCopy", "oldLocation": "Global", "oldVariableID": 0,
//      "newLocation": "Local", "newVariableID": 2}

#include "engine/core/Handle.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/library/variable/VariableTarget.h"
#include "tavo/variables/VariableEnums.h"

namespace Tavo {

class ActionVarCopy final : public Action {
public:
    VariableLocation oldLocation = VariableLocation::Global;
    int oldVariableID = 0;
    int oldParameterID = -1;
    Engine::Handle<Variables> oldVariables;
    int oldVariablesConstantID = 0;
    VariableLocation newLocation = VariableLocation::Global;
    int newVariableID = 0;
    int newParameterID = -1;
    Engine::Handle<Variables> newVariables;
    int newVariablesConstantID = 0;

    ActionVarCopy();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    LocalVariables* localVariables_ = nullptr;
    ResolvedVariable runtimeOldVariable_;
    ResolvedVariable runtimeNewVariable_;
};

}  // namespace Tavo
