/*
 * Draws the element as a single textured quad, with its rectangle converted to screen corners and
 * its colour faded by the group alpha.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace Engine {

void RawImage::AppendDrawItems(const UiDrawContext& context) {
    const Color drawn = DrawColor(context.groupAlpha);
    const RectTransform* rect = GetRectTransform();
    // Nothing is queued for a fully transparent element, or for one without a RectTransform, which
    // has no rectangle to convert.
    if (drawn.a <= 0 || !rect)
        return;
    DrawQuad quad;
    LocalRectToScreen(rect->GetRect(), context.canvas, quad.corners);
    quad.color = drawn;
    quad.texture = texture.Get();
    quad.uv = uvRect;
    context.Add(DrawItem{quad, {}});
}

void RawImage::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    visitor.Field("texture", texture);
    visitor.Field("uvRect", uvRect);
}

}  // namespace Engine
