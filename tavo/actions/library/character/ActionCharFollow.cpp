/*
 * Starts or stops an NPC following another character. AssignValues resolves both sides to handles,
 * and Run checks them and hands the settings to the NPC. Run returns 0 on every path, so the list
 * does not wait: the following itself is carried on by the NPC after this action has finished.
 */
#include "tavo/actions/library/character/ActionCharFollow.h"

#include "tavo/actions/library/character/ActionCharTarget.h"
#include "tavo/characters/NPC.h"

namespace Tavo {

ActionCharFollow::ActionCharFollow() {
    category = ActionCategory::Character;
    title = "NPC follow";
    description =
        "Makes an NPC follow another Character, whether it be a fellow NPC or the Player. If they "
        "exceed a maximum distance from their target, they will run towards them. Note that making an "
        "NPC move via another Action will make them stop following anyone.";
}

void ActionCharFollow::AssignValues(ParameterList* parameters) {
    Engine::SceneObject* follower = nullptr;
    // movePlayer replaces the npcToMove fields entirely; they are not a fallback if no player is
    // found.
    if (movePlayer) {
        Char* player = ResolveActionPlayer(parameters, movePlayerID, -1);
        follower = player ? &player->GetSceneObject() : nullptr;
    } else {
        follower = AssignFile(parameters, npcToMoveParameterID, npcToMoveID, npcToMove.Get());
    }
    // The follower must have an NPC component. A player object without one gives a null handle
    // here, and Run then warns and does nothing.
    runtimeNpc_ = Engine::Handle<Engine::Component>(follower ? follower->GetComponent<NPC>() : nullptr);
    // The leading false, -1, -1 turn off the player options of the shared lookup, since
    // followPlayer has already chosen the other branch.
    Char* target = followPlayer ? ResolveActionPlayer(parameters, followPlayerID, -1)
                                : ResolveActionChar(parameters, {false, -1, -1, charToFollowParameterID,
                                                                 charToFollowID, charToFollow.Get()});
    runtimeTarget_ = Engine::Handle<Engine::Component>(target);
}

float ActionCharFollow::Run() {
    auto* npc = dynamic_cast<NPC*>(runtimeNpc_.Get());
    if (!npc) {
        LogWarning("Cannot make a character follow: the NPC to move is missing.");
        return 0.0f;
    }
    // Comes before the target check, so an NPC can be told to stop even when the character to
    // follow is unset or gone.
    if (followType == FollowType::StopFollowing) {
        npc->StopFollowing();
        return 0.0f;
    }
    auto* target = dynamic_cast<Char*>(runtimeTarget_.Get());
    if (!target) {
        LogWarning("Cannot make " + npc->GetSceneObject().GetName() +
                   " follow: the character to follow is missing.");
        return 0.0f;
    }
    // The settings are gathered into a local struct at each run, so changed fields take effect the
    // next time the action runs.
    NPC::FollowSettings settings;
    settings.updateFrequency = updateFrequency;
    settings.followDistance = followDistance;
    settings.followDistanceMax = followDistanceMax;
    settings.faceWhenIdle = faceWhenIdle;
    settings.randomDirection = randomDirection;
    npc->FollowAssign(target, followPlayer, settings);
    return 0.0f;
}

// The strings are the keys used in the action's data, as in the header's example, so renaming one
// cuts off existing data.
void ActionCharFollow::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("npcToMove", npcToMove);
    v.Field("npcToMoveID", npcToMoveID);
    v.Field("npcToMoveParameterID", npcToMoveParameterID);
    v.Field("charToFollow", charToFollow);
    v.Field("charToFollowID", charToFollowID);
    v.Field("charToFollowParameterID", charToFollowParameterID);
    v.Field("followPlayer", followPlayer);
    v.Field("followPlayerID", followPlayerID);
    v.Field("movePlayer", movePlayer);
    v.Field("movePlayerID", movePlayerID);
    v.Field("faceWhenIdle", faceWhenIdle);
    v.Field("updateFrequency", updateFrequency);
    v.Field("followDistance", followDistance);
    v.Field("followDistanceMax", followDistanceMax);
    v.Field("followType", followType);
    v.Field("randomDirection", randomDirection);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::ActionCharFollow::FollowType>::Names() {
    // The numbers must match the FollowType values, and a new value needs its own entry here to
    // have a name.
    static constexpr EnumName names[] = {{0, "StartFollowing"}, {1, "StopFollowing"}};
    return names;
}
}  // namespace Engine
