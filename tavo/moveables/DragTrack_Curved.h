#pragma once
// DragTrack_Curved: an arc of `radius` (2) world units about the track's position, from its up
// direction through maxAngle (60) degrees; with doLoop a full circle the object can go round. The
// object turns with the arc. generateColliders (true): hitting an end counts as a collision.
//     {"type": "DragTrack_Curved", "radius": 1.5, "maxAngle": 90}

#include "tavo/moveables/DragTrack.h"

namespace Tavo {

class DragTrack_Curved final : public DragTrack {
public:
    float maxAngle = 60.0f;
    float radius = 2.0f;
    bool doLoop = false;
    bool generateColliders = true;
    Engine::Vector3 startPosition;  // where value 0 is, filled when an object connects

    TrackPose PoseAt(float value, const Moveable_Drag& draggable) const override;
    float Length(const Moveable_Drag& draggable) const override;
    Engine::Vector3 TangentAt(const Moveable_Drag& draggable) const override;
    float GetScreenPointProportionAlong(Engine::Vector2 screenPoint) const override;
    float GetDecimalAlong(const Moveable_Drag& draggable) const override;
    std::string ShapeProblem() const override;
    bool Loops() const override { return doLoop; }
    bool UsesEndColliders() const override { return generateColliders && !doLoop; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
