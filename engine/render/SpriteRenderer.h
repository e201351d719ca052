#pragma once
// Draws a sprite in the world: the sprite's rectangle placed around its pivot at the object's
// origin, sized by the sprite's pixels per unit and transformed by the object's Transform (a
// negative scale mirrors it), tinted by `color` (alpha included).

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteRenderer final : public Renderer {
public:
    // Data fields.
    SpriteRef sprite;    // nothing is drawn without one
    Color color;         // multiplies the sprite's pixels; opaque white shows it unchanged
    bool flipX = false;  // mirrors across the object's local y axis (like a negative x scale)
    bool flipY = false;  // mirrors across the object's local x axis

    Sprite* GetSprite() const { return sprite.Get(); }
    // Not owned; nullptr shows nothing.
    void SetSprite(Sprite* newSprite) { sprite.Set(newSprite); }
    const Color& GetColor() const { return color; }
    void SetColor(const Color& newColor) { color = newColor; }

    // The four world corners of the drawn rectangle (bottom-left, bottom-right, top-right, top-left
    // of the sprite as authored); false, leaving `out` alone, without a sprite.
    bool GetWorldCorners(Vector3 (&out)[4]) const;

    void CollectWorldQuads(std::vector<WorldQuad>& out) const override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Engine
