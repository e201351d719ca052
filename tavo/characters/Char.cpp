/*
 * Drives a character one step at a time: the path gives a heading in moveDirection_, a speed
 * factor ramps up or down, the transform moves by both, and the facing turns after the heading.
 * charState links these stages: SetPath and SetNextNodes set Move, pausing or leaving a path leads
 * to Decelerate or Idle, and SpeedUpdate or MoveUpdate settles a slowing character to Idle. A path
 * walked to its end keeps hasExactDestination_ so the slowdown can finish on the spot, while
 * EndPath and Halt clear it. The character's own Paths component holds computed routes and is
 * reused; other paths are remembered for ResumeLastPath.
 */
#include "tavo/characters/Char.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/actions/RuntimeActionList.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/navigation/NavigationManager.h"

namespace Tavo {
namespace {

// Nearer than this to its destination a stopping character is there.
constexpr float kCharArrived = 0.005f;

// Distances and headings ignore z, so a node at another depth still counts as reached.
Engine::Vector2 CharFlat(const Engine::Vector3& v) {
    return {v.x, v.y};
}

}  // namespace

Char::Char() {
    _spriteDirectionData.Update();
}

void Char::Awake() {
    _spriteDirectionData.Update();
    originalScale_ = SpriteTransform().GetLocalScale();
    // Taken before later changes to the clip names, so that ResetBaseClips has the authored ones
    // to go back to.
    baseIdle_ = idleAnimSprite;
    baseWalk_ = walkAnimSprite;
    baseRun_ = runAnimSprite;
    baseTalk_ = talkAnimSprite;
}

void Char::FaceInstantly(const Engine::Vector3& facing) {
    const Engine::Vector2 flat{facing.x, facing.y};
    // The limit is a squared length: a facing shorter than 0.0001 in x and y counts as none.
    if (flat.SqrMagnitude() < 1e-8f)
        return;
    SetLookDirection(flat, true);
    StopTurning();
}

void Char::OnEnable() {
    RegisterWithStateHandler();
}

void Char::RegisterWithStateHandler() {
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Register(static_cast<IChar*>(this));
}

void Char::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Unregister(static_cast<IChar*>(this));
}

// --- Starting and stopping ---------------------------------------------------------------------

void Char::MoveToPoint(const Engine::Vector3& point, bool run, bool usePathfinding) {
    std::vector<Engine::Vector3> points{point};
    // Without a navigation engine the route is the single point, walked to in a straight line.
    NavigationManager* navigation = usePathfinding ? KickStarter::navigationManager() : nullptr;
    if (navigation && navigation->navigationEngine)
        points = navigation->navigationEngine->GetPointsArray(GetTransform().GetPosition(), point, this);
    MoveAlongPoints(points, run, usePathfinding);
}

void Char::MoveAlongPoints(const std::vector<Engine::Vector3>& points, bool run, bool allowUpdating) {
    Paths* own = GetOwnPath();
    if (!own) {
        TavoDebug::LogWarning(GetSceneObject().GetName() + " cannot pathfind without a Paths component",
                              this);
        return;
    }
    if (points.empty())
        return;
    own->BuildNavPath(points);
    // SetPath heads for node 1 by default, so a route needs two nodes. Passing false lets a turn
    // in progress carry on.
    if (own->NodeCount() < 2) {
        // Already there.
        Halt(false);
        return;
    }
    SetPath(own, run ? PathSpeed::Run : PathSpeed::Walk);
    const SettingsManager* settings = KickStarter::settingsManager();
    // Must follow SetPath, which resets the timer to -1. PathUpdate counts down only a value above
    // 0, so a frequency of 0 also means the route is not recomputed.
    pathfindUpdateTime_ =
        allowUpdating && settings ? std::max(0.0f, settings->pathfindUpdateFrequency) : -1.0f;
}

void Char::SetPath(Paths* path, PathSpeed speed, int targetNode, int prevNode) {
    if (!path)
        return;
    if (path->NodeCount() < 2 || targetNode < 0 || targetNode >= path->NodeCount()) {
        TavoDebug::LogWarning("Cannot move " + GetSceneObject().GetName() + " along the path " +
                                  path->GetSceneObject().GetName() + ": it has no node " +
                                  std::to_string(targetNode) + " to walk to.",
                              this);
        return;
    }
    // Setting the path already being followed keeps its pause; a different path starts unpaused.
    if (path != activePath_.Get())
        pausePath_ = false;
    targetNode_ = targetNode;
    prevNode_ = prevNode;
    activePath_ = Engine::Handle<Paths>(path);
    // Stored as a copy, because RememberLastPath may cut the node list before the character has
    // finished slowing down.
    if (path->pathType == Tavo_PathType::ReverseOnly || path->nodes.empty())
        exactDestination_ = path->GetTransform().GetPosition();
    else
        exactDestination_ = path->nodes.back();
    hasExactDestination_ = true;
    isRunning_ = speed == PathSpeed::Run;
    // Only a character at a standstill turns on the spot first; one already moving turns as it
    // walks.
    isTurningBeforeWalking_ = turnBeforeWalking && moveSpeed_ <= 0.0f;
    if (charState == CharState::Custom || charState == CharState::Idle || charState == CharState::Decelerate)
        charState = CharState::Move;
    pathfindUpdateTime_ = -1.0f;
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnCharacterSetPath(this, path);
}

void Char::RememberLastPath() {
    Paths* path = activePath_.Get();
    if (!path)
        return;
    // The own path is a scratch route, so it is cut to at most one node and not remembered. Only
    // other paths can be resumed.
    if (path == GetOwnPath()) {
        path->nodes.resize(std::min<std::size_t>(path->nodes.size(), 1));
        return;
    }
    lastPath_ = activePath_;
    lastTargetNode_ = targetNode_;
    lastPrevNode_ = prevNode_;
}

// Leaves the path but lets the speed run down, whereas Halt stops at once. RememberLastPath has to
// come before activePath_ is cleared, since it reads it.
void Char::EndPath() {
    StopTurning();
    RememberLastPath();
    activePath_ = {};
    // Left mid-way: slow to a stop where it is, not at the dropped path's destination.
    hasExactDestination_ = false;
    if (charState == CharState::Move)
        charState = CharState::Decelerate;
}

void Char::Halt(bool haltTurning) {
    RememberLastPath();
    activePath_ = {};
    moveSpeed_ = 0.0f;
    if (haltTurning)
        StopTurning();
    hasExactDestination_ = false;
    // A Custom state is kept, so halting does not cut off a custom clip.
    if (charState == CharState::Move || charState == CharState::Decelerate)
        charState = CharState::Idle;
}

// Overrides any state, Custom included, but keeps the active path, unlike Halt.
void Char::ForceIdle() {
    charState = CharState::Idle;
    moveSpeed_ = 0.0f;
}

// activePath_ stays set, so PathUpdate can time the pause and the slowdown does not aim for the
// final destination. A negative time counts as 0 and ends at the next update, unless a node's list
// is still running.
void Char::PausePath(float pauseTime) {
    if (retroPathfinding) {
        moveSpeed_ = 0.0f;
        charState = CharState::Idle;
    } else {
        charState = CharState::Decelerate;
    }
    pausePath_ = true;
    pausePathTime_ = std::max(0.0f, pauseTime);
}

void Char::ResumeLastPath() {
    if (Paths* last = lastPath_.Get())
        SetPath(last, last->pathSpeed, lastTargetNode_, lastPrevNode_);
}

void Char::Teleport(const Engine::Vector3& position) {
    GetTransform().SetPosition(position);
}

Engine::Vector3 Char::GetTargetPosition(bool wantFinalDestination) const {
    const Paths* path = activePath_.Get();
    if (!path || path->nodes.empty())
        return GetTransform().GetPosition();
    if (wantFinalDestination)
        return path->nodes.back();
    // The index can be out of range, as SetNextNodes stores -1 at the end of a path; -1 gives node
    // 0, and 7 on a five-node path gives node 4.
    const int node = std::clamp(targetNode_, 0, path->NodeCount() - 1);
    return path->nodes[static_cast<std::size_t>(node)];
}

// --- Following a path ----------------------------------------------------------------------------

float Char::ArrivalRadius() const {
    if (retroPathfinding)
        return 0.01f;
    const SettingsManager* settings = KickStarter::settingsManager();
    float radius = settings ? settings->GetDestinationThreshold() : 0.1f;
    if (isRunning_ && motionControl == MotionControl::Automatic && walkSpeedScale > 0.0f) {
        const float ratio = runSpeedScale / walkSpeedScale;
        const float rate = std::clamp(deceleration > 0.0f ? deceleration : acceleration, 1.0f, 20.0f);
        // Widens the radius for a runner, less so the harder it brakes. With speeds 6 and 2 the
        // ratio is 3; at rate 6 the factor is 3 - 0.1 * 6 = 2.4, so a threshold of 0.1 becomes
        // 0.24. At rate 20 the factor is 1.
        radius *= ratio + ((1.0f - ratio) / 20.0f) * rate;
    }
    return radius;
}

void Char::PathUpdate(float deltaTime) {
    Paths* path = activePath_.Get();
    if (!path || path->nodes.empty())
        return;
    if (pausePath_) {
        // The pause time starts to count only once the node's list has finished.
        if (IsNodeListRunning())
            return;
        pausePathTime_ -= deltaTime;
        if (pausePathTime_ <= 0.0f)
            SetNextNodes(true);
        return;
    }
    if (targetNode_ < 0 || targetNode_ >= path->NodeCount()) {
        TavoDebug::LogWarning(
            "Invalid node target - cannot update pathfinding on " + GetSceneObject().GetName(), this);
        return;
    }
    if (pathfindUpdateTime_ > 0.0f) {
        pathfindUpdateTime_ -= deltaTime;
        if (pathfindUpdateTime_ <= 0.0f && path == GetOwnPath()) {
            // Copied by value, because MoveToPoint rebuilds the node list this point comes from.
            const Engine::Vector3 destination = path->nodes.back();
            MoveToPoint(destination, isRunning_, true);
            return;
        }
    }
    const Engine::Vector3 target = path->nodes[static_cast<std::size_t>(targetNode_)];
    const Engine::Vector2 offset = CharFlat(target) - CharFlat(GetTransform().GetPosition());
    const float distance = offset.Magnitude();
    if (distance > 0.0f)
        moveDirection_ = offset / distance;
    // A next node of -1 means the target is the last one, so a runner walks the final stretch.
    // Running is not restored until SetPath is called again, and the arrival radius shrinks with
    // it.
    if (isRunning_ && path->GetNextNode(targetNode_, prevNode_, IsPlayerControlled()) == -1 &&
        distance < runDistanceThreshold) {
        isRunning_ = false;
    }
    if (distance > ArrivalRadius())
        return;
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnCharacterReachNode(this, path, targetNode_);
    // A command that makes the character wait takes over the pause here, even at the last node.
    // Otherwise the plain node pause below applies, and that one is skipped at the last node.
    if (const NodeCommand* command = path->CommandAt(targetNode_)) {
        if (RunNodeCommand(*path, *command)) {
            PausePath(path->nodePause);
            return;
        }
    }
    if (path->nodePause > 0.0f && path->GetNextNode(targetNode_, prevNode_, IsPlayerControlled()) != -1)
        PausePath(path->nodePause);
    else
        SetNextNodes(false);
}

bool Char::RunNodeCommand(const Paths& path, const NodeCommand& command) {
    ActionList* started = nullptr;
    if (path.commandSource == Paths::CommandSource::InScene) {
        Engine::SceneObject* object = command.cutscene.Get();
        ActionList* list = object ? object->GetComponent<ActionList>() : nullptr;
        if (!list)
            return false;
        // Set before Interact, so the list already refers to this character when it starts.
        if (ActionParameter* parameter = FindParameter(&list->parameters, command.parameterID))
            parameter->SetValue(&GetSceneObject());
        list->Interact();
        started = list;
    } else {
        auto* asset = dynamic_cast<ActionListAsset*>(command.actionListAsset.Get());
        if (!asset)
            return false;
        started = command.parameterID >= 0 ? RunActionListAsset(asset, &GetSceneObject())
                                           : RunActionListAsset(asset, 0, false);
    }
    nodeActionList_ = Engine::Handle<ActionList>(started);
    // With no list started there is nothing to wait for, so the path goes on.
    return command.pausesCharacter && started;
}

bool Char::IsNodeListRunning() const {
    const ActionList* list = nodeActionList_.Get();
    const ActionListManager* manager = KickStarter::actionListManager();
    return list && manager && manager->IsListRunning(*list);
}

void Char::SetNextNodes(bool justResumedPath) {
    Paths* path = activePath_.Get();
    pausePath_ = false;
    if (!path)
        return;
    // Asked before the two indices change, since the next node depends on both where the character
    // came from and where it has arrived.
    const int next = path->GetNextNode(targetNode_, prevNode_, IsPlayerControlled());
    prevNode_ = targetNode_;
    targetNode_ = next;
    // On a loop of nodes 0 to 3, reaching 3 gives next 0: the character jumps there, and the
    // second call picks the node after 0 instead of walking back to it.
    if (next == 0 && path->pathType == Tavo_PathType::Loop && path->teleportToStart && !path->nodes.empty()) {
        Teleport(path->nodes[0]);
        SetNextNodes(false);
        return;
    }
    if (next == -1) {
        EndReachedPath();
        return;
    }
    charState = CharState::Move;
    if (justResumedPath && turnBeforeWalking)
        isTurningBeforeWalking_ = true;
}

void Char::EndReachedPath() {
    Paths* path = activePath_.Get();
    StopTurning();
    // Raised while the path is still active, so listeners can query it on the character.
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnCharacterEndPath(this, path);
    RememberLastPath();
    activePath_ = {};
    pathfindUpdateTime_ = -1.0f;
    // Retro mode snaps to the destination and stops. Otherwise hasExactDestination_ stays set with
    // no active path, the combination SpeedUpdate and MoveUpdate test for to glide to the exact
    // point.
    if (retroPathfinding) {
        if (hasExactDestination_)
            GetTransform().SetPosition(exactDestination_);
        moveSpeed_ = 0.0f;
        charState = CharState::Idle;
    } else if (charState == CharState::Move) {
        charState = CharState::Decelerate;
    }
}

// --- Speed, movement and turning -----------------------------------------------------------------

void Char::SpeedUpdate(float deltaTime) {
    const float walk = walkSpeedScale > 0.0f ? walkSpeedScale : 1.0f;
    // Walking is 1; running at speeds 6 and 2 is 3. A walk scale of 0 is replaced by 1 to avoid
    // dividing by zero.
    const float target = moveDirection_.Magnitude() * (isRunning_ ? runSpeedScale / walk : 1.0f);
    const float down = deceleration > 0.0f ? deceleration : acceleration;
    switch (charState) {
        case CharState::Idle:
            moveSpeed_ = 0.0f;
            return;
        case CharState::Move:
            if (isTurningBeforeWalking_) {
                // Turning on the spot first; walking starts once the facing has caught up.
                moveSpeed_ = 0.0f;
                // TurnUpdate runs later in the step, so the new heading is set here; otherwise
                // IsTurning would test the old one and walking could start too soon.
                if (moveDirection_.SqrMagnitude() > 0.0f)
                    targetLookDirection_ = moveDirection_;
                isTurningBeforeWalking_ = IsTurning() || targetLookDirection_.SqrMagnitude() <= 0.0f;
                if (isTurningBeforeWalking_)
                    return;
            }
            // Closes a share of the gap each step: at acceleration 6 and 0.02 s it is 12%, so from
            // 0 towards 1 the speed goes 0.12, then 0.2256. The cap of 1 prevents overshoot on
            // long frames.
            moveSpeed_ = retroPathfinding
                             ? target
                             : moveSpeed_ + (target - moveSpeed_) * std::min(1.0f, deltaTime * acceleration);
            return;
        case CharState::Custom:
        case CharState::Decelerate:
            moveSpeed_ += (0.0f - moveSpeed_) * std::min(1.0f, deltaTime * down);
            if (charState == CharState::Decelerate && hasExactDestination_ && !activePath_.IsAlive()) {
                // Slow down over what is left, so the character ends at its destination rather
                // than short of it.
                const float left =
                    (CharFlat(exactDestination_) - CharFlat(GetTransform().GetPosition())).Magnitude();
                const float pace = walkSpeedScale * sortingMapScale_;
                if (left > kCharArrived && pace > 0.0f) {
                    // A floor that shrinks with the distance: 0.1 left, rate 6 and pace 2 give
                    // 0.3.
                    moveSpeed_ = std::max(moveSpeed_, std::min(1.0f, left * down / pace));
                    return;
                }
            }
            if (moveSpeed_ < 0.01f) {
                moveSpeed_ = 0.0f;
                if (charState != CharState::Custom)
                    charState = CharState::Idle;
            }
            return;
    }
}

void Char::MoveUpdate(float deltaTime) {
    if (motionControl != MotionControl::Automatic || moveSpeed_ <= 0.0f)
        return;
    Engine::Vector2 velocity = moveDirection_ * (moveSpeed_ * walkSpeedScale * sortingMapScale_);
    const float magnitude = velocity.Magnitude();
    if (magnitude > 0.0f) {
        const SceneSettings* scene = KickStarter::sceneSettings();
        const float reduction = scene ? scene->GetVerticalReductionFactor() : 1.0f;
        const float cosUp = std::fabs(velocity.y) / magnitude;
        // Blends by how vertical the motion is. With a reduction of 0.5, straight up moves at 0.5,
        // sideways at 1 and a diagonal at about 0.65.
        velocity *= cosUp * reduction + (1.0f - cosUp);
    }
    Engine::Vector3 position = GetTransform().GetPosition();
    Engine::Vector2 step = velocity * deltaTime;
    // Slowing down after the last node ends at the destination, never past it.
    if (charState == CharState::Decelerate && hasExactDestination_ && !activePath_.IsAlive()) {
        const Engine::Vector2 rest = CharFlat(exactDestination_) - CharFlat(position);
        const float left = rest.Magnitude();
        // A step of 0.04 with 0.03 left is cut to 0.03 and ends the movement; a longer way keeps
        // the step length but aims it at the destination.
        if (left <= std::max(step.Magnitude(), kCharArrived)) {
            step = rest;
            moveSpeed_ = 0.0f;
            charState = CharState::Idle;
        } else if (left > 0.0f) {
            step = rest / left * step.Magnitude();
        }
    }
    position.x += step.x;
    position.y += step.y;
    GetTransform().SetPosition(position);
}

void Char::SetLookDirection(const Engine::Vector2& direction, bool isInstant) {
    // A zero direction has no angle, so the previous facing stays.
    if (direction.SqrMagnitude() <= 0.0f)
        return;
    targetLookDirection_ = direction.Normalized();
    if (isInstant)
        lookDirection_ = targetLookDirection_;
}

bool Char::IsTurning() const {
    return Engine::Vector2::Angle(lookDirection_, targetLookDirection_) > turningAngleThreshold;
}

void Char::TurnUpdate(float deltaTime) {
    if (charState == CharState::Move && moveDirection_.SqrMagnitude() > 0.0f)
        targetLookDirection_ = moveDirection_;
    if (targetLookDirection_.SqrMagnitude() <= 0.0f) {
        turnRate_ = 0.0f;
        return;
    }
    // Turn through the angle between the two (a blend of opposite directions would never turn).
    const float current = std::atan2(lookDirection_.y, lookDirection_.x);
    const float wanted = std::atan2(targetLookDirection_.y, targetLookDirection_.x);
    constexpr float kPi = 3.14159265358979f;
    // Wraps to the shorter way round: from 170 to -170 degrees the raw difference is -340, which
    // becomes 20.
    float delta = std::remainder(wanted - current, 2.0f * kPi);
    if (std::fabs(delta) < 1e-4f) {
        lookDirection_ = targetLookDirection_;
        turnRate_ = 0.0f;
        return;
    }
    // At turnSpeed 7 and 0.02 s, 14% of the angle is covered: 12.6 of 90 degrees, a turnRate_ of
    // 630 degrees per second.
    const float step = delta * std::min(1.0f, deltaTime * turnSpeed);
    const float turned = current + step;
    lookDirection_ = {std::cos(turned), std::sin(turned)};
    turnRate_ = deltaTime > 0.0f ? step / deltaTime * (180.0f / kPi) : 0.0f;
}

void Char::_Update() {
    Step(static_cast<float>(Engine::Time::DeltaTime()));
}

// The order matters: PathUpdate sets the heading the next three stages use, and MoveUpdate needs
// the speed of this same step.
void Char::Step(float deltaTime) {
    BeforeStep(deltaTime);
    PathUpdate(deltaTime);
    SpeedUpdate(deltaTime);
    MoveUpdate(deltaTime);
    TurnUpdate(deltaTime);
    HeadUpdate(deltaTime);
    AnimUpdate();
}

}  // namespace Tavo
