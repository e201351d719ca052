#pragma once
// ActionTeleport ("Object: Teleport"): moves an object (or, with isPlayer, the player) onto a
// marker at once. "positionRelativeTo" reads the marker's position in the frame of the main
// camera, the player or "relativeObject", or offsets it by "relativeVector" or a Vector3
// variable. A character is halted and teleported; with copyRotation it takes the marker's
// rotation. With "recalculateActivePathFind" a character walking a path-found route walks on to
// the same destination from the marker, on a new route. With "snapCamera", after the player moves
// the main camera's game camera jumps to its final view at once. A missing object or marker is
// reported and nothing moves.
//     {"type": "ActionTeleport", "obToMove": "Vase", "teleporter": "VaseSpot"}

#include "tavo/actions/Action.h"
#include "tavo/actions/library/object/ObjectActionTarget.h"
#include "tavo/actions/library/object/VectorVariableTarget.h"

namespace Tavo {

enum class PositionRelativeTo : int {
    Nothing = 0,
    RelativeToActiveCamera = 1,
    RelativeToPlayer = 2,
    RelativeToSceneObject = 3,
    EnteredValue = 4,
    VectorVariable = 5
};

class ActionTeleport final : public Action {
public:
    ObjectActionTarget obToMove;
    ObjectActionTarget teleporter;
    PositionRelativeTo positionRelativeTo = PositionRelativeTo::Nothing;
    ObjectActionTarget relativeObject;
    Engine::Vector3 relativeVector;
    int relativeVectorParameterID = -1;
    VectorVariableTarget vectorVariable;
    bool recalculateActivePathFind = false;
    bool isPlayer = false;
    int playerID = -1;
    bool snapCamera = false;
    bool copyRotation = false;

    ActionTeleport();
    void AssignParentList(ActionList* actionList) override;
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    bool IsActivePlayer(const Engine::SceneObject& object) const;
    Engine::Handle<Engine::SceneObject> runtimeObject_;
    Engine::Handle<Engine::SceneObject> runtimeMarker_;
    Engine::Handle<Engine::SceneObject> runtimeRelative_;
    Engine::Vector3 runtimeVector_;
    LocalVariables* localVariables_ = nullptr;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::PositionRelativeTo> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
