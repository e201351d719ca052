/*
 * Places an object or character on a marker in one call of Run. AssignParentList has to come
 * first, because AssignValues uses the local variables it stores to find a vector variable.
 * AssignValues then leaves at most one of two things for Run: a reference object in
 * runtimeRelative_ or an offset in runtimeVector_. Run computes the position from these, moves a
 * character through Char and other objects through their transform, and updates the camera last.
 */
#include "tavo/actions/library/object/ActionTeleport.h"

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/camera/GameCameraBase.h"
#include "tavo/camera/MainCamera.h"
#include "tavo/characters/Char.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/services/CameraServices.h"
#include "tavo/variables/GVar.h"

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::PositionRelativeTo>::Names() {
    static constexpr EnumName names[] = {{0, "Nothing"},          {1, "RelativeToActiveCamera"},
                                         {2, "RelativeToPlayer"}, {3, "RelativeToSceneObject"},
                                         {4, "EnteredValue"},     {5, "VectorVariable"}};
    return names;
}
}  // namespace Engine

namespace Tavo {

ActionTeleport::ActionTeleport() {
    category = ActionCategory::Object;
    title = "Teleport";
    description = "Moves a GameObject to a Marker instantly. Can also copy the Marker's rotation.";
}

void ActionTeleport::AssignParentList(ActionList* actionList) {
    localVariables_ = LocalVariablesFor(actionList);
}

void ActionTeleport::AssignValues(ParameterList* parameters) {
    runtimeObject_ = isPlayer ? PlayerObject(playerID, parameters, -1) : obToMove.Resolve(parameters);
    runtimeMarker_ = teleporter.Resolve(parameters);
    // Both are cleared because they outlive a run: a reference or offset from an earlier run would
    // otherwise be used when this one finds no camera or variable.
    runtimeRelative_ = nullptr;
    runtimeVector_ = Engine::Vector3{};
    switch (positionRelativeTo) {
        case PositionRelativeTo::RelativeToActiveCamera:
            if (auto* camera = KickStarter::mainCamera<IMainCamera>()) {
                // Without an attached camera the reference stays empty, and Run uses the marker's
                // own world position.
                if (Engine::Transform* attached = camera->GetAttachedCameraTransform())
                    runtimeRelative_ = &attached->GetSceneObject();
            }
            break;
        case PositionRelativeTo::RelativeToPlayer:
            runtimeRelative_ = PlayerObject(-1, parameters, -1);
            break;
        case PositionRelativeTo::RelativeToSceneObject:
            runtimeRelative_ = relativeObject.Resolve(parameters);
            break;
        case PositionRelativeTo::EnteredValue:
            runtimeVector_ = AssignVector3(parameters, relativeVectorParameterID, relativeVector);
            break;
        case PositionRelativeTo::VectorVariable:
            // A variable that is not found leaves the zero offset, so the object lands exactly on
            // the marker.
            if (GVar* variable = vectorVariable.Resolve(parameters, isAssetFile, localVariables_).variable)
                runtimeVector_ = variable->Vector3Value();
            break;
        case PositionRelativeTo::Nothing:
            break;
    }
}

float ActionTeleport::Run() {
    Engine::SceneObject* object = runtimeObject_.Get();
    Engine::SceneObject* marker = runtimeMarker_.Get();
    if (!object) {
        LogWarning("Cannot teleport - no object to move set!");
        return 0.0f;
    }
    if (!marker) {
        LogWarning("Cannot teleport " + object->GetName() + " - no Marker set!");
        return 0.0f;
    }
    const Engine::Transform& markerTransform = marker->GetTransform();
    Engine::Vector3 position = markerTransform.GetPosition();
    // The marker's local position, not its world position, is read as a point in the reference's
    // frame. With an unrotated, unscaled reference at (10, 0, 0), a marker at local (1, 0, 0)
    // gives (11, 0, 0). With an entered vector of (0, 1, 0) instead, a marker at world (2, 0, 0)
    // gives (2, 1, 0).
    if (Engine::SceneObject* relative = runtimeRelative_.Get())
        position = relative->GetTransform().TransformPoint(markerTransform.GetLocalPosition());
    else if (positionRelativeTo == PositionRelativeTo::EnteredValue ||
             positionRelativeTo == PositionRelativeTo::VectorVariable)
        position = position + runtimeVector_;

    if (Char* character = object->GetComponent<Char>()) {
        // A character on its way somewhere keeps going there, from the new place, when asked.
        const bool replan = recalculateActivePathFind && character->IsPathfinding();
        // Destination and running state are read before Halt, which ends the walk they describe.
        const Engine::Vector3 destination = character->GetTargetPosition(true);
        const bool running = character->IsRunning();
        character->Halt();
        character->Teleport(position);
        // A character takes a 2D look direction from the x and y of the marker's forward axis;
        // other objects, below, copy the full rotation.
        if (copyRotation) {
            const Engine::Vector3 forward = markerTransform.GetForward();
            character->SetLookDirection({forward.x, forward.y}, true);
        }
        // Comes after Teleport so that the new route starts from the new place.
        if (replan)
            character->MoveToPoint(destination, running, true);
    } else {
        object->GetTransform().SetPosition(position);
        if (copyRotation)
            object->GetTransform().SetRotation(markerTransform.GetRotation());
    }
    // Runs after the move so that the camera settles on the new position.
    if (snapCamera && IsActivePlayer(*object)) {
        if (MainCamera* mainCamera = KickStarter::mainCamera()) {
            if (_Camera* attached = mainCamera->attachedCamera.Get())
                attached->MoveCameraInstant();
        }
    }
    return 0.0f;
}

// The second test catches a player that was chosen as an ordinary obToMove. It compares addresses,
// so it holds only for the very same scene object.
bool ActionTeleport::IsActivePlayer(const Engine::SceneObject& object) const {
    const auto* player = KickStarter::player<Engine::Component>();
    return isPlayer || (player && &player->GetSceneObject() == &object);
}

void ActionTeleport::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    obToMove.VisitFields(v, "obToMove", "obToMoveID", "obToMoveParameterID");
    teleporter.VisitFields(v, "teleporter", "markerID", "markerParameterID");
    v.Field("positionRelativeTo", positionRelativeTo);
    relativeObject.VisitFields(v, "relativeObject", "relativeObjectID", "relativeObjectParameterID");
    v.Field("relativeVector", relativeVector);
    v.Field("relativeVectorParameterID", relativeVectorParameterID);
    vectorVariable.VisitFields(v, "vectorVarID", "vectorVarParameterID");
    v.Field("recalculateActivePathFind", recalculateActivePathFind);
    v.Field("isPlayer", isPlayer);
    v.Field("playerID", playerID);
    v.Field("snapCamera", snapCamera);
    v.Field("copyRotation", copyRotation);
}

}  // namespace Tavo
