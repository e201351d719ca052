/*
 * Draws an image as a single quad and gives layout the sprite's size. GetDrawingRect chooses the
 * local rectangle, and AppendDrawItems converts it to screen corners and adds colour, texture and
 * UVs.
 */
#include "engine/ui/UiImage.h"

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/ui/LayoutSignature.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace Engine {

Rect UiImage::GetDrawingRect() const {
    const RectTransform* rectTransform = GetRectTransform();
    if (!rectTransform)
        return {};
    Rect rect = rectTransform->GetRect();
    const Sprite* picture = sprite.Get();
    // Also guards the divisions below, which need positive sizes.
    if (!preserveAspect || !picture || picture->rect.width <= 0 || picture->rect.height <= 0 ||
        rect.width <= 0 || rect.height <= 0)
        return rect;
    const float spriteAspect = picture->rect.width / picture->rect.height;
    const float rectAspect = rect.width / rect.height;
    const Vector2 pivot = rectTransform->GetEffectivePivot();
    // Shrink one side about the pivot so the pivot's point stays where it was.
    if (spriteAspect > rectAspect) {
        // A 200x100 sprite in a 100x100 rectangle has aspect 2 against 1, so the height becomes
        // 50; with pivot.y 0.5, y moves up by 25.
        const float height = rect.width / spriteAspect;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    } else {
        // A 50x100 sprite in the same rectangle becomes 50 wide; with pivot.x 1, x moves by the
        // full 50.
        const float width = rect.height * spriteAspect;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    return rect;
}

void UiImage::AppendDrawItems(const UiDrawContext& context) {
    const Color drawn = DrawColor(context.groupAlpha);
    if (drawn.a <= 0)
        return;
    DrawQuad quad;
    LocalRectToScreen(GetDrawingRect(), context.canvas, quad.corners);
    quad.color = drawn;
    if (const Sprite* picture = sprite.Get()) {
        quad.texture = picture->GetTexture();
        quad.uv = picture->GetUvRect();
    }
    context.Add(DrawItem{quad, {}});
}

float UiImage::GetPreferredWidth() const {
    const Sprite* picture = sprite.Get();
    return picture ? picture->rect.width : 0.0f;
}

float UiImage::GetPreferredHeight() const {
    const Sprite* picture = sprite.Get();
    return picture ? picture->rect.height : 0.0f;
}

void UiImage::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    visitor.Field("sprite", sprite);
    visitor.Field("preserveAspect", preserveAspect);
}

// The pointer catches a swapped sprite and the size catches the same sprite resized.
// preserveAspect is left out because it changes only the drawing rectangle, not the preferred
// size.
void UiImage::AppendLayoutInputs(LayoutSignature& signature) const {
    const Sprite* picture = sprite.Get();
    signature.Add(static_cast<const void*>(picture));
    if (picture)
        signature.Add(Vector2{picture->rect.width, picture->rect.height});
}

}  // namespace Engine
