#pragma once
// RememberParticleSystem: remembers whether the object's ParticleEmitter2D plays, is paused or is
// stopped, and how long it has been playing. Record ParticleSystemData: isPaused, isPlaying,
// currentTime (seconds of game time the emitter has played, counted by this component, which the
// emitter does not keep itself). On load, a playing or paused emitter is simulated up to that time
// (only the last lifetime's worth matters: older particles would be gone) so it is not empty when
// the scene reopens, then played or paused; otherwise it is stopped.
//     {"type": "RememberParticleSystem", "constantID": 61}

#include <string>

#include "tavo/levelstorage/Remember.h"

namespace Tavo {

class RememberParticleSystem final : public Remember {
public:
    RememberParticleSystem();

    // Seconds the emitter has played so far.
    float CurrentTime() const { return currentTime_; }

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
    void Update() override;

private:
    float currentTime_ = 0.0f;
};

}  // namespace Tavo
