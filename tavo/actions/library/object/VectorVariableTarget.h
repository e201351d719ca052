#pragma once
// The Vector3 variable an object Action reads or writes: location, ID (+ a parameter that may
// supply it) and, for a component variable, the Variables component. Resolved before each run.

#include <string_view>

#include "engine/core/Handle.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/library/variable/VariableTarget.h"
#include "tavo/variables/VariableEnums.h"

namespace Tavo {

class LocalVariables;
class Variables;

struct VectorVariableTarget {
    VariableLocation variableLocation = VariableLocation::Global;
    int variableID = 0;
    int parameterID = -1;
    Engine::Handle<Variables> variables;
    int variablesConstantID = 0;

    // The variable when it exists and is a Vector3; nullptr otherwise.
    ResolvedVariable Resolve(ParameterList* parameters, bool isAssetFile,
                             LocalVariables* localVariables) const;
    void VisitFields(Engine::FieldVisitor& visitor, std::string_view idKey, std::string_view parameterKey);
};

}  // namespace Tavo
