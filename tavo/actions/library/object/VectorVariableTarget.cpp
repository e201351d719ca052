/*
 * Looks up a variable through ResolveVariable and lets it through only if it is a Vector3, so
 * callers need one null test for both "not found" and "wrong type".
 */
#include "tavo/actions/library/object/VectorVariableTarget.h"

#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/Variables.h"

namespace Tavo {

ResolvedVariable VectorVariableTarget::Resolve(ParameterList* parameters, bool isAssetFile,
                                               LocalVariables* localVariables) const {
    ResolvedVariable resolved = ResolveVariable(variableLocation, variableID, parameters, parameterID,
                                                variables, variablesConstantID, isAssetFile, localVariables);
    // Only the pointer is cleared; the rest of the result is returned as it came.
    if (resolved.variable && resolved.variable->type != VariableType::Vector3)
        resolved.variable = nullptr;
    return resolved;
}

void VectorVariableTarget::VisitFields(Engine::FieldVisitor& v, std::string_view idKey,
                                       std::string_view parameterKey) {
    // This key and the two for the component are fixed, so two such targets written at the same
    // level would share them.
    v.Field("variableLocation", variableLocation);
    v.Field(idKey, variableID);
    v.Field(parameterKey, parameterID);
    v.Field("variables", variables);
    v.Field("variablesConstantID", variablesConstantID);
}

}  // namespace Tavo
