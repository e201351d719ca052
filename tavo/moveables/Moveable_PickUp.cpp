#include "tavo/moveables/Moveable_PickUp.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "tavo/moveables/DragBody.h"
#include "tavo/moveables/DragFreeBody.h"
#include "tavo/moveables/DraggableLists.h"

namespace Tavo {

namespace {

float PickUpFixedStep() {
    const auto step = static_cast<float>(Engine::Time::FixedStep());
    return step > 0.0f ? step : 0.02f;
}

}  // namespace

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
    if (DragBody* body = Body()) {
        body->gravityOn = true;
        body->drag = originalDrag;
        body->angularDrag = originalAngularDrag;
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
    ApplyZoomInput(PickUpFixedStep());
    DragBody* body = Body();
    if (!body || body->isKinematic)
        return;
    if (!(body->mass > 0.0f)) {
        WarnOnce(warnedNoMass_,
                 "The body of " + GetSceneObject().GetName() + " has no mass, so forces do not move it.");
        return;
    }
    const Engine::Vector3 push = Engine::Vector3::ClampMagnitude(force * speedFactor, maxSpeed);
    body->velocity = body->velocity + push / body->mass * PickUpFixedStep();
}

void Moveable_PickUp::_FixedUpdate() {
    if (DragBody* body = Body())
        detail::StepFreeBody(*this, *body, PickUpFixedStep(), body->drag);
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
