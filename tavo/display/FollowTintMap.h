#pragma once
// FollowTintMap: a sprite that takes, late in every frame, the colour of a tint map (TintMap.h) at
// its own position, blended by `intensity`. By default it follows the scene's tint map
// (SceneSettings "tintMap"); "tintMap" names another one. Intensity changes may run over time.
//
//     {"type": "FollowTintMap", "intensity": 0.8, "affectChildren": true}
//
// Fields: "useDefaultTintMap" (default true), "tintMap" (an object with a TintMap), "intensity"
// (default 1), "affectChildren".

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Tavo {

class TintMap;

// The follower's share of the visibility save record.
struct TintFollowRecord {
    bool useDefaultTintMap = true;
    int tintMapID = 0;  // the explicit map's ConstantID; 0 with the default map or none
    float tintIntensity = 1.0f;
};

class FollowTintMap final : public Engine::Component {
public:
    bool useDefaultTintMap = true;
    Engine::Handle<Engine::SceneObject> tintMap;
    float intensity = 1.0f;
    bool affectChildren = false;

    // --- Run state -------------------------------------------------------------------------------
    float targetIntensity = 1.0f;
    float initialIntensity = 1.0f;
    float fadeStartTime = 0.0f;
    float fadeTime = 0.0f;

    FollowTintMap() { UsePasses(Engine::FramePass::LateUpdate); }

    // The map in use; nullptr for none.
    TintMap* actualTintMap() const;

    // Changes the intensity to `target`, at once with a time of 0 or less, else over `seconds`.
    void SetIntensity(float target, float seconds);
    // Chooses the map again (the explicit one, or the scene's with useDefaultTintMap) and resets
    // the sprites' colours to white, keeping their alpha. A default map the scene lacks is logged.
    void ResetTintMap();
    TintFollowRecord SaveData() const;
    void LoadData(const TintFollowRecord& record);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void OnInitialiseScene() { ResetTintMap(); }
    void CacheRenderers();

    Engine::Handle<TintMap> actualTintMap_;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> sprites_;
};

}  // namespace Tavo
