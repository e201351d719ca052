#pragma once
// The rectangle of a user-interface element, placed relative to its parent's rectangle.
//
// Geometry (all lengths in canvas units; a canvas unit is a screen pixel divided by the canvas's
// scale factor):
// - The anchors (anchorMin, anchorMax: 0..1 across the parent's rectangle) mark a region of the
//   parent. The element's size is that region's size plus sizeDelta, so equal anchors give a
//   fixed size (sizeDelta itself) and anchors (0, 0)-(1, 1) with sizeDelta 0 stretch over the
//   whole parent.
// - The pivot (0..1 across the element's own rectangle) is the point that sits at
//   anchoredPosition from the anchor reference point (the anchors' region interpolated by the
//   pivot). Rotation and scale of the object's Transform turn and scale about the pivot.
// - An element without a parent rectangle has a parent size of zero (its size is sizeDelta);
//   a root canvas's rectangle is the canvas itself (see Canvas.h) whatever the fields say.
//
// The object's Transform follows: its local position (x, y) is kept at the pivot's place in the
// parent's rectangle, z and the rotation and scale are the Transform's own. Moving the Transform
// directly (SetPosition, a tween of the local position) shifts anchoredPosition by the same amount
// the next time the element is placed, so either way of moving an element works. Placement runs
// for every canvas each frame, and at once in every query below that returns positions.
//
// Fields: "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta" ([x, y] each).

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/ElementParts.h"

namespace Engine {

class Canvas;

enum class RectEdge : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };
enum class RectAxis : int { Horizontal = 0, Vertical = 1 };

class RectTransform final : public Component {
public:
    // Data fields.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    // The RectTransform on `object`, or nullptr.
    static RectTransform* Of(const SceneObject& object);
    // The UI components of this object (see ElementParts.h).
    const ElementParts& GetParts() const;

    // The RectTransform of the parent object, or nullptr (none, or this is a root canvas).
    RectTransform* GetParentRect() const;
    // The root canvas this element is drawn on: the topmost canvas among this object and its
    // ancestors, reached through their RectTransforms; nullptr when it is on none.
    Canvas* GetCanvas() const;

    // The rectangle in the element's own local space: the pivot at the origin.
    Rect GetRect() const;
    Vector2 GetSize() const;
    // The pivot in use (a root canvas is always centred).
    Vector2 GetEffectivePivot() const;
    // Where the pivot belongs in the parent's local space (what placement writes to the Transform).
    Vector2 ComputeLocalPosition() const;

    // Places this element and its ancestors (see the top of this file).
    void Place();
    // Places this element and every active element beneath it, parents first, taking the
    // ancestors as placed already (the canvas update).
    void PlaceSubtree();

    // Corners in world space: bottom-left, top-left, top-right, bottom-right. Places first.
    std::array<Vector3, 4> GetWorldCorners();
    // The same corners as screen points (pixels, origin bottom-left); the world corners when the
    // element is on no canvas.
    std::array<Vector2, 4> GetScreenCorners();
    // The axis-aligned screen rectangle around the screen corners.
    Rect GetScreenRect();
    // The rectangle in the root canvas's local space (canvas units, origin at the canvas centre);
    // GetRect() when the element is on no canvas.
    Rect GetCanvasRect();

    // The screen point in the element's local space (the plane of its rectangle); empty when the
    // point does not reach that plane (a camera looking along it).
    std::optional<Vector2> ScreenPointToLocal(const Vector2& screenPoint);
    // True when the screen point falls inside the rectangle.
    bool ContainsScreenPoint(const Vector2& screenPoint);
    // Moves the element (through anchoredPosition) so that its pivot lies under the screen point.
    void SetFromScreenPoint(const Vector2& screenPoint);

    // Changes sizeDelta so that the size along `axis` becomes `size` with the current anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors the element to one edge of the parent (both anchors on that edge along the edge's
    // axis) at `inset` from it with `size` along that axis; what layout groups use.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    void VisitFields(FieldVisitor& visitor) override;

private:
    void PlaceSelf();
    // The canvas on this object when it is a root canvas, else nullptr.
    Canvas* RootCanvasHere() const;

    Vector2 placed_{0, 0};  // the local (x, y) last written to the Transform
    bool hasPlaced_ = false;
    mutable ElementParts parts_;
    mutable ComponentListStamp partsStamp_;
    // The parent's RectTransform, found again when the parent or its component list changes.
    mutable const SceneObject* parentObject_ = nullptr;
    mutable ComponentListStamp parentStamp_;
    mutable RectTransform* parentRect_ = nullptr;
};

}  // namespace Engine
