/*
 * Passes on/off requests to the emitter or light on the same object. Both switches look their
 * target up on first use, which is normally Awake applying enableOnStart, and keep the result in a
 * handle. The lookup happens once, so a target added after it is not picked up.
 */
#include "tavo/display/Switches.h"

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/display/Light2D.h"
#include "tavo/display/ParticleEmitter2D.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

ParticleEmitter2D* ParticleSwitch::Emitter() {
    if (!looked_) {
        // Set before the lookup, so that a missing emitter is searched for and warned about once,
        // not on every call.
        looked_ = true;
        emitter_ = GetSceneObject().GetComponent<ParticleEmitter2D>();
        if (!emitter_)
            TavoDebug::LogWarning("No Particle System attached to Particle Switch!", &GetSceneObject());
    }
    return emitter_.Get();
}

void ParticleSwitch::Awake() {
    Switch(enableOnStart);
}

void ParticleSwitch::Switch(bool on) {
    ParticleEmitter2D* emitter = Emitter();
    if (!emitter)
        return;
    if (on)
        emitter->Play();
    else
        emitter->Stop();
}

void ParticleSwitch::Pause() {
    ParticleEmitter2D* emitter = Emitter();
    // The IsPlaying test leaves a stopped emitter untouched.
    if (emitter && emitter->IsPlaying())
        emitter->Pause();
}

void ParticleSwitch::Interact() {
    if (ParticleEmitter2D* emitter = Emitter())
        emitter->Emit(emitter->maxParticles);
}

void ParticleSwitch::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("enableOnStart", enableOnStart);
}

void LightSwitch::Awake() {
    Switch(enableOnStart);
}

void LightSwitch::Switch(bool on) {
    if (!looked_) {
        // As in ParticleSwitch, a failed lookup is not repeated, but here it passes without a
        // warning.
        looked_ = true;
        light_ = GetSceneObject().GetComponent<Light2D>();
    }
    if (Light2D* light = light_.Get())
        light->SetEnabled(on);
}

void LightSwitch::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("enableOnStart", enableOnStart);
}

}  // namespace Tavo
