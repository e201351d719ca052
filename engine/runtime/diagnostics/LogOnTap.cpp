/*
 * Turns touches that begin into world points each frame and logs the message when the collider
 * found there belongs to this component's own object.
 */
#include "engine/runtime/diagnostics/LogOnTap.h"

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

LogOnTap::LogOnTap() {
    UsePasses(FramePass::Update);
}

void LogOnTap::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("message", message);
}

void LogOnTap::Update() {
    // Without a main camera a screen position cannot be turned into a world point, so taps are
    // ignored.
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    for (const Touch& touch : Input::Current().State().Touches()) {
        if (touch.phase != TouchPhase::Began)
            continue;
        // A tap on the user interface belongs to it, not to the world behind.
        if (const EventSystem* events = EventSystem::Current();
            events && events->IsPointerOverUI(touch.fingerId))
            continue;
        const Vector3 world = camera->ScreenToWorldPoint(Vector3(touch.position.x, touch.position.y, 0));
        const Collider2D* hit =
            Physics2D::Current().OverlapPoint(Vector2(world.x, world.y), LayerMask::AllLayers);
        // The query yields one collider, so another object's collider returned for that point
        // takes the tap. Comparing objects rather than colliders lets any collider of this object
        // count.
        if (hit && &hit->GetSceneObject() == &GetSceneObject()) {
            Log::Info(message, {GetSceneObject().GetName(), GetSceneObject().GetInstanceId()});
        }
    }
}

}  // namespace Engine
