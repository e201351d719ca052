/*
 * Flattens the element trees of the root canvases into one list in draw order, and answers pointer
 * hits by reading that list backwards. Collect empties the list, then places each root canvas and
 * walks its tree, carrying opacity and clip downwards. Raycast reads what the last Collect left,
 * raw pointers included, so Collect has to run again once objects have changed.
 */
#include "engine/ui/CanvasGraphics.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Passed by value down the walk, so what a group or mask changes reaches its own subtree but not
// its siblings.
struct WalkState {
    float alpha = 1;
    std::optional<Rect> clip;
};

Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.XMin(), b.XMin());
    const float yMin = std::max(a.YMin(), b.YMin());
    const float xMax = std::max(xMin, std::min(a.XMax(), b.XMax()));
    const float yMax = std::max(yMin, std::min(a.YMax(), b.YMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

void Walk(SceneObject& object, Canvas& canvas, WalkState state, std::vector<CanvasGraphic>& out) {
    if (!object.IsActiveInHierarchy())
        return;
    // Only elements (objects with a RectTransform) draw; other objects just pass their children on.
    if (RectTransform* rect = RectTransform::Of(object)) {
        const ElementParts& parts = rect->GetParts();
        for (const CanvasGroup* group : parts.groups) {
            if (!group->IsEnabled())
                continue;
            const float alpha = MathUtil::Clamp01(group->alpha);
            // With 0.5 inherited and a group alpha of 0.5, the subtree gets 0.25, or 0.5 when the
            // group ignores its parents.
            state.alpha = group->ignoreParentGroups ? alpha : state.alpha * alpha;
        }
        if (parts.mask && parts.mask->IsEnabled()) {
            const Rect area = rect->GetScreenRect();
            // Set before the graphics below are listed, so a mask clips the graphics on its own
            // object as well as those beneath.
            state.clip = state.clip ? Intersect(*state.clip, area) : area;
        }
        for (Graphic* graphic : parts.graphics) {
            if (graphic->IsEnabled())
                out.push_back({graphic, &canvas, state.alpha, state.clip});
        }
    }
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        Walk(*object.GetChild(i), canvas, state, out);
}

}  // namespace

void CanvasGraphics::Collect() {
    entries_.clear();
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder())
        CollectCanvas(*canvas);
}

void CanvasGraphics::CollectCanvas(Canvas& canvas) {
    // Must come before the walk, which takes the masks' screen rectangles from where the canvas
    // now stands.
    canvas.UpdatePlacement();
    WalkState start;
    // A canvas seen through a camera stays inside the camera's viewport.
    if (canvas.GetEventCamera())
        start.clip = canvas.GetPixelRect();
    Walk(canvas.GetSceneObject(), canvas, start, entries_);
}

void CanvasGraphics::Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& out) const {
    out.clear();
    // The test comes before the decrement, so the unsigned index ends at 0 without wrapping and an
    // empty list is skipped.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        const CanvasGraphic& entry = entries_[i];
        if (!entry.canvas->GetPixelRect().Contains(screenPoint) || !entry.graphic->Raycast(screenPoint))
            continue;
        RaycastResult hit;
        hit.gameObject = &entry.graphic->GetSceneObject();
        hit.graphic = entry.graphic;
        hit.canvas = entry.canvas;
        hit.sortingOrder = entry.canvas->sortingOrder;
        hit.drawIndex = static_cast<int>(i);
        hit.screenPosition = screenPoint;
        if (RectTransform* rect = entry.graphic->GetRectTransform()) {
            // A point that cannot be mapped onto the element's plane still counts as a hit;
            // worldPosition then keeps its default.
            if (const std::optional<Vector2> local = rect->ScreenPointToLocal(screenPoint))
                hit.worldPosition = rect->GetTransform().TransformPoint({local->x, local->y, 0});
        }
        out.push_back(hit);
    }
}

}  // namespace Engine
