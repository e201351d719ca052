#pragma once
// DragTrack_Hinge: the object turns in place about the track's position (the view axis), from
// the track's own rotation through maxAngle (60) degrees; with doLoop it turns all the way round,
// and its whole turns are counted (revolutions), at most maxRevolutions with limitRevolutions.
// `radius` (2) is the lever a drag pushes on. Hitting an end plays the collision sound once per
// arrival (only at the lower end with onlyPlayLowerCollisionSound). A drag pushes at the point
// where the object was grabbed; with alignDragToFront (false) it pushes at the object's front
// (its up direction at the current turn) wherever it was grabbed, so the same stroke always turns
// it the same way.
//     {"type": "DragTrack_Hinge", "maxAngle": 270, "radius": 0.5,
//      "dragMovementCalculation": "CursorPosition"}

#include "tavo/moveables/DragTrack.h"

namespace Tavo {

class DragTrack_Hinge final : public DragTrack {
public:
    float maxAngle = 60.0f;
    float radius = 2.0f;
    bool doLoop = false;
    bool limitRevolutions = false;
    int maxRevolutions = 0;
    bool alignDragToFront = false;

    TrackPose PoseAt(float value, const Moveable_Drag& draggable) const override;
    float Length(const Moveable_Drag& draggable) const override;
    Engine::Vector3 TangentAt(const Moveable_Drag& draggable) const override;
    float GetScreenPointProportionAlong(Engine::Vector2 screenPoint) const override;
    float GetDecimalAlong(const Moveable_Drag& draggable) const override;
    std::string ShapeProblem() const override;
    bool Loops() const override { return doLoop; }
    bool IconIsStationary() const override { return true; }
    bool CountsRevolutions() const override { return doLoop; }
    int RevolutionLimit() const override { return doLoop && limitRevolutions ? maxRevolutions : 0; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
