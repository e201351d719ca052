#pragma once
// Clips everything beneath it to its own rectangle (on screen, as an upright rectangle): drawing
// outside is cut off and pointer hits outside do not count. The viewport of a scroll view.
// Nested masks clip to the intersection. No fields besides "enabled".

#include "engine/core/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace Engine {

class RectMask2D final : public Component, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;
};

}  // namespace Engine
