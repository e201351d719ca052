/*
 * Turns anchors, pivot and sizes into rectangles and Transform positions, and maps between those
 * rectangles and the screen. Sizes are worked out on demand by climbing the parent rectangles,
 * while positions are written by PlaceSelf, which Place runs from the topmost ancestor down and
 * PlaceSubtree runs downwards. Queries that read world positions call Place first, because the
 * Transforms may lag behind the fields. The links to parts and to the parent's rectangle are
 * cached and looked up again when a component list stamp differs.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

// Gives a writable reference, so one formula can serve both axes; 0 is x and any other value is y.
float& AxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float AxisOf(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* RectTransform::Of(const SceneObject& object) {
    // RectTransform is final, so comparing the exact type is enough (and far cheaper than a cast).
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (typeid(*component) == typeid(RectTransform))
            return static_cast<RectTransform*>(component);
    }
    return nullptr;
}

const ElementParts& RectTransform::GetParts() const {
    const ComponentListStamp stamp = ComponentListStamp::Of(GetSceneObject());
    // The stamp stands for the object's component list, so the parts are collected again only
    // after that list has changed.
    if (!(stamp == partsStamp_)) {
        parts_.Collect(GetSceneObject());
        partsStamp_ = stamp;
    }
    return parts_;
}

Canvas* RectTransform::RootCanvasHere() const {
    Canvas* canvas = GetParts().canvas;
    return canvas && canvas->IsRootCanvas() ? canvas : nullptr;
}

RectTransform* RectTransform::GetParentRect() const {
    const SceneObject* parent = GetSceneObject().GetParent();
    if (!parent)
        return nullptr;
    const ComponentListStamp stamp = ComponentListStamp::Of(*parent);
    // The pointer catches a move to another parent, the stamp a change of components on the same
    // parent.
    if (parent != parentObject_ || !(stamp == parentStamp_)) {
        parentObject_ = parent;
        parentStamp_ = stamp;
        parentRect_ = Of(*parent);
    }
    // Checked on each call, outside the cache, because this object can gain or lose a root canvas
    // while its parent stays the same.
    if (parentRect_ && RootCanvasHere())
        return nullptr;
    return parentRect_;
}

Canvas* RectTransform::GetCanvas() const {
    Canvas* found = nullptr;
    // Climbs to the top and lets each higher canvas replace the one found before, so a nested
    // canvas gives way to its outer one. The climb ends at a root canvas, whose GetParentRect is
    // null.
    for (const RectTransform* rect = this; rect; rect = rect->GetParentRect()) {
        if (Canvas* canvas = rect->GetParts().canvas)
            found = canvas;
    }
    return found;
}

Vector2 RectTransform::GetSize() const {
    if (Canvas* canvas = RootCanvasHere())
        return canvas->GetCanvasSize();
    const RectTransform* parent = GetParentRect();
    const Vector2 parentSize = parent ? parent->GetSize() : Vector2::Zero();
    // With a parent 800 wide, anchors 0.25 and 0.75 and a sizeDelta of -20, the width is 800 * 0.5
    // - 20 = 380.
    return Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
}

Vector2 RectTransform::GetEffectivePivot() const {
    return RootCanvasHere() ? Vector2{0.5f, 0.5f} : pivot;
}

Rect RectTransform::GetRect() const {
    const Vector2 size = GetSize();
    // The lower corner lies minus pivot times size from the origin: size (200, 100) with pivot
    // (0.5, 0) starts at (-100, 0).
    return Rect(-Vector2::Scale(GetEffectivePivot(), size), size);
}

Vector2 RectTransform::ComputeLocalPosition() const {
    const RectTransform* parent = GetParentRect();
    if (!parent)
        return anchoredPosition;
    const Vector2 parentSize = parent->GetSize();
    const Vector2 parentMin = -Vector2::Scale(parent->GetEffectivePivot(), parentSize);
    // For a parent 800 wide with a centred pivot, parentMin is -400. Anchors 0.25 and 0.75 with
    // pivot 0 give the anchor point 0.25, so an anchoredPosition of 10 ends at -400 + 200 + 10 =
    // -190.
    const Vector2 anchorPoint = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parentMin + Vector2::Scale(parentSize, anchorPoint) + anchoredPosition;
}

void RectTransform::PlaceSelf() {
    if (Canvas* canvas = RootCanvasHere()) {
        canvas->UpdatePlacement();
        return;
    }
    // If placed_.x is 10 and the Transform is now at 15, anchoredPosition.x grows by 5 before the
    // target is computed, so the move survives. On the first placement there is nothing to compare
    // with, and the fields override the Transform's x and y.
    Transform& transform = GetTransform();
    const Vector3 current = transform.GetLocalPosition();
    // A Transform moved by someone else since the last placement carries the element with it.
    if (hasPlaced_ && (current.x != placed_.x || current.y != placed_.y))
        anchoredPosition += Vector2{current.x - placed_.x, current.y - placed_.y};
    const Vector2 target = ComputeLocalPosition();
    if (current.x != target.x || current.y != target.y)
        transform.SetLocalPosition({target.x, target.y, current.z});
    // Must match what the Transform now holds, or the next placement would take the difference for
    // an outside move and add it to anchoredPosition.
    placed_ = target;
    hasPlaced_ = true;
}

void RectTransform::Place() {
    // The links lead upwards only, so the chain is gathered from this element to the top and then
    // walked backwards, parents first.
    std::vector<RectTransform*> chain;
    for (RectTransform* rect = this; rect; rect = rect->GetParentRect())
        chain.push_back(rect);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->PlaceSelf();
}

void RectTransform::PlaceSubtree() {
    PlaceSelf();
    const SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        SceneObject* child = object.GetChild(i);
        if (!child->IsActiveInHierarchy())
            continue;
        // A child without a RectTransform ends the descent on its branch, just as GetParentRect
        // looks no further than the direct parent.
        if (auto* rect = Of(*child))
            rect->PlaceSubtree();
    }
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    Place();
    // This rectangle has the pivot at its origin, so TransformPoint turns and scales the corners
    // about the pivot.
    const Rect rect = GetRect();
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({rect.XMin(), rect.YMin(), 0}),
            transform.TransformPoint({rect.XMin(), rect.YMax(), 0}),
            transform.TransformPoint({rect.XMax(), rect.YMax(), 0}),
            transform.TransformPoint({rect.XMax(), rect.YMin(), 0})};
}

std::array<Vector2, 4> RectTransform::GetScreenCorners() {
    const std::array<Vector3, 4> world = GetWorldCorners();
    std::array<Vector2, 4> screen;
    Canvas* canvas = GetCanvas();
    for (std::size_t i = 0; i < 4; ++i)
        screen[i] = canvas ? canvas->WorldToScreen(world[i]) : Vector2{world[i].x, world[i].y};
    return screen;
}

Rect RectTransform::GetScreenRect() {
    const std::array<Vector2, 4> corners = GetScreenCorners();
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& corner : corners) {
        low = Vector2::Min(low, corner);
        high = Vector2::Max(high, corner);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

Rect RectTransform::GetCanvasRect() {
    Canvas* canvas = GetCanvas();
    if (!canvas)
        return GetRect();
    const std::array<Vector3, 4> world = GetWorldCorners();
    const Transform& canvasTransform = canvas->GetTransform();
    // Infinite starting bounds are replaced by the first corner. All four corners are needed,
    // since a rotated element can have its extremes at any of them.
    Vector2 low{INFINITY, INFINITY};
    Vector2 high{-INFINITY, -INFINITY};
    for (const Vector3& corner : world) {
        const Vector3 local = canvasTransform.InverseTransformPoint(corner);
        low = Vector2::Min(low, {local.x, local.y});
        high = Vector2::Max(high, {local.x, local.y});
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(const Vector2& screenPoint) {
    Place();
    const Transform& transform = GetTransform();
    Canvas* canvas = GetCanvas();
    // Without a canvas the screen point is taken as world x and y, with a ray along z, which
    // agrees with GetScreenCorners.
    const Ray ray =
        canvas ? canvas->ScreenPointToRay(screenPoint) : Ray{{screenPoint.x, screenPoint.y, 0}, {0, 0, 1}};
    const bool behindAllowed = !canvas || canvas->AcceptsPointsBehindRay();
    const Vector3 normal = transform.GetForward();
    const float facing = Vector3::Dot(ray.direction, normal);
    // The ray runs almost parallel to the plane, and the division below would give a huge or
    // undefined distance.
    if (std::fabs(facing) < 1e-6f)
        return std::nullopt;
    // Distance along the ray to the plane through the pivot. Without a canvas, an unrotated
    // element at z = -5 gives -5, which is accepted because the plane may lie on either side of
    // the ray's start.
    const float distance = Vector3::Dot(transform.GetPosition() - ray.origin, normal) / facing;
    if (distance < 0 && !behindAllowed)
        return std::nullopt;
    const Vector3 local = transform.InverseTransformPoint(ray.GetPoint(distance));
    return Vector2{local.x, local.y};
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) {
    const std::optional<Vector2> local = ScreenPointToLocal(screenPoint);
    if (!local)
        return false;
    // The test runs in local space, so a rotated element is hit by its real shape and not by the
    // larger box of GetScreenRect.
    const Rect rect = GetRect();
    // Both edges count, so a point on the border of an element is not lost between neighbours.
    return local->x >= rect.XMin() && local->x <= rect.XMax() && local->y >= rect.YMin() &&
           local->y <= rect.YMax();
}

void RectTransform::SetFromScreenPoint(const Vector2& screenPoint) {
    // Brings the Transform up to date first, because the pivot's present world position fixes the
    // plane used below.
    Place();
    Canvas* canvas = GetCanvas();
    SceneObject* parentObject = GetSceneObject().GetParent();
    if (!canvas || !parentObject || RootCanvasHere())
        return;
    const Ray ray = canvas->ScreenPointToRay(screenPoint);
    const Transform& parent = parentObject->GetTransform();
    // The pivot moves within its parent's plane.
    const Vector3 normal = parent.GetForward();
    const float facing = Vector3::Dot(ray.direction, normal);
    if (std::fabs(facing) < 1e-6f)
        return;
    const float distance = Vector3::Dot(GetTransform().GetPosition() - ray.origin, normal) / facing;
    const Vector3 local = parent.InverseTransformPoint(ray.GetPoint(distance));
    // Adds only the difference: with the pivot at 30 and the pointer at 50 in the parent's space,
    // anchoredPosition grows by 20, whatever the anchors contribute.
    anchoredPosition += Vector2{local.x, local.y} - ComputeLocalPosition();
    PlaceSelf();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int a = static_cast<int>(axis);
    const RectTransform* parent = GetParentRect();
    const float parentSize = parent ? AxisOf(parent->GetSize(), a) : 0.0f;
    // Solves the formula of GetSize for sizeDelta: size 300 in a parent 800 wide with anchors 0
    // and 0.5 needs 300 - 400 = -100. The Transform is not moved until the next placement.
    AxisOf(sizeDelta, a) = size - parentSize * (AxisOf(anchorMax, a) - AxisOf(anchorMin, a));
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    AxisOf(anchorMin, axis) = anchor;
    AxisOf(anchorMax, axis) = anchor;
    AxisOf(sizeDelta, axis) = size;
    const float pivotOnAxis = AxisOf(pivot, axis);
    // The offset runs from the edge to the pivot, hence the pivot's share of the size. Right edge,
    // inset 10, size 100, pivot 0.5 gives -10 - 50 = -60, which puts the element's right side at
    // -10. The other axis keeps its values.
    AxisOf(anchoredPosition, axis) = fromEnd ? -inset - size * (1 - pivotOnAxis) : inset + size * pivotOnAxis;
}

void RectTransform::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("anchorMin", anchorMin);
    visitor.Field("anchorMax", anchorMax);
    visitor.Field("pivot", pivot);
    visitor.Field("anchoredPosition", anchoredPosition);
    visitor.Field("sizeDelta", sizeDelta);
}

}  // namespace Engine
