#pragma once
// TrackSnapData: a point along a track (positionAlong, 0 to 1) that pulls a released object to it
// when the object is within `width` of it. Points are named by `id`.
//     {"positionAlong": 1, "width": 0.1, "id": 0}

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

class Moveable_Drag;

class TrackSnapData {
public:
    float positionAlong = 0.0f;
    float width = 0.1f;
    int id = 0;

    float PositionAlong() const { return positionAlong; }
    float Width() const { return width; }
    int ID() const { return id; }
    // |positionAlong - value|.
    float GetDistanceFrom(float value) const;
    bool IsWithinRegion(float value) const { return GetDistanceFrom(value) <= width; }
    // Starts the draggable's automatic move to this point (player control removed).
    void MoveTo(Moveable_Drag& draggable, float speed) const;

    void VisitFields(Engine::FieldVisitor& visitor);
};

}  // namespace Tavo
