/*
 * Counts the seconds a particle emitter has played and stores that count with the emitter's state.
 * Update adds the frame time while the emitter plays, and SaveData writes the total. LoadData
 * takes the total back, starts the emitter and advances it by hand in short steps, pausing it at
 * the end if it was paused.
 */
#include "tavo/levelstorage/RememberParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "tavo/display/ParticleEmitter2D.h"

namespace Tavo {

namespace {

// The simulation on load steps at this length, as frames would.
constexpr float kParticleRestoreStep = 1.0f / 30.0f;

}  // namespace

RememberParticleSystem::RememberParticleSystem() {
    UsePasses(Engine::FramePass::Update);
}

void RememberParticleSystem::Update() {
    const ParticleEmitter2D* emitter = GetComponent<ParticleEmitter2D>();
    const Engine::Clock* clock = Engine::Time::CurrentOrNull();
    if (emitter && clock && emitter->IsPlaying())
        currentTime_ += static_cast<float>(clock->DeltaTime());
}

std::string RememberParticleSystem::SaveData() {
    RememberRecord record = NewRecord();
    const ParticleEmitter2D* emitter = GetComponent<ParticleEmitter2D>();
    record.Set("isPaused", emitter && emitter->IsPaused());
    record.Set("isPlaying", emitter && emitter->IsPlaying());
    record.Set("currentTime", currentTime_);
    return record.Text();
}

void RememberParticleSystem::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record =
        ReadRecord(stringData, "ParticleSystemData", {"isPaused", "isPlaying", "currentTime"});
    ParticleEmitter2D* emitter = GetComponent<ParticleEmitter2D>();
    bool isPaused = false;
    bool isPlaying = false;
    float time = 0.0f;
    if (!record || !emitter)
        return;
    if (!record->Get("isPaused", isPaused) || !record->Get("isPlaying", isPlaying) ||
        !record->Get("currentTime", time) || !std::isfinite(time) || time < 0.0f) {
        WarnRecordProblem(
            "ParticleSystemData",
            "has no true or false isPaused and isPlaying, or no time of 0 or more, so it was not loaded");
        return;
    }
    currentTime_ = time;
    // The count has already been taken from the record, so a stopped emitter keeps its recorded
    // time.
    if (!isPlaying && !isPaused) {
        emitter->Stop();
        return;
    }
    emitter->Play();
    // With a time of 10 and a lifetime of 0.05 this simulates 0.05 seconds: one step of 1/30, then
    // one of about 0.0167. A negative lifetime counts as 0 and skips the loop.
    float left = std::min(time, std::max(emitter->lifetime, 0.0f));
    while (left > 0.0f) {
        const float step = std::min(left, kParticleRestoreStep);
        emitter->Advance(step);
        left -= step;
    }
    // Pausing waits until the steps are done; when both flags are set, paused wins.
    if (isPaused)
        emitter->Pause();
    currentTime_ = time;
}

}  // namespace Tavo
