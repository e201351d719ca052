/*
 * Moves an audio mixer to one snapshot or to a weighted blend, and can hold the list until the
 * change time has passed. Run and Skip both go through Transition, differing in the duration they
 * pass; isRunning tells Run whether it is being called again after its wait.
 */
#include "tavo/actions/library/sound/ActionMixerSnapshot.h"

#include <cmath>

#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

void SnapshotMix::VisitFields(Engine::FieldVisitor& v) {
    v.Field("snapshot", snapshot);
    v.Field("weight", weight);
}

ActionMixerSnapshot::ActionMixerSnapshot() {
    category = ActionCategory::Sound;
    title = "Set Mixer snapshot";
    description = "Transitions to a single Audio Mixer snapshot, or blends several with weights.";
}

void ActionMixerSnapshot::Transition(float seconds) {
    // NaN or infinity becomes 0, so the mixer receives a finite duration.
    if (!std::isfinite(seconds))
        seconds = 0.0f;
    Engine::AudioMixer* mixer = audioMixer.Get();
    if (numSnapshots <= 1) {
        if (mixer == nullptr || snapshot.empty() || !mixer->TransitionTo(snapshot, seconds))
            TavoDebug::LogWarning("No valid Audio Mixer snapshot is assigned - cannot set snapshot '" +
                                  snapshot + "'.");
        return;
    }
    if (mixer == nullptr) {
        TavoDebug::LogWarning("No Audio Mixer is assigned - cannot blend snapshots.");
        return;
    }
    std::vector<Engine::AudioMixer::SnapshotWeight> mix;
    // numSnapshots only selects this path; every listed entry is sent, so a count of 2 with three
    // entries blends all three.
    for (const SnapshotMix& entry : snapshotMixes)
        mix.push_back({entry.snapshot, entry.weight});
    if (!mixer->TransitionTo(mix, seconds))
        TavoDebug::LogWarning("None of the listed Audio Mixer snapshots exists with a weight above 0.");
}

// With willWait and a changeTime of 0.1, the first call starts the transition and returns 0.1; the
// second clears isRunning and returns 0 without starting it again.
float ActionMixerSnapshot::Run() {
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    Transition(changeTime);
    if (willWait && changeTime > 0.0f) {
        isRunning = true;
        return changeTime;
    }
    return 0.0f;
}

void ActionMixerSnapshot::Skip() {
    // A duration of 0 asks for the end state at once, even if Run has already begun a slower
    // transition.
    Transition(0.0f);
    isRunning = false;
}

void ActionMixerSnapshot::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("numSnapshots", numSnapshots);
    v.Field("audioMixer", audioMixer);
    v.Field("snapshot", snapshot);
    v.Field("snapshotMixes", snapshotMixes);
    v.Field("changeTime", changeTime);
}

}  // namespace Tavo
