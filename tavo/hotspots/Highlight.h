#pragma once
// Highlight: brightens the sprites of its object (and, with affectChildren, of its children)
// while its hotspot is selected. The level runs from minHighlight to maxHighlight over fadeTime
// seconds of game time; each sprite's colour is the colour it had at creation times the level
// (with brightenMaterials). Updated by the StateHandler while enabled.
//
//     {"type": "Highlight", "maxHighlight": 1.6, "fadeTime": 0.2}

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/services/InteractionServices.h"

namespace Engine {
class SpriteRenderer;
}

namespace Tavo {

class Highlight final : public Engine::Component, public IHighlight {
public:
    bool highlightWhenSelected = true;
    bool brightenMaterials = true;
    bool affectChildren = true;
    float maxHighlight = 2.0f;
    float fadeTime = 0.3f;
    float flashHoldTime = 0.0f;
    bool callEvents = false;
    float minHighlight = 1.0f;

    // --- Run state -------------------------------------------------------------------------------
    float highlight = 1.0f;  // the current level
    int direction = 1;
    float fadeStartTime = 0.0f;
    HighlightState highlightState = HighlightState::None;

    // Starts rising (unless already rising or fully on).
    void HighlightOn();
    // Starts falling (unless already off).
    void HighlightOff();
    void HighlightOnInstant();
    void HighlightOffInstant();
    // A rise, a hold of flashHoldTime, a fall.
    void Flash();
    // Rises and falls until switched off.
    void Pulse();
    // (level - 1) / maxHighlight, for icons.
    float GetHighlightIntensity() const;
    // The floor becomes x + 1, clamped to 1 .. maxHighlight.
    void SetMinHighlight(float x);
    // A flash lasts twice fadeTime.
    float GetFlashTime() const { return fadeTime * 2.0f; }
    bool IsOn() const {
        return highlightState == HighlightState::On || (direction == 1 && highlight > minHighlight);
    }

    void _Update() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void Apply();
    float Now() const;
    void StartFade(int newDirection);

    struct Tinted {
        Engine::Handle<Engine::SpriteRenderer> renderer;
        Engine::Color original;
    };
    std::vector<Tinted> tinted_;
    float applied_ = -1.0f;  // the level last written to the sprites
};

}  // namespace Tavo
