#pragma once
// A scroll view: moves its `content` rectangle inside its `viewport` (the scroll view's own
// rectangle when not set) by dragging and by the mouse wheel.
//
// With movementType Clamped the content never leaves a gap: a content larger than the viewport
// stays covering it, a smaller one stays inside it (placed by its pivot); Unrestricted moves
// freely. Only the enabled axes (horizontal, vertical) move. A wheel step moves the content by
// scrollSensitivity canvas units (up shows what is above; a vertical-only view also takes a
// sideways wheel). Dragging moves the content with the pointer. A press on a control inside the
// content still clicks unless the pointer is dragged beyond the drag threshold.
//
// Put a RectMask2D on the viewport to clip the content to it.
//
// Fields: "content", "viewport" (RectTransforms), "horizontal", "vertical" (default true),
// "movementType" ("Unrestricted" 0, "Clamped" 1; default Clamped), "scrollSensitivity" (default
// 1).

#include <span>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class RectTransform;

enum class ScrollMovementType : int { Unrestricted = 0, Clamped = 1 };

template <>
struct EnumTraits<ScrollMovementType> {
    static std::span<const EnumName> Names();
};

class ScrollRect final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    // Data fields.
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovementType movementType = ScrollMovementType::Clamped;
    float scrollSensitivity = 1;

    // 0 when the content's left / bottom edge is at the viewport's, 1 at the right / top edge; 0
    // on an axis where the content is not larger than the viewport.
    Vector2 GetNormalizedPosition();
    void SetNormalizedPosition(const Vector2& position);
    // Moves the content back within bounds (Clamped) at once; also done after every move.
    void ClampContent();

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    RectTransform* ViewRect() const;
    // The content's rectangle in the viewport's local space.
    Rect ContentBoundsInView() const;
    void MoveContentTo(Vector2 anchoredPosition);
    // Moves the content by `offset` given in the viewport's local space.
    void ShiftContent(Vector2 offset);
    Vector2 ClampOffset(const Rect& contentBounds, const Rect& viewBounds) const;

    Vector2 pointerStart_{0, 0};
    Vector2 contentStart_{0, 0};
    bool dragging_ = false;
};

}  // namespace Engine
