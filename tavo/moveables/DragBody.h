#pragma once
// DragBody: the simple body a draggable moves with in a 2D scene (there is no 3D physics engine):
// a mass, linear and angular damping (per second), gravity, and the velocity it has now.
// Draggables read it at creation; forces divide by the mass, so a mass of 0 or less moves nothing.
// With useGravity (false) a free body (a plane drag or a pick-up, never one on a track) falls
// down the screen at kGravity x gravityScale (1) world units per second squared, and lands on the
// first solid collider on the Default layer that it falls onto.
//     {"type": "DragBody", "mass": 1, "drag": 2, "angularDrag": 2, "useGravity": true}

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Tavo {

class DragBody final : public Engine::Component {
public:
    float mass = 1.0f;
    float drag = 2.0f;         // linear damping per second
    float angularDrag = 2.0f;  // angular damping per second
    bool isKinematic = false;  // moved only by placement, never by forces
    bool useGravity = false;
    float gravityScale = 1.0f;
    // Run-time state.
    Engine::Vector3 velocity;      // world units per second
    float angularVelocity = 0.0f;  // degrees per second about the view axis
    bool gravityOn = true;         // off while a draggable with noGravityWhenHeld is held

    // World units per second squared, down the screen.
    static constexpr float kGravity = 9.81f;
    // Gravity pulls the body now.
    bool FeelsGravity() const { return useGravity && gravityOn && !isKinematic; }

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
