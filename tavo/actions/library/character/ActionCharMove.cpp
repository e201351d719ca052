/*
 * Starts, stops or resumes a character's movement along a Paths object, and can hold the action
 * list until that movement ends. AssignValues resolves the character and path handles, which Run
 * and Skip then cast back to Char and Paths. The first Run call carries out the chosen method; if
 * StartPath agrees to wait, isRunning sends later calls to a check of whether the character is
 * still on that path. Skip places the character where a path with an end would have left it, and
 * otherwise just starts the path.
 */
#include "tavo/actions/library/character/ActionCharMove.h"

#include "engine/math/Random.h"
#include "tavo/actions/library/character/ActionCharTarget.h"
#include "tavo/characters/NPC.h"
#include "tavo/interaction/PlayerInteraction.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/navigation/Paths.h"

namespace Tavo {
namespace {

// Facing is set from a 2D direction, so z is dropped.
Engine::Vector2 CharMoveFlat(const Engine::Vector3& v) {
    return {v.x, v.y};
}

// Stops the character; a player on its way to a hotspot no longer runs the interaction there.
void CharMoveStop(Char& character, bool stopInstantly) {
    if (&character == KickStarter::player<Char>()) {
        if (PlayerInteraction* interaction = KickStarter::playerInteraction())
            interaction->StopMovingToHotspot();
    }
    character.EndPath();
    if (stopInstantly)
        character.Halt(true);
}

// Run waits for as long as the character stays on the path, so StartPath lets it wait only on
// these types; one that loops or wanders would hold the list indefinitely.
bool CharMoveIsLinear(const Paths& path) {
    return path.pathType == Tavo_PathType::ForwardOnly || path.pathType == Tavo_PathType::ReverseOnly;
}

}  // namespace

ActionCharMove::ActionCharMove() {
    category = ActionCategory::Character;
    title = "Move along path";
    description =
        "Moves the Character along a pre-determined path. Will adhere to the speed setting selected in "
        "the relevant Paths object. Can also be used to stop a character from moving, or resume moving "
        "along a path if it was previously stopped.";
}

void ActionCharMove::AssignValues(ParameterList* parameters) {
    runtimeChar_ = Engine::Handle<Engine::Component>(ResolveActionChar(
        parameters,
        {isPlayer, playerID, playerParameterID, charToMoveParameterID, charToMoveID, charToMove.Get()}));
    Engine::SceneObject* object = AssignFile(parameters, movePathParameterID, movePathID, movePath.Get());
    // A missing object, or one without a Paths component, gives a null handle. Only MoveOnNewPath
    // treats that as an error, since stopping and resuming need no path from this action.
    runtimePath_ = Engine::Handle<Engine::Component>(object ? object->GetComponent<Paths>() : nullptr);
}

bool ActionCharMove::StartPath(Char& character, Paths& path, bool mayWait) {
    const int count = path.NodeCount();
    // -1 means that no random node was picked. The choice is made once, before the teleport, so
    // that the teleport and the SetPath call below use the same node.
    int startNode = -1;
    if (path.pathType == Tavo_PathType::IsRandom && startRandom && count > 1)
        startNode = Engine::Random::Global().Range(0, count);
    if (doTeleport && count > 0) {
        if (startNode >= 0) {
            character.Teleport(path.nodes[static_cast<std::size_t>(startNode)]);
        } else if (path.pathType == Tavo_PathType::ReverseOnly) {
            // A reverse path begins at its last node and faces the one before it: with 4 nodes the
            // character lands on node 3 and looks toward node 2.
            character.Teleport(path.nodes.back());
            if (count > 1)
                character.SetLookDirection(
                    CharMoveFlat(path.nodes[static_cast<std::size_t>(count - 2)] - path.nodes.back()), true);
        } else {
            character.Teleport(path.GetTransform().GetPosition());
            if (count > 1)
                character.SetLookDirection(CharMoveFlat(path.nodes[1] - path.GetTransform().GetPosition()),
                                           true);
        }
    }
    // Skip passes mayWait as false, so skipping neither waits nor logs the warning below.
    bool wait = mayWait && willWait;
    if (wait && !CharMoveIsLinear(path)) {
        LogWarning(
            "Cannot pause while character moves along a linear path, as this will create an indefinite "
            "cutscene.");
        wait = false;
    }
    // These cases mirror the teleport above. With 4 nodes a reverse path is given nodes 2 and 3,
    // the pair used for its starting place and facing. With one node, count - 2 would be -1, so
    // that case takes the plain overload.
    if (startNode >= 0)
        character.SetPath(&path, path.pathSpeed, startNode, 0);
    else if (path.pathType == Tavo_PathType::ReverseOnly && count > 1)
        character.SetPath(&path, path.pathSpeed, count - 2, count - 1);
    else
        character.SetPath(&path);
    return wait;
}

float ActionCharMove::Run() {
    auto* character = dynamic_cast<Char*>(runtimeChar_.Get());
    auto* path = dynamic_cast<Paths*>(runtimePath_.Get());
    // Reached on the calls after a wait has begun. The wait also ends if the character is put on a
    // different path or disappears, so neither can leave the list stuck.
    if (isRunning) {
        if (character && path && character->GetPath() == path)
            return defaultPauseTime;
        isRunning = false;
        return 0.0f;
    }
    // Tested before the method is looked at, so stopping and resuming are refused too when the
    // path field resolves to an object that has a Char.
    if (path && path->GetComponent<Char>()) {
        LogWarning("Can't follow a Path attached to a Character!");
        return 0.0f;
    }
    if (!character) {
        LogWarning("Cannot move a character along a path: the character is missing.");
        return 0.0f;
    }
    if (auto* npc = dynamic_cast<NPC*>(character))
        npc->StopFollowing();
    switch (movePathMethod) {
        case MovePathMethod::MoveOnNewPath:
            if (!path) {
                LogWarning("Cannot move " + character->GetSceneObject().GetName() + ": the path is missing.");
                return 0.0f;
            }
            if (StartPath(*character, *path, true)) {
                isRunning = true;
                return defaultPauseTime;
            }
            return 0.0f;
        case MovePathMethod::ResumeLastSetPath:
            character->ResumeLastPath();
            return 0.0f;
        case MovePathMethod::StopMoving:
            CharMoveStop(*character, stopInstantly);
            return 0.0f;
    }
    return 0.0f;
}

void ActionCharMove::Skip() {
    isRunning = false;
    auto* character = dynamic_cast<Char*>(runtimeChar_.Get());
    Paths* path = dynamic_cast<Paths*>(runtimePath_.Get());
    if (!character || (path && path->GetComponent<Char>()))
        return;
    // Drops the walk that Run may have begun on this path, so that the code below places or
    // restarts the character from a known state.
    if (path && character->GetPath() == path)
        character->EndPath();
    if (auto* npc = dynamic_cast<NPC*>(character))
        npc->StopFollowing();
    if (movePathMethod == MovePathMethod::StopMoving) {
        CharMoveStop(*character, stopInstantly);
        return;
    }
    // From here on the path is the one the character last left, not movePath, so the end placement
    // below applies to the resumed path.
    if (movePathMethod == MovePathMethod::ResumeLastSetPath) {
        path = character->GetLastPath();
        character->ResumeLastPath();
    }
    if (!path || path->NodeCount() == 0)
        return;
    const std::vector<Engine::Vector3>& nodes = path->nodes;
    const std::size_t n = nodes.size();
    // Movement is ended before the teleport so that it can't carry the character on from the final
    // node. For nodes (0,0), (4,0), (4,3) the character lands on (4,3) with direction (0,3); the
    // reverse case lands on (0,0) with direction (-4,0). A single node gives no stretch to face
    // along, so the facing is left alone.
    if (path->pathType == Tavo_PathType::ForwardOnly) {
        character->EndPath();
        character->Halt(true);
        character->Teleport(nodes.back());
        if (n > 1)
            character->SetLookDirection(CharMoveFlat(nodes[n - 1] - nodes[n - 2]), true);
    } else if (path->pathType == Tavo_PathType::ReverseOnly) {
        character->EndPath();
        character->Halt(true);
        character->Teleport(nodes.front());
        if (n > 1)
            character->SetLookDirection(CharMoveFlat(nodes[0] - nodes[1]), true);
    } else if (movePathMethod == MovePathMethod::MoveOnNewPath) {
        // Other path types have no final place to jump to, so a new path is simply started. A
        // resumed one was already set going by ResumeLastPath above.
        StartPath(*character, *path, false);
    }
}

// The runtime handles are left out because AssignValues fills them again from these fields.
void ActionCharMove::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("movePathMethod", movePathMethod);
    v.Field("charToMove", charToMove);
    v.Field("charToMoveID", charToMoveID);
    v.Field("charToMoveParameterID", charToMoveParameterID);
    v.Field("isPlayer", isPlayer);
    v.Field("playerID", playerID);
    v.Field("playerParameterID", playerParameterID);
    v.Field("movePath", movePath);
    v.Field("movePathID", movePathID);
    v.Field("movePathParameterID", movePathParameterID);
    v.Field("stopInstantly", stopInstantly);
    v.Field("doTeleport", doTeleport);
    v.Field("startRandom", startRandom);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::ActionCharMove::MovePathMethod>::Names() {
    static constexpr EnumName names[] = {{0, "MoveOnNewPath"}, {1, "StopMoving"}, {2, "ResumeLastSetPath"}};
    return names;
}
}  // namespace Engine
