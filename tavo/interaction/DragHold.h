#pragma once
// The grab that the input manager owns: which draggable the finger holds, grabbing the one under
// the finger, the drag step that pushes it each fixed step, and letting go. Draggables are reached
// through IGrabbable (kernel drag services), so input needs nothing of the moveables.

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tavo/kernel/services/DragServices.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Engine {
class Component;
}

namespace Tavo {

// The input manager's grab. Every call is safe without a held object, a camera or settings.
class DragHold {
public:
    // The draggable-moving part of the input manager's drag update, once per frame after the
    // click machine: let go when the game leaves Normal or draggables are switched off; on a held
    // press that drags nothing, one grab attempt per press (canDragMoveable is cleared); while the
    // drag state is Moveable the held object stays held only while on screen and within the
    // settings' moveableRaycastLength of the camera; in any other drag state it is let go.
    void UpdateDrag(MouseState mouseState, DragState dragState, Engine::Vector2 pointer,
                    bool& canDragMoveable);
    // An object held: let go of it. Otherwise, with canDragMoveable (then cleared) and the
    // pointer not over a user-interface graphic: the draggable whose collider is under the pointer
    // (not on the deactivated layer) that CanBeGrabbed is grabbed there and OnGrabMoveable is
    // raised.
    void Grab(Engine::Vector2 pointer, bool& canDragMoveable);
    // The held object lets go (with its drop list and event) and is forgotten.
    void LetGo();
    // The drag step, each fixed step while the drag state is Moveable: the pointer's speed
    // (pixels per second) along the camera's right and up, plus the camera's own movement times
    // its influence, over (fixed step x 50), is pushed into the held object.
    void FixedStep(DragState dragState, Engine::Vector2 deltaDragMouse, Engine::Vector2 pointer);

    bool IsHeld() const { return Held() != nullptr; }
    // The held object; nullptr once it is gone.
    IGrabbable* Held() const;
    // False when either is missing, else whether it is the held object.
    bool IsDragObjectHeld(const DragBase* dragBase) const;

private:
    Engine::Handle<Engine::Component> held_;
    Engine::Vector3 lastCameraPosition_;
};

}  // namespace Tavo
