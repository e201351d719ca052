/*
 * Decides whether a graphic takes a pointer hit, and supplies the colour and screen corners used
 * to draw it. Raycast tests the graphic itself, then its rectangle, then hands over to
 * PassesRaycastFilters, which walks up the parents to the root canvas. Draw items go through
 * UiDrawContext::Add, which stamps the context's clip and sort order on them.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ElementParts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace Engine {

// Walks from the object upwards and stops at the first filter that rejects the point. Once an
// enabled group with ignoreParentGroups is met, groups on higher objects are skipped, but other
// filters there, such as masks, still count.
bool PassesRaycastFilters(const SceneObject& object, const Vector2& screenPoint, const Camera* eventCamera) {
    bool groupsCount = true;
    ElementParts scratch;
    for (const SceneObject* at = &object; at; at = at->GetParent()) {
        const ElementParts& parts = PartsOf(*at, scratch);
        bool reachedIgnoringGroup = false;
        const bool rootCanvas = parts.canvas && parts.canvas->IsRootCanvas();
        for (const auto& [component, filter] : parts.raycastFilters) {
            if (!component->IsEnabled())
                continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
                if (!groupsCount)
                    continue;
                // Noted here and applied only after the loop, so that the other groups on this
                // same object are still asked.
                reachedIgnoringGroup = reachedIgnoringGroup || group->ignoreParentGroups;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera))
                return false;
        }
        if (reachedIgnoringGroup)
            groupsCount = false;
        // Tested after the filters, so those on the root canvas's own object are included.
        if (rootCanvas)
            break;
    }
    return true;
}

void UiDrawContext::Add(DrawItem item) const {
    // Overwrites whatever clip the caller put in the item.
    item.clip = clip;
    drawList.AddCanvasItem(sortOrder, std::move(item));
}

RectTransform* Graphic::GetRectTransform() const {
    return RectTransform::Of(GetSceneObject());
}

Canvas* Graphic::GetCanvas() const {
    RectTransform* rect = GetRectTransform();
    return rect ? rect->GetCanvas() : nullptr;
}

bool Graphic::Raycast(const Vector2& screenPoint) {
    if (!raycastTarget || !IsActiveAndEnabled())
        return false;
    RectTransform* rect = GetRectTransform();
    if (!rect || !rect->ContainsScreenPoint(screenPoint))
        return false;
    Canvas* canvas = rect->GetCanvas();
    return PassesRaycastFilters(GetSceneObject(), screenPoint, canvas ? canvas->GetEventCamera() : nullptr);
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color drawn = color * transitionTint_;
    // Group alpha scales opacity only: a tinted alpha of 0.8 under a group alpha of 0.5 is drawn
    // at 0.4.
    drawn.a *= groupAlpha;
    return drawn;
}

void Graphic::LocalRectToScreen(const Rect& local, const Canvas& canvas, Vector2 (&corners)[4]) const {
    const Transform& transform = GetTransform();
    const Vector3 points[4] = {{local.XMin(), local.YMin(), 0},
                               {local.XMax(), local.YMin(), 0},
                               {local.XMax(), local.YMax(), 0},
                               {local.XMin(), local.YMax(), 0}};
    // Each corner is transformed separately, so a rotated element gives a rotated quad, not its
    // bounding box.
    for (int i = 0; i < 4; ++i)
        corners[i] = canvas.WorldToScreen(transform.TransformPoint(points[i]));
}

void Graphic::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("color", color);
    visitor.Field("raycastTarget", raycastTarget);
}

void Graphic::Awake() {
    if (!GetRectTransform())
        GetSceneObject().AddComponent<RectTransform>();
}

}  // namespace Engine
