#pragma once
// ActionSpriteFade ("Object: Fade sprite"): fades a SpriteFader in or out over "fadeSpeed"
// seconds; with willWait the list waits that long. Skipping ends the fade at once. A missing
// fader is reported.
//     {"type": "ActionSpriteFade", "spriteFader": "Vase", "fadeType": "fadeOut", "fadeSpeed": 1,
//      "willWait": true}

#include "tavo/actions/Action.h"
#include "tavo/actions/library/object/ObjectActionTarget.h"
#include "tavo/kernel/FadeType.h"

namespace Tavo {

class SpriteFader;

class ActionSpriteFade final : public Action {
public:
    ObjectActionTarget spriteFader;
    FadeType fadeType = FadeType::fadeOut;
    float fadeSpeed = 0.0f;

    ActionSpriteFade();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    SpriteFader* Fader() const;
    Engine::Handle<Engine::SceneObject> runtimeObject_;
};

}  // namespace Tavo
