#pragma once
// ParticleEmitter2D: the least particle emitter a flat scene needs (dust, sparks, smoke): while
// playing it emits `emissionRate` particles a second at its object, each flying off within
// `spread` degrees of `direction` at `speed`, pulled down by `gravity`, fading out over its
// `lifetime`; at most `maxParticles` live at once. Drawn as small squares (or the "texture"
// picture) of `size` world units. Switched by ParticleSwitch.
//
//     {"type": "ParticleEmitter2D", "emissionRate": 20, "lifetime": 1.2, "speed": 0.8,
//      "direction": [0, 1], "spread": 30, "gravity": -0.5, "size": 0.08, "playOnAwake": false}

#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Tavo {

class ParticleEmitter2D final : public Engine::Renderer {
public:
    int maxParticles = 50;
    float emissionRate = 10.0f;  // particles per second
    float lifetime = 1.0f;       // seconds
    float speed = 1.0f;          // world units per second
    Engine::Vector2 direction{0, 1};
    float spread = 30.0f;  // degrees either side of direction
    float gravity = 0.0f;  // world units per second squared, upwards positive
    float size = 0.1f;
    Engine::Color startColor = Engine::Color::White();
    Engine::AssetRef<Engine::Texture> texture;
    bool playOnAwake = false;

    ParticleEmitter2D();

    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    // Freezes emission and particles.
    void Pause();
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return playing_ && paused_; }
    // Emits `count` particles at once (at most up to maxParticles alive).
    void Emit(int count);
    int GetParticleCount() const { return static_cast<int>(particles_.size()); }

    // Moves the particles `seconds` on; Update calls it with the frame's game delta.
    void Advance(float seconds);

    void Start() override;
    void Update() override;
    void CollectWorldQuads(std::vector<Engine::WorldQuad>& out) const override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    struct Particle {
        Engine::Vector2 position;
        Engine::Vector2 velocity;
        float age = 0.0f;
    };

    std::vector<Particle> particles_;
    float emitDebt_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace Tavo
