#pragma once
// One fixed step of a draggable's free body (a plane drag or a pick-up; objects on a track move
// along it instead): gravity when the body feels it, the move by its velocity, landing on the
// first solid collider on the Default layer below it, then damping.

namespace Tavo {

class DragBase;
class DragBody;

namespace detail {

// Moves `draggable` by `body`'s velocity for `seconds` and damps the velocity at `damping` per
// second. A falling body with useGravity stops with its lowest edge on a solid collider of the
// Default layer that it would fall into this step (its own colliders excepted).
void StepFreeBody(DragBase& draggable, DragBody& body, float seconds, float damping);

}  // namespace detail
}  // namespace Tavo
