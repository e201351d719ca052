#pragma once
// An image element ("Image" in content): a picture (a sprite) or a plain colour filling the element's
// rectangle. With preserveAspect the sprite keeps its proportions: it is shrunk to fit inside the rectangle,
// the pivot's point kept in place. For layout it prefers the sprite's size in pixels (0 x 0 without a
// sprite).
//
// Fields: those of Graphic, "sprite" (a sprite or picture resource name; none draws the colour
// alone), "preserveAspect" (default false).

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

class UiImage final : public Graphic, public ILayoutElement {
public:
    // Data fields.
    SpriteRef sprite;
    bool preserveAspect = false;

    // The part of the element's local rectangle the picture covers.
    Rect GetDrawingRect() const;

    void AppendDrawItems(const UiDrawContext& context) override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float GetMinWidth() const override { return 0; }
    float GetPreferredWidth() const override;
    float GetFlexibleWidth() const override { return -1; }
    float GetMinHeight() const override { return 0; }
    float GetPreferredHeight() const override;
    float GetFlexibleHeight() const override { return -1; }
    void AppendLayoutInputs(LayoutSignature& signature) const override;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Engine
