#pragma once
// TintMap: a textured plane laid over a 2D scene; sprites that follow it (FollowTintMap) take the
// colour of the map under them every frame. The plane needs a 2D collider (its area) and a sprite
// renderer (its picture and material); the texture is sampled across the collider's bounds,
// (0, 0) at the bottom-left.
//
//     {"type": "TintMap", "tintMapTexture": "Art/HallLight", "colorModifier": [1, 0.9, 0.8, 1]}
//
// Fields: "tintMapTexture" (put on the material's "_MainTex" on waking when set), "colorModifier"
// (default white), "disableRenderer" (default true: the plane itself is not drawn).

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Texture.h"

namespace Tavo {

class TintMap final : public Engine::Component {
public:
    Engine::AssetRef<Engine::Texture> tintMapTexture;
    Engine::Color colorModifier = Engine::Color::White();
    bool disableRenderer = true;

    // The texture in use (set on waking and by AssignTexture); nullptr for none.
    Engine::Texture* actualTexture() const { return actualTexture_.Get(); }

    // The colour at a world position (x, y): white blended towards the map's pixel (times
    // colorModifier) by `intensity`, with `alpha` as its alpha. Outside the map, or without a
    // texture: the plain modifier colour (intensity blends as above; 0 gives white).
    Engine::Color GetColorData(const Engine::Vector2& position, float intensity, float alpha) const;
    // Puts the texture on the material (when not nullptr) and takes it as the texture in use.
    void AssignTexture(Engine::Texture* newTexture);

    void Awake() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::AssetRef<Engine::Texture> actualTexture_;
    Engine::Handle<Engine::Collider2D> area_;
};

}  // namespace Tavo
