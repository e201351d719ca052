#pragma once
// What the two turning tracks (curved and hinge) share: turning about their own position, about
// the view axis, from their up direction through maxAngle degrees (all the way round with doLoop).

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Tavo::detail {

// A turn of `degrees` about the view axis, clockwise on screen: the way a track's value grows.
Engine::Quaternion ClockwiseTurn(float degrees);
// The turn of the track at `value`, maxAngle (or 360 when looping) degrees at 1.
Engine::Quaternion TurnAt(const Engine::Transform& track, float value, float maxAngle, bool loops);
// The pointer's angle about the track's centre on screen, from its up direction and in the
// direction the value grows, over maxAngle. A track that does not loop splits the angles it
// never reaches evenly between its two ends. NaN when it cannot be read (no camera, the pointer
// on the centre, or the track seen edge-on).
float TurnProportionOnScreen(const Engine::Transform& track, float radius, float maxAngle, bool loops,
                             Engine::Vector2 screenPoint);
// The value of a direction from the centre (world), as above.
float TurnProportionOfDirection(const Engine::Transform& track, const Engine::Vector3& direction,
                                float maxAngle, bool loops);

}  // namespace Tavo::detail
