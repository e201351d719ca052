/*
 * Turns the finger's force into changes of velocity or spin on the object's DragBody, which
 * _FixedUpdate then moves. UpdateMovement reads the buttons and sets the rotation and charge
 * state; ApplyDragForce obeys it, so a push carries the object, turns it, or is ignored while a
 * throw charges. Throwing and breaking free both go through Release to LetGo, which tests isHeld
 * so that the finger's later lift has no further effect.
 */
#include "tavo/moveables/Moveable_PickUp.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/time/Time.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/services/InteractionServices.h"
#include "tavo/moveables/DragBody.h"
#include "tavo/moveables/DragFreeBody.h"
#include "tavo/moveables/DraggableLists.h"

namespace Tavo {

namespace {

// Below this speed (world units per second) the finger has not aimed a throw.
constexpr float kPickUpAimSpeed = 0.05f;

float PickUpFixedStep() {
    const auto step = static_cast<float>(Engine::Time::FixedStep());
    return step > 0.0f ? step : 0.02f;
}

}  // namespace

void Moveable_PickUp::UpdateMovement() {
    // Cleared while not held, so a charge or a toggled rotation does not carry over into the next
    // grab.
    if (!isHeld) {
        isChargingThrow = false;
        throwCharge = 0.0f;
        inRotationMode = false;
        rotationToggled_ = false;
        return;
    }
    auto* input = KickStarter::playerInput<IInputControl>();
    if (!input)
        return;
    if (allowRotation) {
        if (input->InputGetButtonDown("RotateMoveableToggle"))
            rotationToggled_ = !rotationToggled_;
        SetRotationMode(rotationToggled_ || input->InputGetButton("RotateMoveable"));
    }
    if (allowThrow) {
        if (input->InputGetButton("ThrowMoveable"))
            ChargeThrow(static_cast<float>(Engine::Time::DeltaTime()));
        else if (isChargingThrow)
            Throw();
    }
}

void Moveable_PickUp::SetRotationMode(bool rotate) {
    inRotationMode = rotate && allowRotation && isHeld;
}

void Moveable_PickUp::ChargeThrow(float seconds) {
    DragBody* body = Body();
    if (!allowThrow || !isHeld || !body)
        return;
    Engine::Transform& t = GetSceneObject().GetTransform();
    if (!isChargingThrow) {
        isChargingThrow = true;
        throwCharge = 0.0f;
        chargeStart_ = t.GetPosition();
        // The aim is taken once, before ClearVelocity below wipes the speed it is read from. At
        // 0.05 units per second or less the throw goes up.
        const Engine::Vector3 pushed(body->velocity.x, body->velocity.y, 0.0f);
        throwDirection_ = pushed.Magnitude() > kPickUpAimSpeed ? pushed.Normalized() : Engine::Vector3::Up();
    }
    // With chargeTime 0.5, holding for 0.25 seconds gives a charge of 0.5, which at
    // pullbackDistance 0.6 draws the object back 0.3 units. A chargeTime of zero or less charges
    // fully at once.
    throwCharge = chargeTime > 0.0f ? std::fmin(1.0f, throwCharge + seconds / chargeTime) : 1.0f;
    body->ClearVelocity();
    // Measured from the stored start; from the current position the pullback would add up frame
    // after frame.
    t.SetPosition(chargeStart_ - throwDirection_ * (pullbackDistance * throwCharge));
}

void Moveable_PickUp::Throw() {
    if (!isChargingThrow)
        return;
    // throwForce 400 at half charge gives 400 / 40 * 0.5 = 5 units per second.
    const float speed = throwForce / 40.0f * throwCharge;
    const Engine::Vector3 direction = throwDirection_;
    isChargingThrow = false;
    throwCharge = 0.0f;
    Release();
    // Set after Release, because LetGo scales or clears the velocity and would spoil the throw
    // speed.
    if (DragBody* body = Body())
        body->velocity = direction * speed;
}

void Moveable_PickUp::Release() {
    // The input manager keeps its grab until the finger lifts; letting go of an object no longer
    // held does nothing, so its drop list runs once.
    LetGo(false);
}

void Moveable_PickUp::Grab(const Engine::Vector3& grabPosition) {
    DragBase::Grab(grabPosition);
    ClearVelocity();
    // Held up by the finger: it does not fall until let go.
    if (DragBody* body = Body())
        body->gravityOn = false;
    Engine::Transform& t = GetSceneObject().GetTransform();
    t.SetPosition(t.GetPosition() + Engine::Vector3::Up() * initialLift);
    detail::RunDraggableList(*this, actionListSource, interactionOnGrab, actionListAssetOnGrab,
                             moveParameterID, true);
}

void Moveable_PickUp::LetGo(bool ignoreEvents) {
    if (!isHeld)
        return;
    if (DragBody* body = Body()) {
        body->gravityOn = true;
        body->drag = originalDrag;
        body->angularDrag = originalAngularDrag;
        // A throwForce of 400 keeps the speed as it is, 200 halves it.
        if (allowThrow)
            body->velocity = body->velocity * (throwForce / 400.0f);
        else
            body->ClearVelocity();
    }
    if (!ignoreEvents)
        detail::RunDraggableList(*this, actionListSource, interactionOnDrop, actionListAssetOnDrop,
                                 dropParameterID, false);
    DragBase::LetGo(ignoreEvents);
}

void Moveable_PickUp::ApplyDragForce(const Engine::Vector3& force, Engine::Vector2 screenMousePosition,
                                     float distance) {
    (void)screenMousePosition;
    distanceToCamera = distance;
    // Zoom is handled before the early returns below, so it still works without a body and while a
    // throw charges.
    ApplyZoomInput(PickUpFixedStep());
    DragBody* body = Body();
    if (!body || body->isKinematic)
        return;
    // The negated test refuses NaN along with zero and negative mass, since the push is divided by
    // the mass below.
    if (!(body->mass > 0.0f)) {
        WarnOnce(warnedNoMass_,
                 "The body of " + GetSceneObject().GetName() + " has no mass, so forces do not move it.");
        return;
    }
    if (isChargingThrow)
        return;  // held still while the throw charges
    const Engine::Vector3 raw = force * speedFactor;
    // The unclamped force is kept for the breakForce test; with a maxSpeed below breakForce, the
    // clamped push could never break the object free.
    const Engine::Vector3 push = Engine::Vector3::ClampMagnitude(raw, maxSpeed);
    if (inRotationMode) {
        // Subtracted so that a push to the right turns it clockwise. A push of 1 on mass 1 over
        // 0.02 seconds changes the spin by about 1.15 degrees per second. The return below skips
        // the breakForce test.
        body->angularVelocity -= push.x / body->mass * PickUpFixedStep() * Engine::MathUtil::Rad2Deg;
        return;
    }
    body->velocity = body->velocity + push / body->mass * PickUpFixedStep();
    if (breakForce > 0.0f && raw.Magnitude() > breakForce)
        Release();  // torn from the finger: it flies on with its speed
}

void Moveable_PickUp::_FixedUpdate() {
    DragBody* body = Body();
    if (!body)
        return;
    const float step = PickUpFixedStep();
    if (body->angularVelocity != 0.0f && !body->isKinematic) {
        Engine::Transform& t = GetSceneObject().GetTransform();
        t.SetRotation(t.GetRotation() * Engine::Quaternion::AngleAxis(body->angularVelocity * step,
                                                                      Engine::Vector3::Forward()));
        body->angularVelocity = DragBody::Damped(body->angularVelocity, body->angularDrag, step);
        // Damping may leave a tiny remainder, so a spin below 0.0001 is zeroed and the turning is
        // skipped from then on.
        if (std::fabs(body->angularVelocity) < 1e-4f)
            body->angularVelocity = 0.0f;
    }
    detail::StepFreeBody(*this, *body, step, body->drag);
}

void Moveable_PickUp::VisitFields(Engine::FieldVisitor& v) {
    DragBase::VisitFields(v);
    v.Field("allowRotation", allowRotation);
    v.Field("breakForce", breakForce);
    v.Field("allowThrow", allowThrow);
    v.Field("chargeTime", chargeTime);
    v.Field("pullbackDistance", pullbackDistance);
    v.Field("throwForce", throwForce);
    v.Field("actionListSource", actionListSource);
    v.Field("interactionOnGrab", interactionOnGrab);
    v.Field("interactionOnDrop", interactionOnDrop);
    v.Field("actionListAssetOnGrab", actionListAssetOnGrab);
    v.Field("actionListAssetOnDrop", actionListAssetOnDrop);
    v.Field("moveParameterID", moveParameterID);
    v.Field("dropParameterID", dropParameterID);
    v.Field("initialLift", initialLift);
}

}  // namespace Tavo
