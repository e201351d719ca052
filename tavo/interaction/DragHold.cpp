/*
 * Finds, holds, pushes and releases the one draggable under the pointer. UpdateDrag decides each
 * frame whether to try a grab, keep the object or let it go, and FixedStep turns pointer and
 * camera movement into a force on it. Both work through a handle to the held component, looked up
 * again at each use. Grab also records the camera position, from which FixedStep measures how far
 * the camera has moved.
 */
#include "tavo/interaction/DragHold.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"

namespace Tavo {

namespace {

// Serves both as the reach of a grab and as the distance at which a held object is dropped; 30
// applies when there is no settings manager.
float DragHoldRaycastLength() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings ? settings->moveableRaycastLength : 30.0f;
}

// Every layer but the deactivated one: a draggable turned off is on that layer.
std::uint32_t DragHoldGrabMask() {
    const SettingsManager* settings = KickStarter::settingsManager();
    const Engine::ContentStore* store = ResourceStore();
    if (!settings || !store)
        return Engine::LayerMask::AllLayers;
    // A negative index means the project has no layer of that name, and then no layer is left out.
    const int deactivated = store->GetProject().LayerIndex(settings->deactivatedLayer);
    return deactivated >= 0 ? ~Engine::LayerMask::Of(deactivated) : Engine::LayerMask::AllLayers;
}

}  // namespace

// The handle stores a plain component, so the interface is recovered by a cast on each call.
IGrabbable* DragHold::Held() const {
    Engine::Component* component = held_.Get();
    return component ? dynamic_cast<IGrabbable*>(component) : nullptr;
}

bool DragHold::IsDragObjectHeld(const DragBase* dragBase) const {
    IGrabbable* held = Held();
    return dragBase && held && held->AsDragBase() == dragBase;
}

// The handle is cleared before the object is told, so code that runs during its LetGo already
// finds nothing held.
void DragHold::LetGo() {
    IGrabbable* held = Held();
    held_.Reset();
    if (held)
        held->LetGo(false);
}

void DragHold::Grab(Engine::Vector2 pointer, bool& canDragMoveable) {
    if (IsHeld()) {
        LetGo();
        return;
    }
    // Nothing resolves here, so this only drops a handle whose object has gone.
    held_.Reset();
    if (!canDragMoveable)
        return;
    // Cleared before the checks below, so an attempt that finds nothing still uses up the press,
    // and sliding onto a draggable later does not grab it.
    canDragMoveable = false;
    const Engine::Camera* camera = KickStarter::CameraMain();
    Engine::Physics2D* physics = Engine::Physics2D::CurrentOrNull();
    // A finger over a menu grabs nothing behind it.
    if (!camera || !physics || Engine::EventSystem::AnyPointerOverUI())
        return;
    // A perspective camera at z = -10 gets depth 10, the distance from it to the plane z = 0.
    const Engine::Vector3 cameraPosition = camera->GetSceneObject().GetTransform().GetPosition();
    // The scene plane (z = 0), as the hotspots are found.
    const float depth = camera->orthographic ? 0.0f : -cameraPosition.z;
    const Engine::Vector3 world = camera->ScreenToWorldPoint(Engine::Vector3(pointer.x, pointer.y, depth));
    if ((Engine::Vector3(world.x, world.y, 0.0f) - cameraPosition).Magnitude() > DragHoldRaycastLength())
        return;
    std::vector<Engine::Collider2D*> hits;
    physics->OverlapPointAll(Engine::Vector2(world.x, world.y), DragHoldGrabMask(), hits);
    for (Engine::Collider2D* hit : hits) {
        if (!hit->IsActiveAndEnabled())
            continue;
        auto* grabbable = hit->GetSceneObject().GetComponent<IGrabbable>();
        if (!grabbable)
            continue;
        // A draggable that refuses ends the search, so one listed after it is not grabbed in its
        // place. Colliders without a draggable are merely passed over.
        if (!grabbable->CanBeGrabbed())
            return;
        held_ = Engine::Handle<Engine::Component>(&grabbable->AsComponent());
        grabbable->Grab(Engine::Vector3(world.x, world.y, 0.0f));
        // Starting from the current position keeps the first drag step from counting camera
        // movement made before the grab.
        lastCameraPosition_ = cameraPosition;
        if (EventManager* events = KickStarter::eventManager())
            events->Call_OnGrabMoveable(grabbable->AsDragBase());
        return;
    }
}

void DragHold::UpdateDrag(MouseState mouseState, DragState dragState, Engine::Vector2 pointer,
                          bool& canDragMoveable) {
    const StateHandler* stateHandler = KickStarter::stateHandler();
    const bool usable = stateHandler && stateHandler->gameState() == GameState::Normal &&
                        stateHandler->CanInteractWithDraggables();
    if (!usable) {
        if (IsHeld())
            LetGo();
        return;
    }
    // The button is down but the drag has no kind yet. An object already held is kept through this
    // state, and otherwise a grab is tried.
    if (mouseState == MouseState::HeldDown && dragState == DragState::None) {
        if (!IsHeld())
            Grab(pointer, canDragMoveable);
        return;
    }
    IGrabbable* held = Held();
    if (!held)
        return;
    if (dragState == DragState::Moveable) {
        if (!held->IsOnScreen() || !held->IsCloseToCamera(DragHoldRaycastLength()))
            LetGo();
        return;
    }
    // Reached with an object held in any remaining combination, such as a button no longer held
    // down while the drag state is None.
    LetGo();
}

void DragHold::FixedStep(DragState dragState, Engine::Vector2 deltaDragMouse, Engine::Vector2 pointer) {
    IGrabbable* held = Held();
    const Engine::Camera* camera = KickStarter::CameraMain();
    if (dragState != DragState::Moveable || !held || !held->IsHeld() || !camera)
        return;
    if (!held->IsOnScreen() || !held->IsCloseToCamera(DragHoldRaycastLength()))
        return;
    const Engine::Transform& cameraTransform = camera->GetSceneObject().GetTransform();
    Engine::Vector3 force =
        cameraTransform.GetRight() * deltaDragMouse.x + cameraTransform.GetUp() * deltaDragMouse.y;
    // Inversion comes before the camera term is added, so it turns round only the pointer's share
    // of the force.
    if (held->InvertsInput())
        force = force * -1.0f;
    const Engine::Vector3 cameraPosition = cameraTransform.GetPosition();
    // With influence 1, a camera movement of 0.01 units since the last completed step adds 1000 to
    // the force.
    if (held->MovementInfluence() > 0.0f)
        force = force + (cameraPosition - lastCameraPosition_) * 100000.0f * held->MovementInfluence();
    const auto fixedStep = static_cast<float>(Engine::Time::FixedStep());
    // A step of 0.02 seconds divides by 1 and leaves the force as it is; a step of 0.01 divides by
    // 0.5 and doubles it.
    if (fixedStep > 0.0f)
        force = force / (fixedStep * 50.0f);
    const Engine::Vector3 objectPosition = held->AsComponent().GetSceneObject().GetTransform().GetPosition();
    held->ApplyDragForce(force, pointer, (objectPosition - cameraPosition).Magnitude());
    lastCameraPosition_ = cameraPosition;
}

}  // namespace Tavo
