/*
 * Adds an object from a stored template, removes one, or swaps one for another. AssignValues
 * resolves the target and the marker and keeps the parameter list. Run then picks the case and
 * works out the placement, leaving creation to Add and deletion to Remove; Replace uses both. Run
 * clears the resolved target at its end, so AssignValues has to come before each Run that removes
 * or replaces.
 */
#include "tavo/actions/library/object/ActionInstantiate.h"

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/SceneTemplate.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/scenes/SceneChanger.h"

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::InstantiateAction>::Names() {
    static constexpr EnumName names[] = {{0, "Add"}, {1, "Remove"}, {2, "Replace"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::InstantiatePosition>::Names() {
    static constexpr EnumName names[] = {{0, "TemplateDefault"}, {1, "AtMarker"}, {2, "AtPosition"}};
    return names;
}
}  // namespace Engine

namespace Tavo {
namespace {

// An object of that name that is not on its way out, in the active scene.
bool InstancePresent(const std::string& name) {
    bool found = false;
    Engine::World::Instance().ForEachObject([&](Engine::SceneObject& object) {
        // Without the destroy check, an object on its way out would block a new one of the same
        // name.
        if (object.GetName() == name && !object.IsDestroyRequested() && !object.SurvivesSceneChanges())
            found = true;
        return !found;
    });
    return found;
}

}  // namespace

ActionInstantiate::ActionInstantiate() {
    category = ActionCategory::Object;
    title = "Add or remove";
    description =
        "Instantiates or deletes GameObjects within the current scene. To ensure this works with save "
        "games correctly, place any prefabs to be added in a Resources asset folder.";
}

void ActionInstantiate::AssignValues(ParameterList* parameters) {
    // Kept for Add, which may write the new object into one of these parameters, so the list must
    // still exist when Run is called.
    runtimeParameters_ = parameters;
    runtimeObject_ = gameObject.Resolve(parameters);
    runtimeMarker_ = marker.Resolve(parameters);
}

Engine::SceneObject* ActionInstantiate::Add(const Engine::Vector3* at, const Engine::Quaternion* rotation) {
    Engine::ContentStore* store = ResourceStore();
    const Engine::SceneTemplate* stored =
        store && !templateName.empty() ? store->Load<Engine::SceneTemplate>(templateName) : nullptr;
    // No store, an empty templateName and a name that loads nothing all end here.
    if (!stored) {
        LogWarning("Cannot add an object - no template named '" + templateName + "' exists.");
        return nullptr;
    }
    // Presence is judged by the template's root name alone, so an object of that name stops the
    // add whatever it was made from.
    if (InstancePresent(stored->RootName())) {
        Log(stored->RootName() + " won't be instantiated, as it is already present in the scene.");
        return nullptr;
    }
    // An empty optional means no override: a null pointer from the caller leaves that part of the
    // placement to the template.
    std::optional<Engine::Vector3> placeAt;
    std::optional<Engine::Quaternion> turnTo;
    if (at)
        placeAt = *at;
    if (rotation)
        turnTo = *rotation;
    Engine::SceneObject* made = store->InstantiateTemplate(*stored, nullptr, nullptr, placeAt, turnTo);
    spawned_ = made;
    if (made) {
        // The new object is written only to a parameter of type SceneObject. When nothing is made,
        // the parameter keeps its former value.
        if (ActionParameter* parameter = GetParameterWithID(runtimeParameters_, parameterID);
            parameter && parameter->parameterType == ParameterType::SceneObject) {
            parameter->SetValue(made);
        }
    }
    return made;
}

void ActionInstantiate::Remove(Engine::SceneObject& object) {
    if (auto* changer = KickStarter::sceneChanger<SceneChanger>())
        changer->ScheduleForDeletion(&object);
    else
        Engine::World::Instance().Destroy(&object);
}

float ActionInstantiate::Run() {
    switch (invAction) {
        case InstantiateAction::Add: {
            // where and turn may point at these two locals, so they are declared outside the
            // branches to live until Add has read them.
            Engine::Vector3 at;
            Engine::Quaternion rotation = Engine::Quaternion::Identity();
            const Engine::Vector3* where = nullptr;
            const Engine::Quaternion* turn = nullptr;
            if (positionType == InstantiatePosition::AtMarker) {
                if (Engine::SceneObject* spot = runtimeMarker_.Get()) {
                    at = spot->GetTransform().GetPosition();
                    rotation = spot->GetTransform().GetRotation();
                    where = &at;
                    turn = &rotation;
                } else {
                    // This does not stop the add: both pointers stay null, so the object is still
                    // made, with the template's own placement.
                    LogWarning("Cannot place the new object - no Marker set!");
                }
            } else if (positionType == InstantiatePosition::AtPosition) {
                // Only the position is overridden; turn stays null, so the rotation is left to the
                // template.
                at = position;
                where = &at;
            }
            Add(where, turn);
            break;
        }
        case InstantiateAction::Remove: {
            Engine::SceneObject* object = runtimeObject_.Get();
            if (!object || object->IsDestroyRequested()) {
                LogWarning("Cannot remove an object - none is set, or it is already gone.");
                break;
            }
            Remove(*object);
            break;
        }
        case InstantiateAction::Replace: {
            Engine::SceneObject* old = runtimeObject_.Get();
            if (!old || old->IsDestroyRequested()) {
                LogWarning("Cannot replace an object - none is set, or it is already gone.");
                break;
            }
            // Position and rotation are copied before Remove, while the old object can still be
            // read. Remove comes before Add so that an old object bearing the template's root name
            // can already be on its way out when InstancePresent looks for that name.
            const Engine::Vector3 at = old->GetTransform().GetPosition();
            const Engine::Quaternion rotation = old->GetTransform().GetRotation();
            Remove(*old);
            Add(&at, &rotation);
            break;
        }
    }
    runtimeObject_.Reset();
    return 0.0f;
}

void ActionInstantiate::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("invAction", invAction);
    v.Field("templateName", templateName);
    gameObject.VisitFields(v, "gameObject", "constantID", "gameObjectParameterID");
    v.Field("positionType", positionType);
    marker.VisitFields(v, "marker", "markerID", "markerParameterID");
    v.Field("position", position);
    v.Field("parameterID", parameterID);
}

}  // namespace Tavo
