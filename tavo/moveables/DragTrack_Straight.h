#pragma once
// DragTrack_Straight: a straight track from its own position along its up direction, maxDistance
// (2) world units long. rotationType (None) turns the object as it slides: Roll about the view
// axis as a wheel of the object's colliderRadius would, Screw about the track by screwThread (1)
// turns per world unit. generateColliders (true): hitting an end counts as a collision (the
// collision sound). dragMustScrew (false), with Screw rotation: a push along the track moves
// nothing; a stroke across it (along the track's right) turns the screw, which advances
// 1 / screwThread world units per turn of a rim of the object's colliderRadius.
//     {"type": "DragTrack_Straight", "maxDistance": 1.5, "doSnapping": true,
//      "allTrackSnapData": [{"positionAlong": 1, "width": 0.15, "id": 0}]}

#include "tavo/moveables/DragTrack.h"

namespace Tavo {

class DragTrack_Straight final : public DragTrack {
public:
    DragRotationType rotationType = DragRotationType::None;
    float maxDistance = 2.0f;
    bool dragMustScrew = false;
    float screwThread = 1.0f;
    bool generateColliders = true;

    TrackPose PoseAt(float value, const Moveable_Drag& draggable) const override;
    float Length(const Moveable_Drag& draggable) const override;
    Engine::Vector3 TangentAt(const Moveable_Drag& draggable) const override;
    float GetScreenPointProportionAlong(Engine::Vector2 screenPoint) const override;
    float GetDecimalAlong(const Moveable_Drag& draggable) const override;
    std::string ShapeProblem() const override;
    bool UsesEndColliders() const override { return generateColliders; }
    bool NeedsColliderRadius() const override {
        return rotationType == DragRotationType::Roll || MustScrew();
    }
    // The drag turns the screw rather than pushing it (dragMustScrew with a Screw rotation and a
    // screwThread above 0).
    bool MustScrew() const;

    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
