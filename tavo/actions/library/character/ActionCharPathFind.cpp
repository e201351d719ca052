/*
 * Walks a character to a destination object, either along points from the navigation engine or
 * straight to it. AssignValues resolves the character, marker and time limit. The first Run call
 * sets up the character's own Paths component and starts the walk; when waiting, later calls poll
 * for arrival, count down the limit and then handle the optional turn. Skip jumps to the end of
 * the same kind of route, and Run reuses it when the time limit calls for a teleport.
 */
#include "tavo/actions/library/character/ActionCharPathFind.h"

#include "engine/time/Time.h"
#include "tavo/characters/NPC.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/navigation/NavigationManager.h"

namespace Tavo {

ActionCharPathFind::ActionCharPathFind() {
    category = ActionCategory::Character;
    title = "Move to point";
    description =
        "Moves a character to a given Marker object, through the scene's walkable area when "
        "pathfinding is on.";
}

void ActionCharPathFind::AssignValues(ParameterList* parameters) {
    Engine::SceneObject* character = nullptr;
    if (isPlayer) {
        Engine::Component* player = KickStarter::player<Char>();
        character = player ? &player->GetSceneObject() : nullptr;
    } else {
        character = AssignFile(parameters, charToMoveParameterID, charToMoveID, charToMove.Get());
    }
    // An object without a Char leaves the handle null, which Run reports and Skip ignores.
    Char* found = character ? character->GetComponent<Char>() : nullptr;
    runtimeChar_ = Engine::Handle<Engine::Component>(found);
    runtimeMarker_ = Engine::Handle<Engine::SceneObject>(
        AssignFile(parameters, markerParameterID, markerID, marker.Get()));
    runtimeMaxTime_ = AssignFloat(parameters, maxTimeParameterID, maxTime);
}

// The one source of routes for both walking and skipping. Without pathfinding, a manager or an
// engine, the route is the target alone, which gives a straight line.
std::vector<Engine::Vector3> ActionCharPathFind::Points(Char& character,
                                                        const Engine::Vector3& target) const {
    NavigationManager* navigation = pathFind ? KickStarter::navigationManager() : nullptr;
    if (navigation && navigation->navigationEngine)
        return navigation->navigationEngine->GetPointsArray(character.GetTransform().GetPosition(), target,
                                                            &character);
    return {target};
}

Engine::Vector3 ActionCharPathFind::FinalPoint(Char& character,
                                               const Engine::SceneObject& destination) const {
    const Engine::Vector3 target = destination.GetTransform().GetPosition();
    const std::vector<Engine::Vector3> points = Points(character, target);
    // The route's last point is preferred to the marker's position, because that is where a walk
    // along those points would finish. An empty route falls back to the marker.
    return points.empty() ? target : points.back();
}

float ActionCharPathFind::Run() {
    auto* character = dynamic_cast<Char*>(runtimeChar_.Get());
    Engine::SceneObject* destination = Destination();
    if (!isRunning) {
        // Nothing clears this flag when a run ends, so without the reset a second run would skip
        // its turn at the marker.
        turning_ = false;
        if (!character || !destination) {
            LogWarning("Cannot move a character: the character or the marker is missing.");
            return 0.0f;
        }
        if (auto* npc = dynamic_cast<NPC*>(character))
            npc->StopFollowing();
        Paths* own = character->GetOwnPath();
        if (!own) {
            LogWarning("Cannot move a character with no Paths component");
            return 0.0f;
        }
        // The walk uses the character's own Paths component. ForwardOnly gives it an end, which
        // the wait below relies on to see the arrival.
        own->pathType = Tavo_PathType::ForwardOnly;
        own->pathSpeed = speed;
        const Engine::Vector3 target = destination->GetTransform().GetPosition();
        const SettingsManager* settings = KickStarter::settingsManager();
        const float threshold = settings ? settings->GetDestinationThreshold() : 0.1f;
        const Engine::Vector3 at = character->GetTransform().GetPosition();
        const float dx = target.x - at.x;
        const float dy = target.y - at.y;
        // Compares squares, which avoids a square root, and ignores z. With a threshold of 0.1, an
        // offset of (0.03, 0.04) gives 0.0025 against 0.01, so the character stays put; an offset
        // of (0.3, 0) gives 0.09, so it walks.
        if (dx * dx + dy * dy <= threshold * threshold)
            return 0.0f;
        character->MoveAlongPoints(Points(*character, target), speed == PathSpeed::Run, pathFind);
        // doFloat counts only for straight-line moves; with pathFind on, the flag is forced off.
        own->affectY = pathFind ? false : doFloat;
        if (!willWait)
            return 0.0f;
        isRunning = true;
        // Reloaded on each waiting run, so time used up by an earlier run doesn't shorten this
        // one.
        timer_ = runtimeMaxTime_;
        return defaultPauseTime;
    }
    if (!character) {
        isRunning = false;
        return 0.0f;
    }
    if (character->IsMovingAlongPath()) {
        // The limit covers the walk only, not the turn that follows it. On timeout, Skip also
        // applies faceAfter at once, while StopMoving leaves the character where it is without
        // turning it to the marker's facing.
        if (doTimeLimit) {
            timer_ -= static_cast<float>(Engine::Time::DeltaTime());
            if (timer_ <= 0.0f) {
                if (onReachTimeLimit == OnReachTimeLimit::TeleportToDestination) {
                    Skip();
                } else {
                    character->Halt();
                }
                isRunning = false;
                return 0.0f;
            }
        }
        return defaultPauseTime;
    }
    if (faceAfter && destination) {
        // The turn is requested once; later calls only wait for IsTurning to become false.
        if (!turning_) {
            const Engine::Vector3 forward = destination->GetTransform().GetForward();
            character->SetLookDirection({forward.x, forward.y}, false);
            turning_ = true;
        }
        if (character->IsTurning())
            return defaultPauseTime;
    }
    isRunning = false;
    return 0.0f;
}

void ActionCharPathFind::Skip() {
    auto* character = dynamic_cast<Char*>(runtimeChar_.Get());
    Engine::SceneObject* destination = Destination();
    if (!character || !destination)
        return;
    if (auto* npc = dynamic_cast<NPC*>(character))
        npc->StopFollowing();
    // Must be worked out before the teleport, since the route starts from the character's current
    // position.
    const Engine::Vector3 end = FinalPoint(*character, *destination);
    character->EndPath();
    character->Halt();
    character->Teleport(end);
    if (faceAfter) {
        const Engine::Vector3 forward = destination->GetTransform().GetForward();
        // Passes true where Run passes false: a skip leaves no later call to wait for a gradual
        // turn.
        character->SetLookDirection({forward.x, forward.y}, true);
    }
}

void ActionCharPathFind::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("isPlayer", isPlayer);
    v.Field("playerID", playerID);
    v.Field("playerParameterID", playerParameterID);
    v.Field("charToMove", charToMove);
    v.Field("charToMoveID", charToMoveID);
    v.Field("charToMoveParameterID", charToMoveParameterID);
    v.Field("marker", marker);
    v.Field("markerID", markerID);
    v.Field("markerParameterID", markerParameterID);
    v.Field("speed", speed);
    v.Field("pathFind", pathFind);
    v.Field("doFloat", doFloat);
    v.Field("doTimeLimit", doTimeLimit);
    v.Field("maxTime", maxTime);
    v.Field("maxTimeParameterID", maxTimeParameterID);
    v.Field("onReachTimeLimit", onReachTimeLimit);
    v.Field("faceAfter", faceAfter);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::ActionCharPathFind::OnReachTimeLimit>::Names() {
    static constexpr EnumName names[] = {{0, "TeleportToDestination"}, {1, "StopMoving"}};
    return names;
}
}  // namespace Engine
