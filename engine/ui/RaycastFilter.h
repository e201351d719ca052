#pragma once
// A per-element hit filter: a component on a graphic's object or on any ancestor of it (up to its
// root canvas) that implements this decides whether a pointer hit at a screen point counts. Every
// filter on the way must accept the point (canvas groups count only as far as CanvasGroup.h says).
// Custom shapes (a button that only takes the lower part of the screen, a round hit area) implement
// it on a component of their own.

#include "engine/math/Vector2.h"

namespace Engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // screenPoint: pixels, origin bottom-left. eventCamera: the canvas's camera, nullptr for an
    // overlay canvas.
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace Engine
