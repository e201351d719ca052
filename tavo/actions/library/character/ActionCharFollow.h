#pragma once
// ActionCharFollow ("Character: NPC follow"): makes an NPC follow another character (or the
// player), or stop following. The NPC checks every updateFrequency seconds: further than
// followDistance it walks towards its target, running beyond followDistanceMax; nearer, it stops
// (and with faceWhenIdle turns to the target). Moving the NPC with another Action stops the
// following. A followed character that is destroyed ends the following with a warning.
//
//     {"type": "ActionCharFollow", "npcToMove": "Assistant", "followPlayer": true}
//
// Fields: "npcToMove", "npcToMoveID", "npcToMoveParameterID", "charToFollow", "charToFollowID",
// "charToFollowParameterID", "followPlayer", "followPlayerID" (-1), "movePlayer", "movePlayerID"
// (-1: the follower is the player's NPC form), "faceWhenIdle", "updateFrequency" (2),
// "followDistance" (1), "followDistanceMax" (15), "followType" (StartFollowing | StopFollowing),
// "randomDirection".

#include <span>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/Action.h"

namespace Tavo {

class ActionCharFollow : public Action {
public:
    enum class FollowType : int { StartFollowing = 0, StopFollowing = 1 };

    Engine::Handle<Engine::SceneObject> npcToMove;
    int npcToMoveID = 0;
    int npcToMoveParameterID = -1;
    Engine::Handle<Engine::SceneObject> charToFollow;
    int charToFollowID = 0;
    int charToFollowParameterID = -1;
    bool followPlayer = false;
    int followPlayerID = -1;
    bool movePlayer = false;
    int movePlayerID = -1;
    bool faceWhenIdle = false;
    float updateFrequency = 2.0f;
    float followDistance = 1.0f;
    float followDistanceMax = 15.0f;
    FollowType followType = FollowType::StartFollowing;
    bool randomDirection = false;

    ActionCharFollow();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::Component> runtimeNpc_;
    Engine::Handle<Engine::Component> runtimeTarget_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ActionCharFollow::FollowType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
