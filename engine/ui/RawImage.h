#pragma once
// A texture (not cut into sprites) filling the element's rectangle, e.g. a screenshot or a texture
// made at run time.
//
// Fields: those of Graphic, "texture" (a picture resource name), "uvRect" ([x, y, width, height]
// in texture coordinates, default the whole texture).

#include "engine/core/Asset.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class RawImage final : public Graphic {
public:
    // Data fields.
    AssetRef<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void AppendDrawItems(const UiDrawContext& context) override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Engine
