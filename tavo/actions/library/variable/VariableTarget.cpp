/*
 * Turns the address held by a variable action into a GVar pointer the action can work on.
 * LocalVariablesFor picks the local set to search, ResolveVariable finds the variable in global,
 * local or component storage with parameters taken into account, and VariableOfType checks its
 * type before use. The result also carries location and component, because Upload has to pass both
 * on.
 */
#include "tavo/actions/library/variable/VariableTarget.h"

#include "engine/core/World.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/ActionList.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"
#include "tavo/variables/LocalVariables.h"
#include "tavo/variables/Variables.h"

namespace Tavo {

LocalVariables* LocalVariablesFor(const ActionList* list) {
    LocalVariables* current = KickStarter::localVariables();
    // The usual case, answered without a search: the list lies in the current scene.
    if (!list || (current && current->GetSceneObject().GetScene() == list->GetSceneObject().GetScene()))
        return current;
    const Engine::Scene* scene = list->GetSceneObject().GetScene();
    for (LocalVariables* locals : Engine::World::Instance().FindObjectsOfType<LocalVariables>(true)) {
        if (locals->GetSceneObject().GetScene() == scene)
            return locals;
    }
    return current;
}

void ResolvedVariable::Upload() const {
    if (variable)
        variable->Upload(location, component);
}

ResolvedVariable ResolveVariable(VariableLocation location, int variableID, ParameterList* parameters,
                                 int parameterID, const Engine::Handle<Variables>& variables,
                                 int variablesConstantID, bool isAssetFile, LocalVariables* localVariables) {
    ResolvedVariable resolved;
    resolved.location = location;
    switch (location) {
        case VariableLocation::Global:
            resolved.variable = GlobalVariables::GetVariable(
                Action::AssignVariableID(parameters, parameterID, variableID), true);
            break;
        case VariableLocation::Local:
            if (!isAssetFile) {
                resolved.variable = LocalVariables::GetVariable(
                    Action::AssignVariableID(parameters, parameterID, variableID), localVariables);
            }
            break;
        case VariableLocation::Component: {
            resolved.component =
                Action::AssignFile<Variables>(nullptr, -1, variablesConstantID, variables.Get());
            // The component's own variable is only the starting choice. It is null when there is
            // no component or no such ID, and a parameter can still supply one in the next step.
            GVar* variable = resolved.component ? resolved.component->GetVariable(variableID) : nullptr;
            resolved.variable = Action::AssignVariable(parameters, parameterID, variable);
            // A variable that came from the parameter lives in the parameter's component. Without
            // this switch, Upload would pass the component found above, which need not hold that
            // variable.
            if (const ActionParameter* parameter = Action::GetParameterWithID(parameters, parameterID);
                parameter && parameter->parameterType == ParameterType::ComponentVariable) {
                resolved.component = parameter->variables.Get();
            }
            break;
        }
    }
    return resolved;
}

GVar* VariableOfType(const Action& action, const ResolvedVariable& resolved, VariableType type,
                     const std::string& missingWarning, const std::string& typeWarning) {
    // Picked before the type test, because without a variable there is no type to compare. On
    // success the text goes unused.
    const std::string& warning = !resolved ? missingWarning : typeWarning;
    if (resolved && resolved.variable->type == type)
        return resolved.variable;
    if (!warning.empty())
        action.LogWarning(warning);
    return nullptr;
}

}  // namespace Tavo
