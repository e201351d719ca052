#pragma once
// ActionCharPathFind ("Character: Move to point"): walks a character to a marker object, through
// the scene's navigation engine when pathFind is set (the default) and a navigation manager
// exists, else in a straight line. A character already within the destination threshold of the
// marker does not move. With willWait the list waits until the character has arrived (and, with
// faceAfter, has turned to the marker's facing); with doTimeLimit it waits at most maxTime
// seconds, then puts the character at the destination (TeleportToDestination) or stops it
// (StopMoving). Skipping puts the character at the destination.
//
//     {"type": "ActionCharPathFind", "charToMove": "Assistant", "marker": "DeskMarker",
//      "speed": "Walk", "willWait": true}
//
// Fields: "isPlayer" (false), "playerID" (-1), "playerParameterID", "charToMove", "charToMoveID",
// "charToMoveParameterID", "marker", "markerID", "markerParameterID", "speed" (Walk | Run),
// "pathFind" (true), "doFloat" (false), "doTimeLimit" (false), "maxTime" (10),
// "maxTimeParameterID", "onReachTimeLimit" (TeleportToDestination | StopMoving), "faceAfter".

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/Action.h"
#include "tavo/navigation/NavigationEnums.h"

namespace Tavo {

class Char;

class ActionCharPathFind : public Action {
public:
    enum class OnReachTimeLimit : int { TeleportToDestination = 0, StopMoving = 1 };

    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    Engine::Handle<Engine::SceneObject> charToMove;
    int charToMoveID = 0;
    int charToMoveParameterID = -1;
    Engine::Handle<Engine::SceneObject> marker;
    int markerID = 0;
    int markerParameterID = -1;
    PathSpeed speed = PathSpeed::Walk;
    bool pathFind = true;
    bool doFloat = false;
    bool doTimeLimit = false;
    float maxTime = 10.0f;
    int maxTimeParameterID = -1;
    OnReachTimeLimit onReachTimeLimit = OnReachTimeLimit::TeleportToDestination;
    bool faceAfter = false;

    ActionCharPathFind();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Where the character goes: the marker object (the child-object kind may pick another).
    virtual Engine::SceneObject* Destination() const { return runtimeMarker_.Get(); }

    Engine::Handle<Engine::SceneObject> runtimeMarker_;

private:
    // The last point the character walks to (the marker's position when there is no path).
    Engine::Vector3 FinalPoint(Char& character, const Engine::SceneObject& destination) const;
    std::vector<Engine::Vector3> Points(Char& character, const Engine::Vector3& target) const;

    Engine::Handle<Engine::Component> runtimeChar_;
    float runtimeMaxTime_ = 10.0f;
    float timer_ = 0.0f;
    bool turning_ = false;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ActionCharPathFind::OnReachTimeLimit> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
