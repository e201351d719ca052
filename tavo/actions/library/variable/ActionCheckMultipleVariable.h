#pragma once
// The base of the multiple-output variable Actions (pop-up switch, run sequence, random check):
// the fields that address the one variable they read or store, resolved afresh before each run,
// and the stop taken when there are no outputs to choose from.

#include "engine/core/Handle.h"
#include "tavo/actions/ActionCheckMultiple.h"
#include "tavo/actions/library/variable/VariableTarget.h"
#include "tavo/variables/VariableEnums.h"

namespace Tavo {

class ActionCheckMultipleVariable : public ActionCheckMultiple {
public:
    VariableLocation location = VariableLocation::Global;
    int variableID = 0;
    int parameterID = -1;  // a parameter that supplies the variable or its ID
    Engine::Handle<Variables> variables;
    int variablesConstantID = 0;

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(ParameterList* parameters) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Two outputs until the data says otherwise.
    ActionCheckMultipleVariable() { endings.resize(2); }

    // The number of outputs; 0, after the warning "Could not compute Random check because no values
    // were possible!", when there are none (the caller then stops the list).
    int CountOutputs() const;

    // The variable as resolved for this run; empty when it cannot be found.
    ResolvedVariable runtimeVariable_;

private:
    LocalVariables* localVariables_ = nullptr;
};

}  // namespace Tavo
