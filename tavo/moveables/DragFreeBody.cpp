#include "tavo/moveables/DragFreeBody.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "tavo/moveables/DragBase.h"
#include "tavo/moveables/DragBody.h"

namespace Tavo::detail {

namespace {

// Ground is on the Default layer, as the blocking layers of automatic moves are.
constexpr std::uint32_t kFreeBodyGroundMask = 1u;
// The ray starts this far below the object's lowest edge, so it never meets the object itself.
constexpr float kFreeBodyRayGap = 0.001f;

bool FreeBodyIsOwnCollider(const Engine::Collider2D& collider, const Engine::Transform& self) {
    for (const Engine::Transform* t = &collider.GetSceneObject().GetTransform(); t; t = t->GetParent()) {
        if (t == &self)
            return true;
    }
    return false;
}

// How far the object can fall (at most `fall`) before its lowest edge meets the ground.
float FreeBodyFallRoom(const DragBase& draggable, float fall) {
    const Engine::Physics2D* physics = Engine::Physics2D::CurrentOrNull();
    const auto* own = draggable.GetComponent<Engine::Collider2D>();
    if (!physics || !own)
        return fall;
    const Engine::Rect bounds = own->GetBounds();
    const Engine::Vector2 origin(bounds.x + bounds.width * 0.5f, bounds.y - kFreeBodyRayGap);
    const Engine::RaycastHit2D hit =
        physics->Raycast(origin, Engine::Vector2(0.0f, -1.0f), fall, kFreeBodyGroundMask);
    if (!hit || hit.collider->IsTrigger() || !hit.collider->IsActiveAndEnabled() ||
        FreeBodyIsOwnCollider(*hit.collider, draggable.GetSceneObject().GetTransform()))
        return fall;
    return std::fmax(0.0f, hit.distance);
}

}  // namespace

void StepFreeBody(DragBase& draggable, DragBody& body, float seconds, float damping) {
    if (body.isKinematic)
        return;
    if (body.FeelsGravity())
        body.velocity.y -= DragBody::kGravity * body.gravityScale * seconds;
    if (body.velocity.SqrMagnitude() == 0.0f)
        return;
    Engine::Vector3 step = body.velocity * seconds;
    if (body.useGravity && step.y < 0.0f) {
        const float room = FreeBodyFallRoom(draggable, -step.y);
        if (room < -step.y) {
            step.y = -room;
            body.velocity.y = 0.0f;
        }
    }
    Engine::Transform& t = draggable.GetSceneObject().GetTransform();
    if (step.SqrMagnitude() > 0.0f)
        t.SetPosition(t.GetPosition() + step);
    body.velocity = body.velocity * DragBody::Damped(1.0f, damping, seconds);
    if (body.velocity.SqrMagnitude() < 1e-8f)
        body.velocity = Engine::Vector3();
}

}  // namespace Tavo::detail
