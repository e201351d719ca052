#pragma once
// ParticleSwitch and LightSwitch: switches for the particle emitter (ParticleEmitter2D) and the
// light (Light2D) on the same object, turned on and off by the "Send message" Action's TurnOn,
// TurnOff and Interact messages. Each applies Switch(enableOnStart) when it wakes.
//
//     {"type": "LightSwitch", "enableOnStart": false}

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tavo {

class Light2D;
class ParticleEmitter2D;

class ParticleSwitch final : public Engine::Component {
public:
    bool enableOnStart = false;

    void TurnOn() { Switch(true); }
    void TurnOff() { Switch(false); }
    // Plays or stops the emitter. Without one, the first call warns and the switch does nothing.
    void Switch(bool on);
    // Pauses a playing emitter that is not paused yet.
    void Pause();
    // Emits as many particles as the emitter's maximum, at once.
    void Interact();

    void Awake() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    ParticleEmitter2D* Emitter();

    Engine::Handle<ParticleEmitter2D> emitter_;
    bool looked_ = false;
};

class LightSwitch final : public Engine::Component {
public:
    bool enableOnStart = false;

    void TurnOn() { Switch(true); }
    void TurnOff() { Switch(false); }
    // Enables or disables the light.
    void Switch(bool on);

    void Awake() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Light2D> light_;
    bool looked_ = false;
};

}  // namespace Tavo
