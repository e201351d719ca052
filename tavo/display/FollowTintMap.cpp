/*
 * Tints a set of cached sprites with the colour a tint map gives at the object's position. Awake
 * caches the sprite renderers and ResetTintMap picks the map; after that LateUpdate moves a
 * running intensity fade on and writes the colours. A timed SetIntensity only stores the fade
 * values that LateUpdate reads, and a fadeTime of 0 means that no fade runs. The map is picked
 * again on OnInitialiseScene while the component is enabled, and at the end of LoadData.
 */
#include "tavo/display/FollowTintMap.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "tavo/actions/ConstantIDLookup.h"
#include "tavo/display/TintMap.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {
namespace {

float FollowTintNow() {
    Engine::Clock* clock = Engine::Time::CurrentOrNull();
    return clock ? static_cast<float>(clock->GameTime()) : 0.0f;
}

}  // namespace

TintMap* FollowTintMap::actualTintMap() const {
    return actualTintMap_.Get();
}

void FollowTintMap::Awake() {
    // The loading scene shows no tint, and its followers must not touch their sprites' colours.
    if (const SettingsManager* settings = KickStarter::settingsManager();
        settings && settings->IsInLoadingScene())
        return;
    // The cache must be filled before ResetTintMap, which whitens the sprites in it. After the
    // early return above it stays empty, so later ResetTintMap and LateUpdate calls touch no
    // colour.
    CacheRenderers();
    targetIntensity = initialIntensity = intensity;
    ResetTintMap();
}

void FollowTintMap::CacheRenderers() {
    sprites_.clear();
    if (affectChildren) {
        std::vector<Engine::SpriteRenderer*> below;
        GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(below, true);
        for (Engine::SpriteRenderer* renderer : below)
            sprites_.emplace_back(renderer);
    } else if (auto* own = GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
        sprites_.emplace_back(own);
    }
}

void FollowTintMap::OnEnable() {
    EventManager::OnInitialiseScene.Subscribe(this, &FollowTintMap::OnInitialiseScene);
}

void FollowTintMap::OnDisable() {
    EventManager::OnInitialiseScene.Unsubscribe(this, &FollowTintMap::OnInitialiseScene);
}

void FollowTintMap::ResetTintMap() {
    Engine::SceneObject* chosen = tintMap.Get();
    // The explicit map is taken first and stays in use when the scene has no default map, even
    // with useDefaultTintMap on.
    actualTintMap_ = chosen ? chosen->GetComponent<TintMap>() : nullptr;
    if (useDefaultTintMap) {
        if (SceneSettings* settings = KickStarter::sceneSettings()) {
            Engine::SceneObject* sceneMap = settings->tintMap.Get();
            if (TintMap* map = sceneMap ? sceneMap->GetComponent<TintMap>() : nullptr) {
                actualTintMap_ = map;
            } else {
                TavoDebug::Log(GetSceneObject().GetName() + " cannot find Tint Map to follow!");
            }
        }
    }
    for (const auto& handle : sprites_) {
        if (Engine::SpriteRenderer* renderer = handle.Get()) {
            renderer->SetColor(Engine::Color{1, 1, 1, renderer->GetColor().a});
        }
    }
}

void FollowTintMap::SetIntensity(float target, float seconds) {
    targetIntensity = target;
    // A call in mid-fade starts from the intensity reached so far, so the value does not jump.
    initialIntensity = intensity;
    if (seconds <= 0.0f) {
        intensity = target;
        fadeStartTime = 0.0f;
    } else {
        fadeStartTime = FollowTintNow();
    }
    fadeTime = std::max(seconds, 0.0f);
}

void FollowTintMap::LateUpdate() {
    const TintMap* map = actualTintMap_.Get();
    if (!map)
        return;
    if (fadeTime > 0.0f) {
        const float now = FollowTintNow();
        // The share of the fade that is done: going from 1 to 0.2 over 2 seconds, after 0.5
        // seconds w is 0.25 and the intensity is 1 - 0.8 * 0.25 = 0.8.
        const float w = std::clamp((now - fadeStartTime) / fadeTime, 0.0f, 1.0f);
        intensity = initialIntensity + (targetIntensity - initialIntensity) * w;
        if (now >= fadeStartTime + fadeTime) {
            fadeStartTime = fadeTime = 0.0f;
            intensity = targetIntensity;
        }
    }
    // Children are tinted by this object's position, not their own, so all cached sprites look up
    // the same point.
    const Engine::Vector3 position = GetSceneObject().GetTransform().GetPosition();
    const Engine::Vector2 at{position.x, position.y};
    for (const auto& handle : sprites_) {
        if (Engine::SpriteRenderer* renderer = handle.Get())
            renderer->SetColor(map->GetColorData(at, intensity, renderer->GetColor().a));
    }
}

TintFollowRecord FollowTintMap::SaveData() const {
    TintFollowRecord record;
    record.useDefaultTintMap = useDefaultTintMap;
    // The target is saved, not the current value, so a fade under way is restored as finished.
    record.tintIntensity = targetIntensity;
    if (!useDefaultTintMap) {
        if (const Engine::SceneObject* explicitMap = tintMap.Get())
            record.tintMapID = ConstantIDOf(*explicitMap);
    }
    return record;
}

void FollowTintMap::LoadData(const TintFollowRecord& record) {
    useDefaultTintMap = record.useDefaultTintMap;
    initialIntensity = intensity;
    intensity = targetIntensity = record.tintIntensity;
    fadeStartTime = fadeTime = 0.0f;
    // An ID of 0, or one that is not found, leaves tintMap as it was. ResetTintMap comes last
    // because it reads both tintMap and useDefaultTintMap.
    if (record.tintMapID != 0) {
        if (Engine::SceneObject* found = FindObjectWithConstantID(record.tintMapID))
            tintMap = found;
    }
    ResetTintMap();
}

void FollowTintMap::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("useDefaultTintMap", useDefaultTintMap);
    v.Field("tintMap", tintMap);
    v.Field("intensity", intensity);
    v.Field("affectChildren", affectChildren);
}

}  // namespace Tavo
