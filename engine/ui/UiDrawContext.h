#pragma once
// What a graphic needs to add itself to the frame's draw list: where it goes, and what its
// canvas and the groups above it impose.

#include <optional>

#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Canvas;

struct UiDrawContext {
    DrawList& drawList;
    Canvas& canvas;            // the root canvas being drawn
    int sortOrder = 0;         // the canvas's sort order, the draw list's key
    float groupAlpha = 1;      // product of the canvas groups above the graphic
    std::optional<Rect> clip;  // screen pixels, from the rect masks above the graphic

    // Adds one item with this context's clip.
    void Add(DrawItem item) const;
};

}  // namespace Engine
