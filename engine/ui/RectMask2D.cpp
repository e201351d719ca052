/*
 * Accepts pointer hits only inside the element's own rectangle; without a RectTransform it accepts
 * every point.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
    (void)eventCamera;
    RectTransform* rect = RectTransform::Of(GetSceneObject());
    return !rect || rect->ContainsScreenPoint(screenPoint);
}

}  // namespace Engine
