#pragma once
// ActionMixerSnapshot ("Sound: Set Mixer snapshot"): moves an audio mixer to a snapshot, or to a
// weighted blend of several, over a time.
//
//     {"type": "ActionMixerSnapshot", "audioMixer": "Audio/Mixer", "snapshot": "Quiet", "changeTime": 1}
//     {"type": "ActionMixerSnapshot", "numSnapshots": 2, "audioMixer": "Audio/Mixer",
//      "snapshotMixes": [{"snapshot": "Quiet", "weight": 1}, {"snapshot": "Loud", "weight": 3}]}
//
// Fields: "numSnapshots" (1), "audioMixer", "snapshot" (its name, with numSnapshots 1),
// "snapshotMixes" (snapshot name and weight each), "changeTime" (0.1 s; 0 or less: at once). With
// willWait and a change time above 0 the Action waits for the transition.

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "tavo/actions/Action.h"

namespace Tavo {

struct SnapshotMix {
    std::string snapshot;
    float weight = 1.0f;
    void VisitFields(Engine::FieldVisitor& visitor);
};

class ActionMixerSnapshot final : public Action {
public:
    int numSnapshots = 1;
    Engine::AssetRef<Engine::AudioMixer> audioMixer;
    std::string snapshot;
    std::vector<SnapshotMix> snapshotMixes;
    float changeTime = 0.1f;

    ActionMixerSnapshot();

    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void Transition(float seconds);
};

}  // namespace Tavo
