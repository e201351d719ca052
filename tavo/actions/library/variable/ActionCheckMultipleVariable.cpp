/*
 * Resolves the variable that the multiple-output Actions work on and counts their outputs.
 * AssignParentList stores the list's local variables, which AssignValues then uses, so it has to
 * run first for a local variable to be found. Derived classes read the result from
 * runtimeVariable_.
 */
#include "tavo/actions/library/variable/ActionCheckMultipleVariable.h"

#include "tavo/variables/Variables.h"

namespace Tavo {

void ActionCheckMultipleVariable::AssignParentList(ActionList* actionList) {
    localVariables_ = LocalVariablesFor(actionList);
}

void ActionCheckMultipleVariable::AssignValues(ParameterList* parameters) {
    runtimeVariable_ = ResolveVariable(location, variableID, parameters, parameterID, variables,
                                       variablesConstantID, isAssetFile, localVariables_);
}

int ActionCheckMultipleVariable::CountOutputs() const {
    const int outputs = static_cast<int>(endings.size());
    // Warns here so that callers need only test for 0 and stop the list.
    if (outputs < 1)
        LogWarning("Could not compute Random check because no values were possible!");
    return outputs < 1 ? 0 : outputs;
}

void ActionCheckMultipleVariable::VisitFields(Engine::FieldVisitor& v) {
    ActionCheckMultiple::VisitFields(v);
    v.Field("location", location);
    v.Field("variableID", variableID);
    v.Field("parameterID", parameterID);
    v.Field("variables", variables);
    v.Field("variablesConstantID", variablesConstantID);
}

}  // namespace Tavo
