#pragma once
// DragTrack: the base of the tracks a Moveable_Drag runs along. A track maps a position value
// from 0 to 1 (trackValue) to a placement of the object; the kinds are DragTrack_Straight,
// DragTrack_Curved and DragTrack_Hinge. The object moves in track space: a drag force along the
// track's direction at the grab point, or an automatic move towards a value, changes its speed
// along the track; the ends stop it (a hit counts as a collision) unless the track loops.
//
// Fields (data names, defaults): discSize (0.2) and handleColour (white), for editors;
// dragMovementCalculation (DragVector: the finger's speed pushes the object; CursorPosition: the
// object follows the finger's place along the track on screen); doSnapping (false);
// allTrackSnapData (snap points, see TrackSnapData); snapSpeed (100); onlySnapOnPlayerRelease
// (false: a free object is pulled to a snap point whenever it is inside one's region);
// preventEndToEndJumping (false: with CursorPosition, a finger beyond an end holds the object
// there instead of jumping it to the other end).
//
// A track without length (an end at its start) or a snap point outside 0..1 is reported when an
// object connects, and the object (or the point) is left as it is.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tavo/moveables/MoveableEnums.h"
#include "tavo/moveables/TrackSnapData.h"

namespace Tavo {

class Moveable_Drag;

// Where the track puts an object at one value.
struct TrackPose {
    Engine::Vector3 position;
    Engine::Quaternion rotation = Engine::Quaternion::Identity();
    bool setsRotation = false;  // false: the object keeps its own rotation
};

class DragTrack : public Engine::Component {
public:
    float discSize = 0.2f;
    Engine::Color handleColour = Engine::Color::White();
    DragMovementCalculation dragMovementCalculation = DragMovementCalculation::DragVector;
    bool doSnapping = false;
    std::vector<TrackSnapData> allTrackSnapData;
    float snapSpeed = 100.0f;
    bool onlySnapOnPlayerRelease = false;
    bool preventEndToEndJumping = false;

    // --- The track's shape (per kind; a plain DragTrack has none, so nothing connects to it) ---
    // The placement of an object at `value` (0..1; a looping track wraps it).
    virtual TrackPose PoseAt(float value, const Moveable_Drag& draggable) const;
    // World units travelled from 0 to 1 at the object's grab point; 0 for a track without ends.
    virtual float Length(const Moveable_Drag& draggable) const;
    // The world direction in which the value grows, at the object's grab point.
    virtual Engine::Vector3 TangentAt(const Moveable_Drag& draggable) const;
    // The pointer's place along the track on screen: 0 at its start, 1 at its end (may be outside
    // 0..1). NaN when it cannot be read: a straight track seen end-on, a turning track whose
    // centre is under the pointer, or no camera.
    virtual float GetScreenPointProportionAlong(Engine::Vector2 screenPoint) const;
    // The value the object's current placement is at.
    virtual float GetDecimalAlong(const Moveable_Drag& draggable) const;
    // Why the track has no ends ("" when it is sound).
    virtual std::string ShapeProblem() const;
    virtual bool Loops() const { return false; }
    virtual bool UsesEndColliders() const { return false; }
    // The object's collider radius shapes how it turns on this track (rolling).
    virtual bool NeedsColliderRadius() const { return false; }
    // The grab icon stays put while the object moves.
    virtual bool IconIsStationary() const { return false; }
    // Whole turns are counted (hinges).
    virtual bool CountsRevolutions() const { return false; }
    // The most whole turns allowed (0 or less: no limit).
    virtual int RevolutionLimit() const { return 0; }

    // --- Moving objects ------------------------------------------------------------------------
    // Attaches the object; false (reported, the object stays where it is) for a track without
    // ends. Snap points outside 0..1 are reported here and never chosen.
    bool Connect(Moveable_Drag& draggable);
    // Places the object at `value` (clamped to 0..1 unless the track loops) and sets trackValue.
    void SetPositionAlong(float value, Moveable_Drag& draggable) const;
    // Places the object at the value nearest its current placement.
    void SnapToTrack(Moveable_Drag& draggable, bool onStart) const;
    // Pushes the object along the track by the part of `force` along it, for one fixed step.
    void ApplyDragForce(const Engine::Vector3& force, Moveable_Drag& draggable) const;
    // Sets the object's speed towards `targetValue` (speed as stored by the automatic move),
    // never past it in one step. A body mass of 0 or less moves nothing (warned once).
    void ApplyAutoForce(float targetValue, float speed, Moveable_Drag& draggable) const;
    // One fixed step of the object's motion along the track: its speed moves it, damping slows
    // it, the ends stop it.
    void StepDraggable(Moveable_Drag& draggable, float seconds) const;
    // Every frame while attached: the object placed at its value; the snap check unless
    // onlySnapOnPlayerRelease.
    void UpdateDraggable(Moveable_Drag& draggable) const;
    // The world distance per second the object moves along the track.
    float GetMoveSoundIntensity(const Moveable_Drag& draggable) const;

    // --- Snapping --------------------------------------------------------------------------------
    // With doSnapping, for an object neither held nor moving automatically: SnapToNearest.
    void DoSnapCheck(Moveable_Drag& draggable) const;
    // Of the points whose region holds the object's value, the lowest along the track (the first
    // of equals) starts an automatic move to itself at snapSpeed.
    void SnapToNearest(Moveable_Drag& draggable) const;
    void OnLetGo(Moveable_Drag& draggable) const { DoSnapCheck(draggable); }
    // The first point with that id; nullptr when none.
    const TrackSnapData* GetSnapData(int id) const;
    TrackSnapData* GetSnapData(int id);
    // The first point with that id holds the value in its region; false when there is none.
    bool IsWithinSnapRegion(float value, int id) const;

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // The value wrapped into 0..1 on a looping track, clamped otherwise.
    float LimitValue(float value) const;

private:
    static bool SnapPointIsInside(const TrackSnapData& point);
};

}  // namespace Tavo
