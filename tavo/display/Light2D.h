#pragma once
// Light2D: the least 2D light a flat scene needs: a glow drawn over the scene around its object,
// `range` world units in radius, in `color` at `intensity` (the glow's opacity). A "cookie"
// picture shapes it (a soft round picture gives a round glow); without one the glow is a square
// of colour. Switched by LightSwitch (enabled flag).
//
//     {"type": "Light2D", "color": [1, 0.9, 0.6, 1], "intensity": 0.5, "range": 1.5,
//      "cookie": "Art/LampGlowSoft", "sortingLayerName": "Foreground"}

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Tavo {

class Light2D final : public Engine::Renderer {
public:
    Engine::Color color = Engine::Color::White();
    float intensity = 1.0f;
    float range = 1.0f;
    Engine::AssetRef<Engine::Texture> cookie;

    void CollectWorldQuads(std::vector<Engine::WorldQuad>& out) const override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
