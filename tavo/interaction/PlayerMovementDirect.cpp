// PlayerMovement: direct, drag and straight-to-cursor control.

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "tavo/characters/Player.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/interaction/PlayerInteraction.h"
#include "tavo/interaction/PlayerMovement.h"
#include "tavo/interaction/WalkableSearch.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/navigation/NavigationManager.h"

namespace Tavo {
namespace {

// Upper limit, in world units, on how far ahead of the player a steering target is placed; a
// caller's maxDistance can only shorten it.
constexpr float kPlayerSteerAheadDistance = 0.5f;

// A missing interaction service counts as no walk. Direct and drag control ask this before
// stopping on idle input, because otherwise a player sent to a hotspot would be halted on the next
// frame without keys or drag.
bool PlayerDirectWalkingToHotspot() {
    const auto* interaction = KickStarter::playerInteraction<PlayerInteraction>();
    return interaction && interaction->GetHotspotMovingTo();
}

}  // namespace

// Meant to be called on every idle frame. The first call after steering clears steering_ and
// halts; later calls reach the second branch, which touches just a player that is moving without a
// path.
void PlayerMovement::StopSteering(Player& player) {
    if (steering_) {
        // Steering aims a short way ahead each frame: when the input stops, the player stops where
        // it is rather than gliding on to that point.
        steering_ = false;
        player.Halt(false);
        return;
    }
    // A walk this service did not start (a scripted one) is left alone.
    if (player.charState == CharState::Move && !player.IsMovingAlongPath())
        player.charState = CharState::Decelerate;
}

// The length of direction has no effect on the step: (3, 4) has length 5 and gives a target (0.3,
// 0.4) ahead, or (0.12, 0.16) with a maxDistance of 0.2. The target is so close that callers have
// to steer again each frame to keep the player going. Setting steering_ is what lets StopSteering
// halt this walk later.
void PlayerMovement::SteerPlayer(Player& player, Engine::Vector2 direction, bool run, float maxDistance) {
    const float length = direction.Magnitude();
    // Written as a negated comparison so that a NaN length is turned away along with zero, before
    // the division below.
    if (!(length > 0.0f))
        return;
    const Engine::Vector3 position = player.GetTransform().GetPosition();
    const Engine::Vector2 ahead = direction / length * std::min(kPlayerSteerAheadDistance, maxDistance);
    player.MoveAlongPoints({Engine::Vector3(position.x + ahead.x, position.y + ahead.y, position.z)}, run);
    steering_ = true;
}

void PlayerMovement::DirectControlPlayer(Player& player, const PlayerInput& input) {
    const Engine::Vector2 keys = input.moveKeys;
    if (keys.SqrMagnitude() <= 0.0f) {
        // Stored on idle frames too; otherwise a later press would be compared with keys from
        // before the pause and could lose a frame as a false release.
        lastFrameMoveKeys = keys;
        if (!PlayerDirectWalkingToHotspot())
            StopSteering(player);
        return;
    }
    // One axis let go of a diagonal: wait a frame so that the player does not jolt.
    const bool releasedX = keys.x == 0.0f && lastFrameMoveKeys.x != 0.0f;
    const bool releasedY = keys.y == 0.0f && lastFrameMoveKeys.y != 0.0f;
    // Stored before the early return, so the wait lasts a single frame: after (1, 1), keys of (1,
    // 0) set releasedY and skip this frame, while the next (1, 0) is compared with itself and
    // steers.
    lastFrameMoveKeys = keys;
    if (releasedX || releasedY)
        return;
    SteerPlayer(player, keys, input.playerIsControlledRunning);
}

// Steers while the drag is fast enough and stops when it ends or slows down. Both stops spare a
// walk to a hotspot.
void PlayerMovement::DragPlayer(Player& player, PlayerInput& input) {
    if (input.GetDragState() == DragState::None) {
        input.ResetDragMovement();
        if (!PlayerDirectWalkingToHotspot())
            StopSteering(player);
        return;
    }
    // A drag that belongs to something else neither steers nor stops the player.
    if (input.GetDragState() != DragState::Player)
        return;
    if (!input.IsDragMoveSpeedOverWalkThreshold()) {
        if (!PlayerDirectWalkingToHotspot())
            StopSteering(player);
        return;
    }
    SteerPlayer(player, input.moveKeys, input.playerIsControlledRunning);
}

// Runs down the two timers that MoveStraightToCursor reads: the wait before the next path may be
// computed, and the time a press must last before it counts as a hold.
void PlayerMovement::UpdateMoveStraightToCursorTime(const PlayerInput& input) {
    const float delta = static_cast<float>(Engine::Time::DeltaTime());
    // A negative or non-finite frame time counts as 0, so the timers cannot grow or turn into NaN.
    const float frame = std::isfinite(delta) && delta > 0.0f ? delta : 0.0f;
    if (moveStraightToCursorUpdateTime > 0.0f)
        moveStraightToCursorUpdateTime = std::max(0.0f, moveStraightToCursorUpdateTime - frame);
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->clickHoldSeparationStraight > 0.0f && settings->singleTapStraight) {
        // The hold timer is refilled while the mouse state is Normal and runs down in any other
        // state. With a separation of 0.5 and frames of 0.25, it reaches 0 on the second pressed
        // frame.
        if (input.GetMouseState() == MouseState::Normal)
            moveStraightToCursorHoldTime = settings->clickHoldSeparationStraight;
        else
            moveStraightToCursorHoldTime = std::max(0.0f, moveStraightToCursorHoldTime - frame);
    } else {
        // With no tap to tell apart from a hold, a zero timer lets a press steer at once.
        moveStraightToCursorHoldTime = 0.0f;
    }
}

// Handles a single tap first and a held pointer after it. A held pointer is followed either by
// steering each frame or, with a positive pathfindUpdateFrequency, by computing paths at
// intervals. The settings manager must exist, as it is dereferenced without a check.
void PlayerMovement::MoveStraightToCursor(Player& player, PlayerInput& input) {
    const SettingsManager& settings = *KickStarter::settingsManager();
    if (player.AllDirectionsLocked()) {
        StopSteering(player);
        return;
    }
    if (input.GetDragState() == DragState::None) {
        input.ResetDragMovement();
        // With no drag going on, a player on a path is not stopped here, so a walk begun by a tap
        // can carry on.
        if (!player.IsMovingAlongPath())
            StopSteering(player);
    }
    const float threshold = settings.GetDestinationThreshold(0.1f);
    // The running lock overrides the distance. Without a lock and with a dragRunThreshold of 2, a
    // target 3 away is run to and one exactly 2 away is walked to.
    auto runFor = [&player, &settings](float distance) {
        if (player.runningLocked == PlayerMoveLock::AlwaysWalk)
            return false;
        return player.runningLocked == PlayerMoveLock::AlwaysRun || distance > settings.dragRunThreshold;
    };
    auto distanceTo = [&player](const Engine::Vector3& target) {
        const Engine::Vector3 here = player.GetTransform().GetPosition();
        return Engine::Vector2{target.x - here.x, target.y - here.y}.Magnitude();
    };
    // A point of (0, 0, 0) stands for no ground found, which is why the callers compare the result
    // with zero before using it.
    auto clickPoint = [this, &input, &settings]() {
        const Engine::Vector3 direct = ClickPoint(input.GetMousePosition(), true);
        if (direct.x != 0.0f || direct.y != 0.0f || direct.z != 0.0f)
            return direct;
        // The search around a missed tap, as for point and click (the ring also looks down).
        WalkableSearchRings rings = ClickSearchRings(settings);
        rings.radial = true;
        Engine::Vector3 found;
        SearchAroundScreenPoint(input.GetMousePosition(), rings, [this, &found](Engine::Vector2 probe) {
            const Engine::Vector3 point = ClickPoint(probe, true);
            if (point.x == 0.0f && point.y == 0.0f && point.z == 0.0f)
                return false;
            found = point;
            return true;
        });
        return found;
    };

    if (input.GetMouseState() == MouseState::SingleClick && settings.singleTapStraight) {
        // Cleared so that the hold branch below does not take this tap's walk for one begun by
        // holding and end it.
        movingFromHold = false;
        if (settings.singleTapStraightPathfind) {
            PointControlPlayer(player, input);
            return;
        }
        const Engine::Vector3 target = clickPoint();
        if (target.x == 0.0f && target.y == 0.0f && target.z == 0.0f)
            return;
        const float distance = distanceTo(target);
        // The target is the sole point of the path, so the player goes there in a straight line
        // without asking the navigation engine.
        if (distance > threshold)
            player.MoveAlongPoints({target}, runFor(distance));
        else
            StopSteering(player);
        return;
    }
    const bool holdRunning = moveStraightToCursorHoldTime > 0.0f;
    // The pointer is not, or not yet, a hold that may steer. While the hold timer is above zero
    // the press can still turn out to be a tap.
    if (input.GetDragState() != DragState::Player || holdRunning ||
        (settings.singleTapStraight && !input.CanClick())) {
        if (player.charState != CharState::Move && !player.IsPathfinding())
            movingFromHold = false;
        else if (movingFromHold && holdRunning) {
            // Letting go refills the hold timer when taps are separated from holds, so a walk
            // begun by holding ends here on release. Without that separation the timer stays 0 and
            // this branch is not taken.
            StopSteering(player);
            player.EndPath();
        }
        return;
    }
    const Engine::Vector3 target = clickPoint();
    if (target.x == 0.0f && target.y == 0.0f && target.z == 0.0f) {
        StopSteering(player);
        movingFromHold = false;
        if (player.IsMovingAlongPath())
            player.EndPath();
        return;
    }
    const float distance = distanceTo(target);
    if (distance <= threshold) {
        StopSteering(player);
        movingFromHold = false;
        // While the pointer is held and paths are recomputed at intervals, the current path may
        // run to its end; in the other cases it is cut off here.
        const bool keepPath =
            settings.pathfindUpdateFrequency > 0.0f && input.GetMouseState() == MouseState::HeldDown;
        if (player.IsMovingAlongPath() && !keepPath)
            player.EndPath();
        return;
    }
    if (settings.pathfindUpdateFrequency <= 0.0f) {
        const Engine::Vector3 here = player.GetTransform().GetPosition();
        // Passing the distance as the limit keeps the steering target from overshooting the
        // pointer: at 0.25 away it is placed 0.25 ahead, not 0.5.
        SteerPlayer(player, Engine::Vector2{target.x - here.x, target.y - here.y}, runFor(distance),
                    distance);
        movingFromHold = true;
        return;
    }
    if (moveStraightToCursorUpdateTime > 0.0f)
        return;
    // The path already ends within the threshold of the new target, so it is kept. The timer is
    // not restarted, so the test repeats each frame and a moved pointer gets a new path at once.
    if (movingFromHold && player.IsPathfinding()) {
        const Engine::Vector3 current = player.GetTargetPosition(true);
        if (Engine::Vector2{current.x - target.x, current.y - target.y}.Magnitude() <= threshold)
            return;
    }
    // Without a navigation engine this single point remains, and the player walks straight to the
    // target.
    std::vector<Engine::Vector3> points{target};
    if (NavigationManager* navigation = KickStarter::navigationManager();
        navigation && navigation->navigationEngine)
        points = navigation->navigationEngine->GetPointsArray(player.GetTransform().GetPosition(), target,
                                                              &player);
    PointMovePlayer(player, points, runFor(distance));
    movingFromHold = true;
    moveStraightToCursorUpdateTime = settings.pathfindUpdateFrequency;
}

}  // namespace Tavo
