/*
 * Turns a finger's pull into the movement of one object: along a track, turning in place, or
 * sliding in a plane. Start connects the track, and track movement is skipped until that has
 * succeeded. Grab notes where the object was taken, ApplyDragForce turns input into speeds, torque
 * or a track target, and _FixedUpdate moves the object by them. UpdateMovement then runs the move
 * interaction, ends auto-moves that are blocked or done, and handles sound. A finger and an
 * auto-move drive the same track value and speed, so grabbing an object on a track stops its
 * auto-move.
 */
#include "tavo/moveables/Moveable_Drag.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rect.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/moveables/DragBody.h"
#include "tavo/moveables/DragFreeBody.h"
#include "tavo/moveables/DragTrack.h"
#include "tavo/moveables/DragTrack_Hinge.h"
#include "tavo/moveables/DraggableLists.h"

namespace Tavo {

namespace {

// Damping per second of a held object's motion, so it follows the finger and stops with it.
constexpr float kDragHeldDamping = 20.0f;

// One bit per kind of problem a draggable reports once.
constexpr int kDragWarnNoTrackReading = 2;
// Must stay separate powers of two, because they share one mask: once problems 2 and 4 are
// reported, warned_ is 6.
constexpr int kDragWarnNoLever = 4;
constexpr int kDragWarnNoPlane = 8;
constexpr int kDragWarnNoMass = 1;  // shared with the tracks

// A step that is zero, negative or not a number becomes 0.02 seconds, so forces scaled by it still
// have an effect.
float DragFixedStep() {
    const auto step = static_cast<float>(Engine::Time::FixedStep());
    return step > 0.0f ? step : 0.02f;
}

}  // namespace

// Drag forces arrive repeatedly while an object is held, so a lasting problem would flood the log.
// The bit is set before logging and is not cleared here, so the same problem stays quiet on later
// drags too.
void Moveable_Drag::WarnOnceAbout(int problem, const std::string& message) {
    const auto bit = static_cast<unsigned>(problem);
    if (warned_ & bit)
        return;
    warned_ |= bit;
    TavoDebug::LogWarning(message, this);
}

// Gives null in the other drag modes, when Connect failed, and when the track handle no longer
// yields a track. Callers test the result instead of reading `track` directly.
DragTrack* Moveable_Drag::ConnectedTrack() const {
    return dragMode == DragMode::LockToTrack && connected_ ? track.Get() : nullptr;
}

// On a track that counts turns, whole turns are added to the fraction: trackValue 0.25 after 2
// revolutions gives 2.25.
float Moveable_Drag::GetPositionAlong() const {
    const DragTrack* connectedTrack = ConnectedTrack();
    if (connectedTrack && connectedTrack->CountsRevolutions())
        return trackValue + static_cast<float>(revolutions);
    return trackValue;
}

void Moveable_Drag::Start() {
    Engine::SceneObject& object = GetSceneObject();
    // The authored children, before the grab point and the sound are added beneath.
    struct ChildPlacement {
        Engine::Handle<Engine::SceneObject> child;
        Engine::Vector3 position;
        Engine::Quaternion rotation;
    };
    std::vector<ChildPlacement> children;
    // World placements are taken now because snapping the object to its track further down carries
    // its children along.
    if (retainOriginalTransform) {
        for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
            Engine::SceneObject* child = object.GetChild(i);
            children.push_back(
                {child, child->GetTransform().GetPosition(), child->GetTransform().GetRotation()});
        }
    }
    DragBase::Start();
    // Without a body, a RotateOnly object can still turn through thisFrameTorque, so moveWithBody
    // is switched off. The other modes get a warning and setup carries on.
    if (!Body()) {
        if (dragMode == DragMode::RotateOnly && moveWithBody)
            moveWithBody = false;
        else if (dragMode != DragMode::RotateOnly)
            TavoDebug::LogWarning(
                "A DragBody component is required on the draggable " + object.GetName() + " for it to move.",
                this);
    }
    SetGravity(true);
    // The radius follows the object's own x scale: a circle of 0.5 on an object scaled by 2 gives
    // 1.0. Without a circle, colliderRadius keeps the value it had.
    if (const auto* circle = GetComponent<Engine::CircleCollider2D>()) {
        colliderRadius = circle->GetRadius() * object.GetTransform().GetLocalScale().x;
    } else if (dragMode == DragMode::LockToTrack && track.Get() && track->NeedsColliderRadius()) {
        TavoDebug::LogWarning("The collider radius of " + object.GetName() +
                                  " cannot be calculated without a circle collider; 0.5 is used.",
                              this);
    }
    if (dragMode != DragMode::LockToTrack)
        return;
    DragTrack* ownTrack = track.Get();
    if (!ownTrack) {
        TavoDebug::LogWarning(
            "The draggable " + object.GetName() + " is locked to a track, but none is assigned.", this);
        return;
    }
    // Connecting comes before any placement on the track. An object already placed by a load stops
    // here, so trackValueOnStart or a snap cannot overwrite the loaded position.
    connected_ = ownTrack->Connect(*this);
    if (!connected_ || placedByLoad_)
        return;
    if (retainOriginalTransform) {
        // Put on the track where it stands while its children stay where they were authored, so
        // they keep that placement relative to the track from then on.
        ownTrack->SnapToTrack(*this, true);
        for (const ChildPlacement& placement : children) {
            if (Engine::SceneObject* child = placement.child.Get()) {
                child->GetTransform().SetPosition(placement.position);
                child->GetTransform().SetRotation(placement.rotation);
            }
        }
    }
    // The children were put back before this, so when setOnStart moves the object again they
    // travel with it and keep their offset.
    if (setOnStart)
        ownTrack->SetPositionAlong(trackValueOnStart, *this);
    else
        ownTrack->SnapToTrack(*this, true);
}

void Moveable_Drag::Grab(const Engine::Vector3& grabPosition) {
    isHeld = true;
    // The grab point is moved to where the object was taken; ApplyRotateTorque later measures its
    // lever from there.
    if (Engine::Transform* point = GrabPoint())
        point->SetPosition(grabPosition);
    grabPositionRelative = grabPosition - GetSceneObject().GetTransform().GetPosition();
    grabDistance = grabPositionRelative.Magnitude();
    if (DragTrack* ownTrack = ConnectedTrack()) {
        // Stops without snapping, so the object stays under the finger instead of jumping to the
        // auto-move's target.
        StopAutoMove(false);
        _dragVector = grabPosition;
        if (ownTrack->dragMovementCalculation == DragMovementCalculation::CursorPosition) {
            float proportion = 0.0f;
            if (const Engine::Camera* camera = KickStarter::CameraMain()) {
                const Engine::Vector3 screen = camera->WorldToScreenPoint(grabPosition);
                proportion = ownTrack->GetScreenPointProportionAlong(Engine::Vector2(screen.x, screen.y));
            }
            // Grabbed where the track cannot be read (its centre, or end-on): the first readable
            // finger position then counts from the object's own value.
            screenToWorldOffset = std::isfinite(proportion) ? trackValue - proportion : 0.0f;
            offsetPending_ = !std::isfinite(proportion);
            endLocked = false;
            // Near the seam of a loop the offset takes the short way round. At 0.1 with a reading
            // of 0.9 it would be -0.8 and becomes 0.2; at 0.9 with a reading of 0.1 it goes from
            // 0.8 to -0.2.
            if (ownTrack->Loops()) {
                if (trackValue < 0.5f && screenToWorldOffset < -0.5f)
                    screenToWorldOffset += 1.0f;
                else if (trackValue > 0.5f && screenToWorldOffset > 0.5f)
                    screenToWorldOffset -= 1.0f;
            }
            // Gives ApplyDragForce a value to hold if the first finger position after the grab is
            // already past an end.
            lastFrameTotalCursorPositionAlong = trackValue;
        }
    }
    SetGravity(false);
    if (dragMode == DragMode::RotateOnly && moveWithBody)
        ClearVelocity();
}

// Snap events are allowed again first, so an auto-move begun after the release can report its
// snap. The track hears of the release last, after the drop interaction and the base class;
// ignoreEvents does not hold that call back.
void Moveable_Drag::LetGo(bool ignoreEvents) {
    canCallSnapEvents = true;
    SetGravity(true);
    if (dragMode == DragMode::RotateOnly && moveWithBody)
        ClearVelocity();
    if (!ignoreEvents)
        RunInteraction(false);
    DragBase::LetGo(ignoreEvents);
    if (DragTrack* ownTrack = ConnectedTrack())
        ownTrack->OnLetGo(*this);
}

void Moveable_Drag::ApplyDragForce(const Engine::Vector3& force, Engine::Vector2 screenMousePosition,
                                   float distance) {
    distanceToCamera = distance;
    // The limit applies after scaling: a force of length 10 with speedFactor 3 and maxSpeed 20
    // becomes 20 in the same direction. CursorPosition tracks do not use this push.
    const Engine::Vector3 push = Engine::Vector3::ClampMagnitude(force * speedFactor, maxSpeed);
    switch (dragMode) {
        case DragMode::LockToTrack: {
            DragTrack* ownTrack = ConnectedTrack();
            if (!ownTrack)
                return;
            if (ownTrack->dragMovementCalculation == DragMovementCalculation::DragVector) {
                ownTrack->ApplyDragForce(push, *this);
                return;
            }
            const float reading = ownTrack->GetScreenPointProportionAlong(screenMousePosition);
            // Leaving here keeps offsetPending_ set, so the offset is still worked out from the
            // first reading that succeeds.
            if (!std::isfinite(reading)) {
                WarnOnceAbout(
                    kDragWarnNoTrackReading,
                    "The finger's place along the track of " + GetSceneObject().GetName() +
                        " cannot be read on screen (the track is seen end-on or the finger is on its "
                        "centre), so it does not move for now.");
                return;
            }
            // Makes the first readable position stand for where the object is: trackValue 0.7 and
            // reading 0.2 give an offset of 0.5, so p starts at 0.7 and nothing jumps.
            if (offsetPending_) {
                screenToWorldOffset = trackValue - reading;
                offsetPending_ = false;
            }
            float p = reading + screenToWorldOffset;
            // On a track with ends, a p at or past an end is replaced by the last one inside:
            // after 0.97, a p of 1.02 asks for 0.97 again. On a loop p passes through unchanged,
            // since crossing the seam is normal there.
            if (ownTrack->preventEndToEndJumping) {
                endLocked = p <= 0.0f || p >= 1.0f;
                if (!ownTrack->Loops() && endLocked)
                    p = lastFrameTotalCursorPositionAlong;
                else
                    lastFrameTotalCursorPositionAlong = p;
            }
            // The finger's place is handed over as a target to be approached, as an auto-move's
            // is, but hasAutoMove_ stays untouched, so the end and blocker checks do not apply to
            // it.
            ownTrack->ApplyAutoForce(p, speedFactor / 10.0f, *this);
            return;
        }
        case DragMode::RotateOnly:
            ApplyRotateTorque(push);
            ApplyZoomInput(DragFixedStep());
            return;
        case DragMode::MoveAlongPlane:
            ApplyPlaneForce(push);
            return;
    }
}

// Turns a push into torque from its cross product with the lever, divided by the square root of
// the lever's length. A lever of (4, 0) and a push of (0, 3) give 12; with rotationFactor 1 the
// divisor is 2 * 2.4 = 4.8, so the result is 2.5, or about 143 after conversion to degrees.
void Moveable_Drag::ApplyRotateTorque(const Engine::Vector3& force) {
    const Engine::Transform* point = GrabPoint();
    Engine::Vector3 lever = (point ? point->GetPosition() : GetSceneObject().GetTransform().GetPosition()) -
                            GetSceneObject().GetTransform().GetPosition();
    // Depth adds nothing to a turn about the view axis but would lengthen the lever and so weaken
    // the torque.
    lever.z = 0.0f;
    const float divisor = std::sqrt(lever.Magnitude()) * 2.4f * rotationFactor;
    // The negated comparison also catches a divisor that is not a number, which a plain "less
    // than" test would let through.
    if (!(std::fabs(divisor) > 1e-6f) || !std::isfinite(divisor)) {
        WarnOnceAbout(kDragWarnNoLever,
                      GetSceneObject().GetName() +
                          " cannot be turned: it was grabbed at its centre or its rotationFactor "
                          "is 0, so it does not turn for now.");
        return;
    }
    // Turning about the view axis, where a positive angle turns anticlockwise on screen, as a
    // push whose turn about the grab point is anticlockwise does.
    const float torque = Engine::Vector3::Cross(lever, force).z / divisor * Engine::MathUtil::Rad2Deg;
    if (!std::isfinite(torque))
        return;
    DragBody* body = Body();
    // With a body, the torque is divided by mass and added to its angular velocity; otherwise it
    // gathers in thisFrameTorque, where mass plays no part.
    if (moveWithBody && body) {
        if (!(body->mass > 0.0f)) {
            WarnOnceAbout(kDragWarnNoMass, "The body of " + GetSceneObject().GetName() +
                                               " has no mass, so forces do not move it.");
            return;
        }
        body->angularVelocity += torque / body->mass * DragFixedStep();
    } else {
        // Despite its name, this carries over between steps: _FixedUpdate damps it rather than
        // clearing it, so the object turns on for a while after a push.
        thisFrameTorque += torque * DragFixedStep();
    }
}

void Moveable_Drag::ApplyPlaneForce(const Engine::Vector3& force) {
    Engine::Vector3 push = force;
    if (alignMovement == AlignDragMovement::AlignToPlane) {
        const Engine::SceneObject* planeObject = plane.Get();
        if (!planeObject) {
            WarnOnceAbout(kDragWarnNoPlane, "No alignment plane assigned to " + GetSceneObject().GetName());
            return;
        }
        const Engine::Vector3 normal = planeObject->GetTransform().GetUp();
        // Removes the part of the push that points out of the plane: (3, 4, 0) with normal (0, 1,
        // 0) leaves (3, 0, 0). This relies on the normal having length 1.
        push = push - normal * Engine::Vector3::Dot(push, normal);
    }
    DragBody* body = Body();
    if (!body || body->isKinematic)
        return;
    if (!(body->mass > 0.0f)) {
        WarnOnceAbout(kDragWarnNoMass, "The body of " + GetSceneObject().GetName() +
                                           " has no mass, so forces do not move it.");
        return;
    }
    // A push is a force, so its effect depends on mass and step: 10 on a mass of 2 over 0.02
    // seconds adds 0.1 to the velocity.
    body->velocity = body->velocity + push / body->mass * DragFixedStep();
}

void Moveable_Drag::_FixedUpdate() {
    const float step = DragFixedStep();
    if (DragTrack* ownTrack = ConnectedTrack()) {
        // The auto-move's force goes in before the track steps the object, so it counts in this
        // same step.
        if (hasAutoMove_)
            ownTrack->ApplyAutoForce(activeAutoMove_.targetValue, activeAutoMove_.speed, *this);
        ownTrack->StepDraggable(*this, step);
        return;
    }
    Engine::Transform& t = GetSceneObject().GetTransform();
    DragBody* body = Body();
    if (dragMode == DragMode::RotateOnly) {
        float turn = 0.0f;
        // The turn uses the speed as it stands and damping follows, so a new push acts at full
        // strength for one step. While held, the strong damping replaces the body's own drag.
        if (moveWithBody && body) {
            turn = body->angularVelocity * step;
            body->angularVelocity =
                DragBody::Damped(body->angularVelocity, isHeld ? kDragHeldDamping : body->angularDrag, step);
        } else {
            turn = thisFrameTorque * step;
            thisFrameTorque = DragBody::Damped(thisFrameTorque, toruqeDamping, step);
        }
        // One rotation that is not finite would spoil the object's orientation for good, so such a
        // turn is dropped.
        if (turn != 0.0f && std::isfinite(turn))
            t.SetRotation(t.GetRotation() * Engine::Quaternion::AngleAxis(turn, Engine::Vector3::Forward()));
        return;
    }
    if (dragMode == DragMode::MoveAlongPlane && body)
        detail::StepFreeBody(*this, *body, step, isHeld ? kDragHeldDamping : body->drag);
}

// Objects locked to a track, and those without noGravityWhenHeld, keep whatever gravity setting
// their body has, even when this is called with true.
void Moveable_Drag::SetGravity(bool value) {
    DragBody* body = Body();
    if (dragMode != DragMode::LockToTrack && noGravityWhenHeld && body)
        body->gravityOn = value;
}

void Moveable_Drag::UpdateMovement() {
    if (DragTrack* ownTrack = ConnectedTrack()) {
        ownTrack->UpdateDraggable(*this);
        if (trackSpeed != 0.0f)
            RunInteraction(true);
        // Once a frame, after every object's physics steps: a query after each object's own step
        // would rebuild the physics index once per moving object.
        if (hasAutoMove_ && MetNewBlocker()) {
            OnCollide();
            StopAutoMove(false);
        }
        // Tested after the blocker: a blocked move has already cleared hasAutoMove_, so the object
        // stays at the obstacle instead of being snapped through it to the target.
        if (hasAutoMove_ && CheckForEnd(true))
            StopAutoMove(true);
        CheckHingeEndSound();
    } else if (const DragBody* body = Body();
               body && (body->velocity.SqrMagnitude() > 0.0f || body->angularVelocity != 0.0f)) {
        RunInteraction(true);
    }
    PlaySlideSound();
}

// The end sound plays within 0.0001 of an end and is armed again only once the value is between
// 0.05 and 0.95. A hinge wavering between 0 and 0.03 therefore sounds once. When no track is
// connected the cast gives null, so Loops is not reached.
void Moveable_Drag::CheckHingeEndSound() {
    if (!dynamic_cast<const DragTrack_Hinge*>(ConnectedTrack()) || ConnectedTrack()->Loops())
        return;
    if (trackValue <= 0.05f || trackValue >= 0.95f) {
        const bool atLower = trackValue <= 1e-4f;
        const bool atUpper = trackValue >= 1.0f - 1e-4f && !onlyPlayLowerCollisionSound;
        if ((atLower || atUpper) && canPlayCollideSound) {
            OnCollide();
            canPlayCollideSound = false;
        }
    } else {
        canPlayCollideSound = true;
    }
}

void Moveable_Drag::PlaySlideSound() {
    if (!moveSoundClip.Get() || !MoveSound())
        return;
    float intensity = 0.0f;
    if (const DragTrack* ownTrack = ConnectedTrack())
        intensity = ownTrack->GetMoveSoundIntensity(*this);
    else if (const DragBody* body = Body())
        intensity = body->velocity.Magnitude();
    // Also called with intensity 0, when there is neither a track nor a body.
    PlayMoveSound(intensity, trackValue);
}

void Moveable_Drag::AutoMoveAlongTrack(float targetValue, float speed, bool removePlayerControl) {
    // The short form is blocked by layer 0 alone (mask 1) and carries no snap ID, so reaching the
    // target sends no snap event.
    AutoMoveAlongTrack(targetValue, speed, removePlayerControl, 1u, -1);
}

void Moveable_Drag::AutoMoveAlongTrack(float targetValue, float speed, bool removePlayerControl,
                                       std::uint32_t layerMask, int snapID) {
    DragTrack* ownTrack = ConnectedTrack();
    if (!ownTrack) {
        TavoDebug::LogWarning("Cannot move " + GetSceneObject().GetName() +
                                  " along a track, because no track has been assigned to it",
                              this);
        return;
    }
    // A target that is not finite is ignored, and an auto-move already under way goes on.
    if (!std::isfinite(targetValue))
        return;
    // A move without a snap ID allows snap events again. One with an ID leaves the flag alone, so
    // once a snap has been reported, another is not until LetGo or such a plain move.
    if (snapID < 0)
        canCallSnapEvents = true;
    if (speed > 0.0f) {
        if (removePlayerControl)
            isHeld = false;
        activeAutoMove_ = AutoMoveTrackData{targetValue, speed / 6000.0f, layerMask, snapID};
        hasAutoMove_ = true;
        // Must follow the assignment of activeAutoMove_, whose layer mask BlockingContacts reads.
        // What the object touches at the start is remembered so that it does not stop the move at
        // once.
        autoMoveStartContacts_ = BlockingContacts();
    } else {
        // Without a positive speed the object is placed directly: blockers are not looked for, and
        // no snap event follows, as CheckForEnd needs a running auto-move.
        hasAutoMove_ = false;
        trackSpeed = 0.0f;
        ownTrack->SetPositionAlong(targetValue, *this);
    }
}

// More than a query: the first call that finds the object within 0.01 of a snap target also sends
// the snap event.
bool Moveable_Drag::CheckForEnd(bool beAccurate) {
    const DragTrack* ownTrack = ConnectedTrack();
    if (!hasAutoMove_ || !ownTrack)
        return false;
    const float target = activeAutoMove_.targetValue;
    float current = trackValue;
    // Measures the gap across the seam of a loop: for target 0.95 and current 0.05, current counts
    // as 1.05 and the gap is 0.1 instead of 0.9.
    if (ownTrack->Loops()) {
        if (target - current > 0.5f)
            current += 1.0f;
        else if (current - target > 0.5f)
            current -= 1.0f;
    }
    const float gap = std::fabs(target - current);
    if (gap < 0.01f && canCallSnapEvents && activeAutoMove_.snapID >= 0) {
        // Cleared before the call, so a listener that leads back here does not get the event
        // twice.
        canCallSnapEvents = false;
        DragTrack* eventTrack = track.Get();
        if (EventManager* events = KickStarter::eventManager())
            events->Call_OnDraggableSnap(this, eventTrack, eventTrack->GetSnapData(activeAutoMove_.snapID));
    }
    // With a gap of 0.005 the move counts as over for a loose check but not for an accurate one.
    return beAccurate ? gap < 0.001f : gap < 0.01f;
}

// Lists the solid, active colliders on the auto-move's layers that overlap this object, leaving
// out its own and its children's. The result is empty without physics, without a collider, or with
// a layer mask of 0.
std::vector<Engine::Handle<Engine::Collider2D>> Moveable_Drag::BlockingContacts() const {
    std::vector<Engine::Handle<Engine::Collider2D>> contacts;
    const Engine::Physics2D* physics = Engine::Physics2D::CurrentOrNull();
    const auto* own = GetComponent<Engine::Collider2D>();
    if (!physics || !own || activeAutoMove_.blockLayerMask == 0)
        return contacts;
    const Engine::Rect bounds = own->GetBounds();
    const Engine::Vector2 centre(bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f);
    // The test circle fits the shorter side of the bounds: a 2 by 1 box is tested with radius 0.5
    // around its centre, so its far ends are not covered.
    const float radius = 0.5f * std::min(bounds.width, bounds.height);
    // Room for 16 overlaps; the object's own colliders are filtered out afterwards and can take up
    // places.
    std::array<Engine::Collider2D*, 16> found{};
    const int count = physics->OverlapCircle(centre, radius, activeAutoMove_.blockLayerMask, found);
    const Engine::Transform& self = GetSceneObject().GetTransform();
    for (int i = 0; i < count; ++i) {
        Engine::Collider2D* other = found[static_cast<std::size_t>(i)];
        if (!other || other->IsTrigger() || !other->IsActiveAndEnabled())
            continue;
        bool isOwn = false;
        // Climbs from the other collider to the root; meeting this object's transform on the way
        // means the collider belongs to it or to something beneath it.
        for (const Engine::Transform* t = &other->GetSceneObject().GetTransform(); t && !isOwn;
             t = t->GetParent())
            isOwn = t == &self;
        if (!isOwn)
            contacts.emplace_back(other);
    }
    return contacts;
}

// Contacts from the start of the move stay excused throughout, even if the object leaves one and
// touches it again.
bool Moveable_Drag::MetNewBlocker() const {
    for (const Engine::Handle<Engine::Collider2D>& contact : BlockingContacts()) {
        bool known = false;
        for (const Engine::Handle<Engine::Collider2D>& before : autoMoveStartContacts_)
            known = known || before == contact;
        if (!known)
            return true;
    }
    return false;
}

// An accurate check holds until the move has really been stopped; a loose one is already false
// within 0.01 of the target and, through CheckForEnd, may send the snap event.
bool Moveable_Drag::IsAutoMoving(bool beAccurate) {
    if (!hasAutoMove_)
        return false;
    if (beAccurate)
        return true;
    return !CheckForEnd(false);
}

// Does nothing without a running auto-move, so repeated calls are harmless. The target stays in
// activeAutoMove_ for the snap, and the speed is zeroed after it so that the object comes to rest
// there.
void Moveable_Drag::StopAutoMove(bool snapToTarget) {
    if (!hasAutoMove_)
        return;
    hasAutoMove_ = false;
    autoMoveStartContacts_.clear();
    if (snapToTarget) {
        if (DragTrack* ownTrack = ConnectedTrack())
            ownTrack->SetPositionAlong(activeAutoMove_.targetValue, *this);
    }
    trackSpeed = 0.0f;
    ClearVelocity();
}

// One flag picks the interaction, asset and parameter ID together, so a move and a drop cannot mix
// theirs.
void Moveable_Drag::RunInteraction(bool onMove) {
    detail::RunDraggableList(*this, actionListSource, onMove ? interactionOnMove : interactionOnDrop,
                             onMove ? actionListAssetOnMove : actionListAssetOnDrop,
                             onMove ? moveParameterID : dropParameterID, onMove);
}

// The strings are the names the visitor knows the fields by, including toruqeDamping as spelled,
// so changing one changes the field's key. Running state such as hasAutoMove_ is not visited here.
void Moveable_Drag::VisitFields(Engine::FieldVisitor& v) {
    DragBase::VisitFields(v);
    v.Field("dragMode", dragMode);
    v.Field("track", track);
    v.Field("retainOriginalTransform", retainOriginalTransform);
    v.Field("setOnStart", setOnStart);
    v.Field("trackValueOnStart", trackValueOnStart);
    v.Field("actionListSource", actionListSource);
    v.Field("interactionOnMove", interactionOnMove);
    v.Field("interactionOnDrop", interactionOnDrop);
    v.Field("actionListAssetOnMove", actionListAssetOnMove);
    v.Field("actionListAssetOnDrop", actionListAssetOnDrop);
    v.Field("moveParameterID", moveParameterID);
    v.Field("dropParameterID", dropParameterID);
    v.Field("alignMovement", alignMovement);
    v.Field("plane", plane);
    v.Field("noGravityWhenHeld", noGravityWhenHeld);
    v.Field("moveWithBody", moveWithBody);
    v.Field("toruqeDamping", toruqeDamping);
}

}  // namespace Tavo
