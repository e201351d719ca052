#pragma once
// The graphics of every root canvas, in the order they are drawn: canvases bottom first (see
// Canvas.h), and within a canvas depth-first in hierarchy order, so a later sibling draws over an
// earlier one and children over their parent. Only enabled graphics on active objects are listed.
// Each comes with the opacity of the canvas groups above it and the clip of the rect masks above
// it (and, for a canvas seen through a camera, the camera's viewport). Collected anew for each use: the list
// holds raw pointers, valid until objects change.

#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventData.h"

namespace Engine {

class Canvas;
class Graphic;

struct CanvasGraphic {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // its root canvas
    float groupAlpha = 1;
    std::optional<Rect> clip;  // screen pixels
};

class CanvasGraphics {
public:
    // Places and collects every root canvas's graphics (see above).
    void Collect();
    const std::vector<CanvasGraphic>& Entries() const { return entries_; }

    // Every graphic that takes a hit at the screen point (Graphic::Raycast, and inside its canvas's
    // screen area), topmost first, appended to `out` (cleared first).
    void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& out) const;

private:
    void CollectCanvas(Canvas& canvas);

    std::vector<CanvasGraphic> entries_;
};

}  // namespace Engine
