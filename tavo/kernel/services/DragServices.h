#pragma once
// What the input manager asks of a draggable object (tavo/moveables implements it); the grab
// itself is DragHold (tavo/interaction/DragHold.h).

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Engine {
class Component;
}

namespace Tavo {

class DragBase;

class IGrabbable {
public:
    virtual ~IGrabbable() = default;
    // It may be grabbed now: enabled, not turned off, and the player within its boundary.
    virtual bool CanBeGrabbed() const = 0;
    // Grabbed at `grabPosition` (world).
    virtual void Grab(const Engine::Vector3& grabPosition) = 0;
    // Released; with ignoreEvents no drop list and no drop event.
    virtual void LetGo(bool ignoreEvents) = 0;
    virtual bool IsHeld() const = 0;
    // The grab point is inside the playable screen area.
    virtual bool IsOnScreen() const = 0;
    // The grab point is nearer than maxDistance to the main camera.
    virtual bool IsCloseToCamera(float maxDistance) const = 0;
    virtual bool InvertsInput() const = 0;
    virtual float MovementInfluence() const = 0;
    // One drag step: `force` in world units, the pointer in screen pixels.
    virtual void ApplyDragForce(const Engine::Vector3& force, Engine::Vector2 screenMousePosition,
                                float distanceToCamera) = 0;
    virtual DragBase* AsDragBase() = 0;
    virtual Engine::Component& AsComponent() = 0;
};

}  // namespace Tavo
