#pragma once
// The off-centre perspective that shifts a perspective camera's vanishing point by an offset (how
// two-dimensional perspective cameras scroll without moving).

#include "engine/math/Vector2.h"

namespace Engine {
class Camera;
}

namespace Tavo {

// Sets `camera`'s projection to its current frustum moved by `offset` on the near plane; with
// accountForFOV the scale terms come from its field of view and aspect instead.
void SetVanishingPoint(Engine::Camera& camera, const Engine::Vector2& offset, bool accountForFOV = false);

}  // namespace Tavo
