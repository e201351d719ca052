#pragma once
// How variable Actions address a variable: by location, ID and, for component variables, a
// Variables component (direct reference or ConstantID). The variable is resolved afresh before
// each run, so an Action never keeps a variable across runs.

#include <string>

#include "engine/core/Handle.h"
#include "tavo/actions/ActionParameter.h"
#include "tavo/variables/VariableEnums.h"

namespace Tavo {

class Action;
class ActionList;
class GVar;
class LocalVariables;
class Variables;

// The local variables of the scene that holds the list, or the current scene's when the list has
// none (or there is no list). nullptr when neither scene has a LocalVariables component.
LocalVariables* LocalVariablesFor(const ActionList* list);

// A resolved variable and, for a component variable, its component (for Upload).
struct ResolvedVariable {
    GVar* variable = nullptr;
    Variables* component = nullptr;
    VariableLocation location = VariableLocation::Global;

    explicit operator bool() const { return variable != nullptr; }
    // Pushes the variable's value to its link.
    void Upload() const;
};

// The variable an Action addresses. A parameter (parameterID) may supply the ID of a global or
// local variable, or the variable itself for a component variable. Local variables are not
// available to Actions stored in assets. nullptr when the variable cannot be found.
ResolvedVariable ResolveVariable(VariableLocation location, int variableID, ParameterList* parameters,
                                 int parameterID, const Engine::Handle<Variables>& variables,
                                 int variablesConstantID, bool isAssetFile, LocalVariables* localVariables);

// The resolved variable when it was found and has `type`. Otherwise nullptr, after `action` has
// logged `missingWarning` (no variable) or `typeWarning` (another type); an empty text logs nothing.
GVar* VariableOfType(const Action& action, const ResolvedVariable& resolved, VariableType type,
                     const std::string& missingWarning, const std::string& typeWarning);

}  // namespace Tavo
