// The parameter helpers of Action: each replaces one of an Action's fields by the value of the
// parameter bound to it.

#include "tavo/actions/Action.h"
#include "tavo/actions/ConstantIDLookup.h"
#include "tavo/actions/PlayerLookup.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/variables/Variables.h"

namespace Tavo {

namespace {

// Returns the parameter only when both its ID and its type match. A parameter of another type
// counts as no parameter, so the callers keep their field instead of reading a value slot that
// belongs to a different type.
const ActionParameter* Typed(ParameterList* parameters, int id, ParameterType type) {
    const ActionParameter* parameter = FindParameter(parameters, id);
    return parameter && parameter->parameterType == type ? parameter : nullptr;
}

}  // namespace

// Does no type check; AssignObject in the header calls this and tests the type itself.
ActionParameter* Action::GetParameterWithID(ParameterList* parameters, int id) {
    return FindParameter(parameters, id);
}

std::string Action::AssignString(ParameterList* parameters, int id, const std::string& field) {
    const ActionParameter* parameter = Typed(parameters, id, ParameterType::String);
    return parameter ? parameter->stringValue : field;
}

BoolValue Action::AssignBoolean(ParameterList* parameters, int id, BoolValue field) {
    const ActionParameter* parameter = Typed(parameters, id, ParameterType::Boolean);
    if (!parameter)
        return field;
    // Booleans are held in intValue and only 1 means True, so 0, 2 and -1 all give False.
    return parameter->intValue == 1 ? BoolValue::True : BoolValue::False;
}

int Action::AssignInteger(ParameterList* parameters, int id, int field) {
    const ActionParameter* parameter = Typed(parameters, id, ParameterType::Integer);
    return parameter ? parameter->intValue : field;
}

float Action::AssignFloat(ParameterList* parameters, int id, float field) {
    const ActionParameter* parameter = Typed(parameters, id, ParameterType::Float);
    return parameter ? parameter->floatValue : field;
}

Engine::Vector3 Action::AssignVector3(ParameterList* parameters, int id, const Engine::Vector3& field) {
    const ActionParameter* parameter = Typed(parameters, id, ParameterType::Vector3);
    return parameter ? parameter->vector3Value : field;
}

// Accepts two types, which Typed cannot express. The returned ID does not say whether it belongs
// to a global or a local variable, so the caller has to know that by other means.
int Action::AssignVariableID(ParameterList* parameters, int id, int field) {
    const ActionParameter* parameter = FindParameter(parameters, id);
    if (parameter && (parameter->parameterType == ParameterType::GlobalVariable ||
                      parameter->parameterType == ParameterType::LocalVariable)) {
        return parameter->intValue;
    }
    return field;
}

GVar* Action::AssignVariable(ParameterList* parameters, int id, GVar* field) {
    const ActionParameter* parameter = FindParameter(parameters, id);
    // Any parameter with this ID replaces the field, even when it has no variable and the result
    // is nullptr. The field survives only when no such parameter exists.
    return parameter ? parameter->GetVariable() : field;
}

Variables* Action::AssignVariablesComponent(ParameterList* parameters, int id, Variables* field) {
    const ActionParameter* parameter = Typed(parameters, id, ParameterType::ComponentVariable);
    // A matching parameter whose handle is empty yields nullptr, not the field.
    return parameter ? parameter->variables.Get() : field;
}

int Action::AssignInvItemID(ParameterList* parameters, int id, int field) {
    const ActionParameter* parameter = Typed(parameters, id, ParameterType::InventoryItem);
    return parameter ? parameter->intValue : field;
}

int Action::AssignDocumentID(ParameterList* parameters, int id, int field) {
    const ActionParameter* parameter = Typed(parameters, id, ParameterType::Document);
    return parameter ? parameter->intValue : field;
}

Engine::SceneObject* Action::AssignFile(ParameterList* parameters, int id, int constantID,
                                        Engine::SceneObject* field) {
    if (const ActionParameter* parameter = FindParameter(parameters, id)) {
        if (parameter->parameterType == ParameterType::ComponentVariable) {
            const Variables* component = parameter->variables.Get();
            // Here an empty component handle falls back to the field, unlike in
            // AssignVariablesComponent. The constantID argument is not tried.
            return component ? &component->GetSceneObject() : field;
        }
        if (parameter->parameterType == ParameterType::SceneObject) {
            // For this type intValue is a constant ID, with 0 meaning none. When the lookup finds
            // nothing, the object referenced directly by the parameter is used instead.
            if (parameter->intValue != 0) {
                if (Engine::SceneObject* found = FindObjectWithConstantID(parameter->intValue))
                    return found;
            }
            // Returned even when it is nullptr: a SceneObject parameter that is left empty
            // overrides the field, and neither constantID nor field is consulted.
            return parameter->sceneObjectValue.Get();
        }
    }
    // Reached when there is no parameter with this ID or its type is neither of the two above; an
    // Integer parameter, for example, is ignored.
    return AssignFile(constantID, field);
}

// With constantID 0 the lookup is skipped and the field is returned. A nonzero ID that finds no
// object also ends at the field, so a failed lookup goes unreported here.
Engine::SceneObject* Action::AssignFile(int constantID, Engine::SceneObject* field) {
    if (constantID != 0) {
        if (Engine::SceneObject* found = FindObjectWithConstantID(constantID))
            return found;
    }
    return field;
}

IPlayer* Action::AssignPlayer(int playerID, ParameterList* parameters, int playerParameterID) {
    // The parameter is applied before the tests below, so it can also select the current player:
    // playerID 2 with an Integer parameter holding -1 becomes -1 and takes the first return.
    playerID = AssignInteger(parameters, playerParameterID, playerID);
    const SettingsManager* settings = KickStarter::settingsManager();
    // The order of the tests matters, because settings may be null and is dereferenced only after
    // that has been ruled out. Without settings the current player is used.
    if (playerID < 0 || !settings || settings->playerSwitching != PlayerSwitching::Allow)
        return KickStarter::player<IPlayer>();
    // Separates an ID the settings do not know, which is warned about, from a known player who is
    // not loaded; the latter is left to FindLoadedPlayer with no warning from this function.
    if (!settings->GetPlayerPrefab(playerID)) {
        TavoDebug::LogWarning("No Player with ID " + std::to_string(playerID) +
                              " found in the Settings Manager.");
        return nullptr;
    }
    return FindLoadedPlayer(playerID);
}

}  // namespace Tavo
