/*
 * Moves a brightness level up and down over time and multiplies sprite colours by it. The
 * switching methods set highlightState and direction (1 rising, 0 holding, -1 falling), StartFade
 * sets the time the motion counts from, and _Update turns elapsed time into a level that Apply
 * writes to the sprites. A normal fade settles in On or None, a flash ends in None, and a pulse
 * turns round at both ends.
 */
#include "tavo/hotspots/Highlight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"

namespace Tavo {

void Highlight::Awake() {
    std::vector<Engine::SpriteRenderer*> renderers;
    if (affectChildren) {
        GetSceneObject().GetComponentsInChildren(renderers, true);
    } else if (auto* own = GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
        renderers.push_back(own);
    }
    // The colours are captured once, before any brightening, because Apply scales from them.
    // Sprites added after Awake are not tinted.
    for (Engine::SpriteRenderer* renderer : renderers)
        tinted_.push_back({Engine::Handle<Engine::SpriteRenderer>(renderer), renderer->GetColor()});
    highlight = std::max(highlight, minHighlight);
}

void Highlight::OnEnable() {
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->Register(static_cast<IHighlight*>(this));
}

void Highlight::OnDisable() {
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->Unregister(static_cast<IHighlight*>(this));
}

float Highlight::Now() const {
    return static_cast<float>(Engine::Time::GameTime());
}

// Continuing from a level in between: the start time is set back so the motion stays smooth.
void Highlight::StartFade(int newDirection) {
    direction = newDirection;
    const float span = maxHighlight - minHighlight;
    float done = 0.0f;
    if (span > 0.0f && fadeTime > 0.0f) {
        // The fraction is the share of the new motion already covered. Rising from 1.5 between 1
        // and 2 with a fadeTime of 0.3 gives 0.5, so the start is set 0.15 seconds back and
        // _Update carries on from 1.5.
        const float fraction =
            newDirection > 0 ? (highlight - minHighlight) / span : (maxHighlight - highlight) / span;
        done = std::clamp(fraction, 0.0f, 1.0f) * fadeTime;
    }
    fadeStartTime = Now() - done;
}

void Highlight::HighlightOn() {
    // A flash or pulse is not stopped by this test, so selecting a hotspot in the middle of one
    // turns it into a lasting highlight.
    if (highlightState == HighlightState::On || (highlightState == HighlightState::Normal && direction == 1))
        return;
    highlightState = HighlightState::Normal;
    StartFade(1);
    if (callEvents)
        GetSceneObject().SendMessage("OnHighlightOn");
}

void Highlight::HighlightOff() {
    if (highlightState == HighlightState::None)
        return;
    highlightState = HighlightState::Normal;
    StartFade(-1);
    if (callEvents)
        GetSceneObject().SendMessage("OnHighlightOff");
}

void Highlight::HighlightOnInstant() {
    highlightState = HighlightState::On;
    highlight = maxHighlight;
    direction = 1;
    Apply();
    if (callEvents)
        GetSceneObject().SendMessage("OnHighlightOn");
}

void Highlight::HighlightOffInstant() {
    highlightState = HighlightState::None;
    highlight = 1.0f;
    direction = 1;
    Apply();
    if (callEvents)
        GetSceneObject().SendMessage("OnHighlightOff");
}

void Highlight::Flash() {
    // Ignored during a rise, a hold or a full highlight, so flashing a selected hotspot does not
    // end its highlight. Dropping to minHighlight first makes StartFade find nothing covered,
    // which gives a rise of the whole fadeTime.
    if (highlightState == HighlightState::None || direction == -1) {
        highlight = minHighlight;
        highlightState = HighlightState::Flash;
        StartFade(1);
    }
}

void Highlight::Pulse() {
    highlight = minHighlight;
    highlightState = HighlightState::Pulse;
    StartFade(1);
}

float Highlight::GetHighlightIntensity() const {
    // With maxHighlight 2, a full highlight reads (2 - 1) / 2 = 0.5. The test avoids dividing by
    // zero.
    return maxHighlight > 0.0f ? (highlight - 1.0f) / maxHighlight : 0.0f;
}

void Highlight::SetMinHighlight(float x) {
    // The inner max keeps the upper bound at 1 or more, because std::clamp needs bounds in order.
    // With maxHighlight 2, an x of 0.5 gives 1.5 and an x of 3 gives 2.
    minHighlight = std::clamp(x + 1.0f, 1.0f, std::max(1.0f, maxHighlight));
}

void Highlight::_Update() {
    if (highlightState == HighlightState::None) {
        // Following the floor while unlit lets a change made through SetMinHighlight show at once.
        highlight = minHighlight;
        Apply();
        return;
    }
    const float elapsed = Now() - fadeStartTime;
    // A fadeTime of 0 counts as finished, so the level reaches its end in one update.
    const float t = fadeTime > 0.0f ? std::clamp(elapsed / fadeTime, 0.0f, 1.0f) : 1.0f;
    if (direction == 1) {
        highlight = minHighlight + (maxHighlight - minHighlight) * t;
        if (t >= 1.0f) {
            highlight = maxHighlight;
            if (highlightState == HighlightState::Pulse) {
                StartFade(-1);
            } else if (highlightState == HighlightState::Flash) {
                // The clock restarts so that elapsed measures the hold alone, not the rise before
                // it.
                direction = 0;
                fadeStartTime = Now();
            } else {
                highlightState = HighlightState::On;
            }
        }
    } else if (direction == 0) {
        highlight = maxHighlight;
        if (elapsed >= flashHoldTime)
            StartFade(-1);
    } else {
        highlight = maxHighlight - (maxHighlight - minHighlight) * t;
        if (highlight <= 1.0f || t >= 1.0f) {
            highlight = std::max(1.0f, minHighlight);
            // A pulse rises again from here until another call changes its state; a normal fade or
            // a flash comes to rest in None.
            if (highlightState == HighlightState::Pulse) {
                StartFade(1);
            } else {
                highlightState = HighlightState::None;
                direction = 1;
            }
        }
    }
    Apply();
}

void Highlight::Apply() {
    // applied_ starts at -1, a level the fades do not produce, so the first call writes the
    // colours and later calls skip an unchanged level.
    if (!brightenMaterials || highlight == applied_)
        return;
    applied_ = highlight;
    for (Tinted& entry : tinted_) {
        Engine::SpriteRenderer* renderer = entry.renderer.Get();
        if (!renderer)
            continue;
        const Engine::Color& c = entry.original;
        // Scaling the stored colour rather than the current one stops the brightening from
        // compounding: a red of 0.4 at level 2 is 0.8 however often it is written. Alpha is kept.
        renderer->SetColor(Engine::Color(c.r * highlight, c.g * highlight, c.b * highlight, c.a));
    }
}

// The run state is left out; it starts from the header's initial values, and Awake lifts the level
// to minHighlight.
void Highlight::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("highlightWhenSelected", highlightWhenSelected);
    v.Field("brightenMaterials", brightenMaterials);
    v.Field("affectChildren", affectChildren);
    v.Field("maxHighlight", maxHighlight);
    v.Field("fadeTime", fadeTime);
    v.Field("flashHoldTime", flashHoldTime);
    v.Field("callEvents", callEvents);
    v.Field("minHighlight", minHighlight);
}

}  // namespace Tavo
