/*
 * Moves objects along a track by one number, the value from 0 to 1, and turns that number into a
 * placement only at the end. Drag forces and automatic moves change the draggable's trackSpeed;
 * StepDraggable then turns the speed into a new trackValue, and SetPositionAlong writes the
 * resulting pose to the transform. The forces therefore have to be applied before the step that
 * should use them. Between steps, UpdateDraggable places the object again and may start a snap,
 * which is itself an automatic move. Speed, value and turn count are kept on the draggable, while
 * the derived tracks supply the pose, length and direction.
 */
#include "tavo/moveables/DragTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/moveables/DragBody.h"
#include "tavo/moveables/Moveable_Drag.h"

namespace Tavo {

namespace {

// An automatic move's speed (the requested speed / 6000) times this is the rate, per second, at
// which the object closes the gap to its target: a snap speed of 100 closes it at 10 per second.
constexpr float kTrackAutoForceGain = 600.0f;
// Track damping per second while the player holds the object, so it follows the finger.
constexpr float kTrackHeldDamping = 20.0f;
// Problems a draggable is warned about once each.
constexpr int kTrackWarnNoMass = 1;

// Falls back to 0.02 s when the engine gives no positive step, because ApplyAutoForce divides by
// this value.
float TrackFixedStep() {
    const auto step = static_cast<float>(Engine::Time::FixedStep());
    return step > 0.0f ? step : 0.02f;
}

}  // namespace

// Plain distance in track values, with no wrapping: 0.95 and 0.05 are 0.9 apart even on a looping
// track.
float TrackSnapData::GetDistanceFrom(float value) const {
    return std::fabs(positionAlong - value);
}

// Starts the same automatic move as SnapToNearest, but at the caller's speed instead of the
// track's snapSpeed.
void TrackSnapData::MoveTo(Moveable_Drag& draggable, float speed) const {
    draggable.AutoMoveAlongTrack(positionAlong, speed, true, 1u, id);
}

void TrackSnapData::VisitFields(Engine::FieldVisitor& v) {
    v.Field("positionAlong", positionAlong);
    v.Field("width", width);
    v.Field("id", id);
}

// Returns the object's own position and leaves setsRotation false, so placing an object on a
// shapeless track does not move it.
TrackPose DragTrack::PoseAt(float value, const Moveable_Drag& draggable) const {
    (void)value;
    TrackPose pose;
    pose.position = draggable.GetSceneObject().GetTransform().GetPosition();
    return pose;
}

// A length of 0 makes both force methods return early, so nothing is ever divided by it.
float DragTrack::Length(const Moveable_Drag& draggable) const {
    (void)draggable;
    return 0.0f;
}

Engine::Vector3 DragTrack::TangentAt(const Moveable_Drag& draggable) const {
    (void)draggable;
    return GetSceneObject().GetTransform().GetUp();
}

// NaN compares false with everything, so a caller has to test for it explicitly before using the
// proportion.
float DragTrack::GetScreenPointProportionAlong(Engine::Vector2 screenPoint) const {
    (void)screenPoint;
    return std::numeric_limits<float>::quiet_NaN();
}

float DragTrack::GetDecimalAlong(const Moveable_Drag& draggable) const {
    (void)draggable;
    return 0.0f;
}

std::string DragTrack::ShapeProblem() const {
    return "a plain DragTrack has no shape; use DragTrack_Straight, DragTrack_Curved or DragTrack_Hinge";
}

// The isfinite tests matter for infinite widths, which would pass the range check and put every
// value inside the region.
bool DragTrack::SnapPointIsInside(const TrackSnapData& point) {
    return std::isfinite(point.positionAlong) && point.positionAlong >= 0.0f && point.positionAlong <= 1.0f &&
           std::isfinite(point.width) && point.width >= 0.0f;
}

float DragTrack::LimitValue(float value) const {
    // NaN would pass through clamp and floor unchanged and end up in the object's position, so it
    // becomes the start of the track.
    if (!std::isfinite(value))
        return 0.0f;
    if (Loops()) {
        // Subtracting the floor also wraps negative values upwards: 2.25 gives 0.25 and -0.25
        // gives 0.75.
        const float wrapped = value - std::floor(value);
        // A tiny negative value such as -1e-9 rounds to exactly 1 after the subtraction; returning
        // 0 keeps the result below 1.
        return wrapped >= 1.0f ? 0.0f : wrapped;
    }
    return std::clamp(value, 0.0f, 1.0f);
}

// Only a shape problem refuses the object. Bad snap points are just reported, since SnapToNearest
// skips them with the same test. The object is not placed here.
bool DragTrack::Connect(Moveable_Drag& draggable) {
    const std::string problem = ShapeProblem();
    if (!problem.empty()) {
        TavoDebug::LogWarning("The track " + GetSceneObject().GetName() + " has no ends (" + problem +
                                  "), so " + draggable.GetSceneObject().GetName() + " stays where it is.",
                              this);
        return false;
    }
    for (const TrackSnapData& point : allTrackSnapData) {
        if (!SnapPointIsInside(point))
            TavoDebug::LogWarning("The snap point " + std::to_string(point.id) + " of the track " +
                                      GetSceneObject().GetName() + " is at " +
                                      std::to_string(point.positionAlong) +
                                      ", outside the track (0 to 1), so it is never used.",
                                  this);
    }
    return true;
}

void DragTrack::SetPositionAlong(float value, Moveable_Drag& draggable) const {
    const float limited = LimitValue(value);
    const TrackPose pose = PoseAt(limited, draggable);
    Engine::Transform& t = draggable.GetSceneObject().GetTransform();
    // An object at rest is not placed again: a placement marks the scene changed and redrawn.
    if (!(t.GetPosition() == pose.position))
        t.SetPosition(pose.position);
    if (pose.setsRotation && !(t.GetRotation() == pose.rotation))
        t.SetRotation(pose.rotation);
    // Stored even when the transform was left alone, and after limiting, so an out-of-range
    // request is not remembered.
    draggable.trackValue = limited;
}

void DragTrack::SnapToTrack(Moveable_Drag& draggable, bool onStart) const {
    (void)onStart;
    SetPositionAlong(GetDecimalAlong(draggable), draggable);
}

// Changes the speed only; the object moves at the next StepDraggable. Repeated calls within one
// step add up.
void DragTrack::ApplyDragForce(const Engine::Vector3& force, Moveable_Drag& draggable) const {
    const DragBody* body = draggable.Body();
    const float length = Length(draggable);
    if (!body || body->isKinematic || !(length > 0.0f))
        return;
    if (!(body->mass > 0.0f)) {
        draggable.WarnOnceAbout(kTrackWarnNoMass, "The body of " + draggable.GetSceneObject().GetName() +
                                                      " has no mass, so forces do not move it.");
        return;
    }
    // The dot product drops the sideways part of the force, so a push at right angles to the track
    // does nothing.
    const float along = Engine::Vector3::Dot(force, TangentAt(draggable));
    if (!std::isfinite(along))
        return;
    // Dividing by the length turns world units into track values. A force of 10 on mass 2 and
    // length 5 adds 10 / 10 x 0.02 = 0.02 per step.
    draggable.trackSpeed += along / (body->mass * length) * TrackFixedStep();
}

// Overwrites trackSpeed rather than adding to it, so earlier drag momentum is lost and the speed
// shrinks as the gap closes.
void DragTrack::ApplyAutoForce(float targetValue, float speed, Moveable_Drag& draggable) const {
    const DragBody* body = draggable.Body();
    const float length = Length(draggable);
    if (!body || !(length > 0.0f) || !std::isfinite(targetValue))
        return;
    if (!(body->mass > 0.0f)) {
        draggable.WarnOnceAbout(kTrackWarnNoMass, "The body of " + draggable.GetSceneObject().GetName() +
                                                      " has no mass, so forces do not move it.");
        return;
    }
    float gap = targetValue - draggable.trackValue;
    // On a loop the object takes the shorter way round: from 0.1 to 0.9 the gap of 0.8 becomes
    // -0.2, so it runs backwards through 0.
    if (Loops()) {
        if (gap > 0.5f)
            gap -= 1.0f;
        else if (gap < -0.5f)
            gap += 1.0f;
    }
    float rate = gap * speed * kTrackAutoForceGain / body->mass;
    // maxSpeed is in world units per second, so it is divided by the length to bound a rate in
    // track values. It must not be negative, as clamp needs its lower bound first.
    const float maxRate = draggable.maxSpeed / length;
    rate = std::clamp(rate, -maxRate, maxRate);
    // Never past the target in one step.
    const float step = TrackFixedStep();
    // With a gap of 0.1 and a step of 0.02 s, a rate of 10 would travel 0.2, so it is cut to 5 and
    // lands exactly on the target.
    if (std::fabs(rate * step) > std::fabs(gap))
        rate = gap / step;
    draggable.trackSpeed = rate;
}

void DragTrack::StepDraggable(Moveable_Drag& draggable, float seconds) const {
    DragBody* body = draggable.Body();
    // At rest nothing moves; the frame's UpdateDraggable keeps it on the track.
    if (!body || body->isKinematic || draggable.trackSpeed == 0.0f)
        return;
    const float before = draggable.trackValue;
    // Uses the speed from before damping, so damping first shows in the next step.
    float value = before + draggable.trackSpeed * seconds;
    // A runaway speed (a body of almost no mass) stops rather than carry the value off.
    if (!std::isfinite(value) || std::fabs(value - before) > 1000.0f) {
        draggable.trackSpeed = 0.0f;
        return;
    }
    // An automatic move sets its own speed through ApplyAutoForce, and damping would make it fall
    // short of that rate. Otherwise a held object at 0.02 s has its speed divided by 1.4.
    if (!draggable.HasAutoMove()) {
        const float damping = draggable.isHeld ? kTrackHeldDamping : body->drag;
        draggable.trackSpeed = DragBody::Damped(draggable.trackSpeed, damping, seconds);
    }
    bool hitEnd = false;
    if (Loops()) {
        // The number of whole turns crossed, negative when going backwards: 1.25 gives 1 turn and
        // 0.25 left, -0.1 gives -1 turn and 0.9 left.
        const float turns = std::floor(value);
        value -= turns;
        if (turns != 0.0f && CountsRevolutions()) {
            // The check for runaway speeds above keeps turns small enough for this cast to int.
            int revolutions = draggable.revolutions + static_cast<int>(turns);
            const int limit = RevolutionLimit();
            // Past the first or the last allowed turn: held at that end.
            if (limit > 0 && revolutions < 0) {
                revolutions = 0;
                value = 0.0f;
                draggable.trackSpeed = 0.0f;
            } else if (limit > 0 && revolutions >= limit) {
                revolutions = limit - 1;
                // Just short of 1, because LimitValue would wrap 1 to 0 and show the object at the
                // start of the turn. With a limit of 3, the count stays at 2.
                value = 0.9999f;
                draggable.trackSpeed = 0.0f;
            }
            draggable.revolutions = revolutions;
        }
    } else if (value <= 0.0f || value >= 1.0f) {
        const bool low = value <= 0.0f;
        // True only on arrival. An object already resting at the end and pushed against it does
        // not collide again each step.
        hitEnd = low ? before > 0.0f : before < 1.0f;
        value = low ? 0.0f : 1.0f;
        // Only speed directed out of the track is cleared, so a push back inwards survives.
        if ((low && draggable.trackSpeed < 0.0f) || (!low && draggable.trackSpeed > 0.0f))
            draggable.trackSpeed = 0.0f;
    }
    SetPositionAlong(value, draggable);
    // Called after the placement, so the object is already at the end when the collision is
    // counted.
    if (hitEnd && UsesEndColliders())
        draggable.OnCollide();
}

void DragTrack::UpdateDraggable(Moveable_Drag& draggable) const {
    const float value = draggable.trackValue;
    SetPositionAlong(value, draggable);
    if (Loops())
        draggable.trackValue = value;
    if (!onlySnapOnPlayerRelease)
        DoSnapCheck(draggable);
}

// Track values per second times length gives world units per second: 0.5 on a track of length 4 is
// 2.
float DragTrack::GetMoveSoundIntensity(const Moveable_Drag& draggable) const {
    return std::fabs(draggable.trackSpeed) * Length(draggable);
}

void DragTrack::DoSnapCheck(Moveable_Drag& draggable) const {
    // Without these tests the snap would pull against the player's finger or restart a running
    // move every frame. OnLetGo also comes through here, so isHeld must already be false by then.
    if (!doSnapping || draggable.IsAutoMoving(true) || draggable.isHeld)
        return;
    SnapToNearest(draggable);
}

void DragTrack::SnapToNearest(Moveable_Drag& draggable) const {
    const TrackSnapData* chosen = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const TrackSnapData& point : allTrackSnapData) {
        if (!SnapPointIsInside(point))
            continue;
        const float distance = point.positionAlong - draggable.trackValue;
        // The score keeps its sign, so a point behind the object beats one ahead. At value 0.5
        // with widths of 0.1, points at 0.42 and 0.51 score -0.08 and 0.01, and 0.42 is chosen.
        const float score =
            std::fabs(distance) <= point.width ? distance : std::numeric_limits<float>::infinity();
        // Points out of reach score infinity, which is never less than best, so chosen stays null
        // when no region holds the value.
        if (score < best) {
            best = score;
            chosen = &point;
        }
    }
    if (chosen)
        draggable.AutoMoveAlongTrack(chosen->positionAlong, snapSpeed, true, 1u, chosen->id);
}

// The pointer refers into allTrackSnapData, so adding or removing points can leave it dangling.
const TrackSnapData* DragTrack::GetSnapData(int id) const {
    for (const TrackSnapData& point : allTrackSnapData) {
        if (point.id == id)
            return &point;
    }
    return nullptr;
}

TrackSnapData* DragTrack::GetSnapData(int id) {
    for (TrackSnapData& point : allTrackSnapData) {
        if (point.id == id)
            return &point;
    }
    return nullptr;
}

bool DragTrack::IsWithinSnapRegion(float value, int id) const {
    const TrackSnapData* point = GetSnapData(id);
    return point && point->IsWithinRegion(value);
}

void DragTrack::VisitFields(Engine::FieldVisitor& v) {
    Engine::Component::VisitFields(v);
    v.Field("discSize", discSize);
    v.Field("handleColour", handleColour);
    v.Field("dragMovementCalculation", dragMovementCalculation);
    v.Field("doSnapping", doSnapping);
    v.Field("allTrackSnapData", allTrackSnapData);
    v.Field("snapSpeed", snapSpeed);
    v.Field("onlySnapOnPlayerRelease", onlySnapOnPlayerRelease);
    v.Field("preventEndToEndJumping", preventEndToEndJumping);
}

}  // namespace Tavo
