/*
 * Answers what colour the map has at a world point. Awake finds the collider that bounds the map
 * and settles which texture to sample; GetColorData then turns a position into texture coordinates
 * within the collider's bounds and tints the pixel by colorModifier. Hiding the renderer doesn't
 * affect sampling, which reads the texture directly.
 */
#include "tavo/display/TintMap.h"

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace Tavo {

void TintMap::Awake() {
    area_ = GetSceneObject().GetComponent<Engine::Collider2D>();
    AssignTexture(tintMapTexture.Get());
    if (disableRenderer) {
        if (auto* renderer = GetSceneObject().GetComponent<Engine::Renderer>())
            renderer->SetEnabled(false);
    }
}

void TintMap::AssignTexture(Engine::Texture* newTexture) {
    auto* renderer = GetSceneObject().GetComponent<Engine::Renderer>();
    if (newTexture && renderer)
        renderer->GetMaterial()->SetMainTexture(newTexture);
    // With no new texture the map keeps the picture already in place: the material's main texture,
    // or failing that the texture of the sprite shown.
    Engine::Texture* inUse = newTexture;
    if (!inUse && renderer) {
        if (const Engine::Material* material = renderer->GetSharedMaterial())
            inUse = material->GetMainTexture();
        if (!inUse) {
            if (auto* sprite = dynamic_cast<Engine::SpriteRenderer*>(renderer); sprite && sprite->GetSprite())
                inUse = sprite->GetSprite()->GetTexture();
        }
    }
    actualTexture_.Set(inUse);
}

Engine::Color TintMap::GetColorData(const Engine::Vector2& position, float intensity, float alpha) const {
    const Engine::Color plain = Engine::Color{1, 1, 1, alpha} * colorModifier;
    const Engine::Texture* texture = actualTexture_.Get();
    if (intensity <= 0.0f || !texture) {
        Engine::Color blended = Engine::Color::Lerp(Engine::Color::White(), plain, intensity);
        // Lerp also mixes the alpha channel, so the caller's alpha is put back afterwards.
        blended.a = alpha;
        return blended;
    }
    // Followers ask every frame: the area is looked up once (or again when it was added later).
    const Engine::Collider2D* area = area_.Get();
    // A collider found here serves this call only; the method is const and leaves area_ as it is.
    if (!area)
        area = GetSceneObject().GetComponent<Engine::Collider2D>();
    if (!area || !area->OverlapPoint(position))
        return plain;
    const Engine::Rect bounds = area->GetBounds();
    // An area without width or height would make the divisions below divide by zero.
    if (bounds.width <= 0.0f || bounds.height <= 0.0f)
        return plain;
    // With bounds starting at x = 10 and 4 wide, a position of x = 11 gives u = 0.25.
    const float u = (position.x - bounds.x) / bounds.width;
    const float v = (position.y - bounds.y) / bounds.height;
    const Engine::Color pixel = texture->GetPixelBilinear(u, v);
    if (intensity < 1.0f) {
        // At intensity 0.5, a tinted red of 0.2 becomes 1 + (0.2 - 1) * 0.5 = 0.6.
        Engine::Color blended = Engine::Color::Lerp(Engine::Color::White(), pixel * colorModifier, intensity);
        blended.a = alpha;
        return blended;
    }
    return Engine::Color{pixel.r, pixel.g, pixel.b, alpha} * colorModifier;
}

void TintMap::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("tintMapTexture", tintMapTexture);
    v.Field("colorModifier", colorModifier);
    v.Field("disableRenderer", disableRenderer);
}

}  // namespace Tavo
