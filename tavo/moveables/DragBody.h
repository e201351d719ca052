#pragma once
// DragBody: the simple body a draggable moves with in a 2D scene (there is no 3D physics engine):
// a mass, linear and angular damping (per second), and the velocity it has now. Draggables read
// it at creation; forces divide by the mass, so a mass of 0 or less moves nothing.
//     {"type": "DragBody", "mass": 1, "drag": 2, "angularDrag": 2}

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Tavo {

class DragBody final : public Engine::Component {
public:
    float mass = 1.0f;
    float drag = 2.0f;         // linear damping per second
    float angularDrag = 2.0f;  // angular damping per second
    bool isKinematic = false;  // moved only by placement, never by forces
    // Run-time state.
    Engine::Vector3 velocity;      // world units per second
    float angularVelocity = 0.0f;  // degrees per second about the view axis

    void ClearVelocity() {
        velocity = Engine::Vector3();
        angularVelocity = 0.0f;
    }
    // The velocity after `seconds` of damping at `damping` per second.
    static float Damped(float value, float damping, float seconds) {
        return damping > 0.0f ? value / (1.0f + damping * seconds) : value;
    }

    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
