#pragma once
// SpriteFader: fades a sprite (and, with affectChildren, every sprite beneath it) in or out over
// game time, one step per physics step. Driven by the "Fade sprite" Action and restored by the
// visibility save record.
//
//     {"type": "SpriteFader", "affectChildren": true}
//
// Fade(type, seconds, startAlpha): a negative startAlpha starts from the current alpha; a hidden
// sprite is shown first (at alpha 0 for a fade-in). A fade-in from 0 and a fade-out from 1 take
// `seconds`; a fade that starts part-way keeps the same pace, and the alpha shown never leaves
// 0..1. A duration of 0 or less ends the fade at once.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "tavo/kernel/FadeType.h"

namespace Tavo {

class SpriteFader final : public Engine::Component {
public:
    bool affectChildren = false;

    // --- Run state -------------------------------------------------------------------------------
    bool isFading = false;
    float fadeStartTime = 0.0f;  // game time
    float fadeTime = 0.0f;       // seconds
    FadeType fadeType = FadeType::fadeOut;

    void Fade(FadeType type, float seconds, float startAlpha = -1.0f);
    // Stops the fade and sets the alpha to 1 (fade-in) or 0 (fade-out).
    void EndFade();
    // Sets only the alpha of each affected sprite's colour (clamped to 0..1).
    void SetAlpha(float alpha);
    // The own sprite's alpha; 0 without a sprite renderer.
    float GetAlpha() const;
    // Enables or disables every affected renderer.
    void SetEnabledState(bool value);

    Engine::SpriteRenderer* GetSpriteRenderer() const { return spriteRenderer_.Get(); }

    void Awake() override;
    void FixedUpdate() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void CacheRenderers();
    void StepFade();
    void StopTask();
    bool OwnRendererEnabled() const;

    Engine::Handle<Engine::SpriteRenderer> spriteRenderer_;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> childSprites_;
    bool cached_ = false;
    bool cachedWithChildren_ = false;
};

}  // namespace Tavo
