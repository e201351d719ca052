/*
 * Fades sprites in or out by turning elapsed game time into an alpha. Fade picks the starting
 * point, back-dates fadeStartTime to match and asks for the FixedUpdate pass; each physics step
 * then works the alpha out afresh from the clock, until EndFade sets the final value and gives the
 * pass up. The renderers are looked up once and kept in handles, and Fade looks them up again when
 * affectChildren has changed since.
 */
#include "tavo/display/SpriteFader.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace Tavo {
namespace {

float SpriteFaderNow() {
    Engine::Clock* clock = Engine::Time::CurrentOrNull();
    return clock ? static_cast<float>(clock->GameTime()) : 0.0f;
}

}  // namespace

void SpriteFader::Awake() {
    CacheRenderers();
}

void SpriteFader::CacheRenderers() {
    // Notes which setting the list is built for. Fade compares it and rebuilds on a change, while
    // SetAlpha and SetEnabledState build the list just once, when nothing is cached yet.
    cached_ = true;
    cachedWithChildren_ = affectChildren;
    spriteRenderer_ = GetSceneObject().GetComponent<Engine::SpriteRenderer>();
    childSprites_.clear();
    if (!affectChildren)
        return;
    std::vector<Engine::SpriteRenderer*> below;
    GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(below, true);
    for (Engine::SpriteRenderer* renderer : below)
        childSprites_.emplace_back(renderer);
}

bool SpriteFader::OwnRendererEnabled() const {
    const Engine::SpriteRenderer* own = spriteRenderer_.Get();
    return own && own->IsEnabled();
}

float SpriteFader::GetAlpha() const {
    const Engine::SpriteRenderer* own = spriteRenderer_.Get();
    return own ? own->GetColor().a : 0.0f;
}

void SpriteFader::SetAlpha(float alpha) {
    if (!cached_)
        CacheRenderers();
    // A fade that starts part-way runs its formula outside 0..1; what is shown stays inside.
    const float shown = std::clamp(alpha, 0.0f, 1.0f);
    auto apply = [shown](Engine::SpriteRenderer* renderer) {
        if (!renderer)
            return;
        Engine::Color color = renderer->GetColor();
        color.a = shown;
        renderer->SetColor(color);
    };
    if (affectChildren) {
        for (const auto& child : childSprites_)
            apply(child.Get());
    } else {
        apply(spriteRenderer_.Get());
    }
}

void SpriteFader::SetEnabledState(bool value) {
    if (!cached_)
        CacheRenderers();
    if (Engine::SpriteRenderer* own = spriteRenderer_.Get())
        own->SetEnabled(value);
    if (affectChildren) {
        for (const auto& child : childSprites_) {
            if (Engine::SpriteRenderer* renderer = child.Get())
                renderer->SetEnabled(value);
        }
    }
}

void SpriteFader::Fade(FadeType type, float seconds, float startAlpha) {
    if (!cached_ || cachedWithChildren_ != affectChildren)
        CacheRenderers();
    StopTask();
    float progress = GetAlpha();
    if (startAlpha >= 0.0f) {
        SetAlpha(startAlpha);
        progress = std::min(startAlpha, 1.0f);
    } else if (!OwnRendererEnabled()) {
        // A hidden sprite keeps its old alpha, so a fade-in resets it to 0 here; a fade-out goes
        // on from the alpha read above.
        SetEnabledState(true);
        if (type == FadeType::fadeIn) {
            SetAlpha(0.0f);
            progress = 0.0f;
        }
    }
    if (type == FadeType::fadeIn)
        progress = 1.0f - progress;
    // Must be set before EndFade can run, because EndFade picks the final alpha from fadeType.
    fadeType = type;
    fadeTime = seconds;
    // A 2-second fade-in from alpha 0 has progress 1, so its start lies 2 seconds back: StepFade
    // first gets w = 1 and alpha 0, and 2 seconds later w = 2 and alpha 1. A fade-out from 1 also
    // begins at w = 1, giving 2 - 1 = 1.
    fadeStartTime = SpriteFaderNow() - progress * std::max(seconds, 0.0f);
    if (seconds > 0.0f) {
        SetEnabledState(true);
        isFading = true;
        const float alpha = GetAlpha();
        // A sprite already at its target finishes within this call and never asks for the physics
        // pass.
        if ((type == FadeType::fadeIn && alpha >= 1.0f) || (type == FadeType::fadeOut && alpha <= 0.0f)) {
            EndFade();
            return;
        }
        UsePasses(Engine::FramePass::FixedUpdate);
    } else {
        EndFade();
    }
}

void SpriteFader::FixedUpdate() {
    if (isFading)
        StepFade();
}

void SpriteFader::StepFade() {
    // Fade sets isFading only for a duration above 0, so the divisor is positive when FixedUpdate
    // leads here.
    const float w = (SpriteFaderNow() - fadeStartTime) / fadeTime;
    const float alpha = fadeType == FadeType::fadeIn ? w - 1.0f : 2.0f - w;
    if ((fadeType == FadeType::fadeIn && alpha >= 1.0f) || (fadeType == FadeType::fadeOut && alpha <= 0.0f)) {
        EndFade();
        return;
    }
    SetAlpha(alpha);
}

void SpriteFader::StopTask() {
    isFading = false;
    if (Passes() != Engine::FramePass::None)
        UsePasses(Engine::FramePass::None);
}

void SpriteFader::EndFade() {
    StopTask();
    SetAlpha(fadeType == FadeType::fadeIn ? 1.0f : 0.0f);
}

void SpriteFader::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("affectChildren", affectChildren);
}

}  // namespace Tavo
