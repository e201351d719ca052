#pragma once
// What a moveable asks of a character standing on its object (a character component implements
// IMoveableRider): when a timed turn of the object ends, the character takes the object's new
// facing at once, as if it had turned with it.

#include "engine/math/Vector3.h"

namespace Tavo {

class IMoveableRider {
public:
    virtual ~IMoveableRider() = default;
    // Face `facing` (world: the object's rotation x forward) at once and stop any turn under way.
    virtual void FaceInstantly(const Engine::Vector3& facing) = 0;
};

}  // namespace Tavo
