/*
 * Simulates simple particles on the CPU and hands them to the renderer as one quad each. Update
 * passes the frame's game time to Advance, which ages and moves the live particles, removes the
 * expired ones and then emits new ones. Play, Stop and Pause only set the flags that Advance
 * reads, while Emit can add particles at any time. CollectWorldQuads reads the resulting list
 * without changing it.
 */
#include "tavo/display/ParticleEmitter2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace Tavo {
namespace {

constexpr float kParticleDegreesToRadians = 3.14159265358979f / 180.0f;

}  // namespace

ParticleEmitter2D::ParticleEmitter2D() {
    UsePasses(Engine::FramePass::Update);
}

void ParticleEmitter2D::Start() {
    if (playOnAwake)
        Play();
}

void ParticleEmitter2D::Play() {
    playing_ = true;
    paused_ = false;
}

void ParticleEmitter2D::Stop() {
    playing_ = false;
    paused_ = false;
    // Dropping the saved fraction makes the next Play start from zero; Pause keeps it, so Play
    // then resumes where emission left off.
    emitDebt_ = 0.0f;
}

void ParticleEmitter2D::Pause() {
    if (playing_)
        paused_ = true;
}

void ParticleEmitter2D::Emit(int count) {
    const Engine::Vector3 origin = GetSceneObject().GetTransform().GetPosition();
    // Only the angle of direction matters, not its length. For (0, 1) the base is 90 degrees, so a
    // spread of 30 gives angles from 60 to 120.
    const float baseAngle = std::atan2(direction.y, direction.x);
    Engine::Random& random = Engine::Random::Global();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        const float angle = baseAngle + random.Range(-spread, spread) * kParticleDegreesToRadians;
        particles_.push_back(
            {{origin.x, origin.y}, {std::cos(angle) * speed, std::sin(angle) * speed}, 0.0f});
    }
}

void ParticleEmitter2D::Update() {
    Engine::Clock* clock = Engine::Time::CurrentOrNull();
    if (clock)
        Advance(static_cast<float>(clock->DeltaTime()));
}

void ParticleEmitter2D::Advance(float seconds) {
    if (paused_ || seconds <= 0.0f)
        return;
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // Velocity changes before position, so this step's gravity already counts in the move.
        particle.velocity.y += gravity * seconds;
        particle.position.x += particle.velocity.x * seconds;
        particle.position.y += particle.velocity.y * seconds;
    }
    const float life = lifetime;
    // Expired particles go before emission, which frees their places under maxParticles. New
    // particles first move in the next step.
    std::erase_if(particles_, [life](const Particle& particle) { return particle.age >= life; });
    if (playing_ && emissionRate > 0.0f) {
        // The debt carries fractions between frames: at 10 a second, a step of 0.25 adds 2.5,
        // emits 2 and keeps 0.5, and the next such step emits 3. Particles refused at the limit
        // are not owed later.
        emitDebt_ += emissionRate * seconds;
        const int due = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(due);
        Emit(due);
    }
}

void ParticleEmitter2D::CollectWorldQuads(std::vector<Engine::WorldQuad>& out) const {
    // The lifetime check also guards the division in the fade below.
    if (particles_.empty() || lifetime <= 0.0f)
        return;
    const float half = size * 0.5f;
    const float z = GetSceneObject().GetTransform().GetPosition().z;
    for (const Particle& particle : particles_) {
        Engine::WorldQuad quad;
        quad.texture = texture.Get();
        const Engine::Vector2& p = particle.position;
        quad.corners[0] = {p.x - half, p.y - half, z};
        quad.corners[1] = {p.x + half, p.y - half, z};
        quad.corners[2] = {p.x + half, p.y + half, z};
        quad.corners[3] = {p.x - half, p.y + half, z};
        quad.color = startColor;
        // Alpha falls in a straight line with age: at a quarter of the lifetime, 0.75 of the start
        // alpha is left.
        quad.color.a *= std::clamp(1.0f - particle.age / lifetime, 0.0f, 1.0f);
        out.push_back(quad);
    }
}

void ParticleEmitter2D::VisitFields(Engine::FieldVisitor& v) {
    Renderer::VisitFields(v);
    v.Field("maxParticles", maxParticles);
    v.Field("emissionRate", emissionRate);
    v.Field("lifetime", lifetime);
    v.Field("speed", speed);
    v.Field("direction", direction);
    v.Field("spread", spread);
    v.Field("gravity", gravity);
    v.Field("size", size);
    v.Field("startColor", startColor);
    v.Field("texture", texture);
    v.Field("playOnAwake", playOnAwake);
}

}  // namespace Tavo
