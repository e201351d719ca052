#pragma once
// A mixer asset: a tree of groups whose volumes (in decibels) scale the channels routed to them,
// named parameters that set a group's volume, and snapshots (sets of group volumes) to move
// between over time. Channels name their output group (AudioChannel::outputGroup); the gain a
// channel gets is the product of its group's and every ancestor's gain.
//
// Data form:
//     {"type": "AudioMixer",
//      "groups": [{"name": "Master"},
//                 {"name": "Music", "parent": "Master", "volume": 0},
//                 {"name": "SFX", "parent": "Master", "volume": -6}],
//      "parameters": [{"name": "musicVolume", "group": "Music"}],
//      "snapshots": [{"name": "Quiet", "volumes": [{"group": "Music", "volume": -20}]}]}
// The first group is the master (a mixer without groups has one named "Master"); a group whose
// parent is missing or comes later hangs from the master. Volumes are clamped to -80..+20 dB;
// -80 dB is silence. Groups a snapshot does not list keep their authored volume in it.
//
// A parameter that has been set overrides the snapshots for its group until it is cleared.
// Snapshot transitions advance with AdvanceTime, which the audio system calls once per frame (real
// time) for every mixer a channel is routed through. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

namespace Engine {

class AudioMixer : public Asset {
public:
    struct Group {
        std::string name;
        std::string parent;
        float volume = 0;  // dB
        void VisitFields(FieldVisitor& v);
    };
    struct Parameter {
        std::string name;
        std::string group;
        void VisitFields(FieldVisitor& v);
    };
    struct SnapshotVolume {
        std::string group;
        float volume = 0;  // dB
        void VisitFields(FieldVisitor& v);
    };
    struct Snapshot {
        std::string name;
        std::vector<SnapshotVolume> volumes;
        void VisitFields(FieldVisitor& v);
    };
    struct SnapshotWeight {
        std::string snapshot;
        float weight = 1;
    };

    // Data fields.
    std::vector<Group> groups;
    std::vector<Parameter> parameters;
    std::vector<Snapshot> snapshots;

    AudioMixer();
    ~AudioMixer() override;

    // The group's index (0 is the master); the master for an empty name; -1 when there is no
    // group of that name.
    int FindGroup(std::string_view name);
    int GroupCount();
    // The group's own volume now (dB), and its linear gain times its ancestors'.
    float GroupDecibels(int group);
    float GroupGain(int group);

    // Sets the named parameter (dB, clamped to -80..+20); false when the mixer has no parameter of
    // that name.
    bool SetFloat(std::string_view parameter, float decibels);
    // The parameter's current value (its group's volume); false when there is no such parameter.
    bool GetFloat(std::string_view parameter, float& decibels);
    // Hands the parameter's group back to the snapshots; false when there is no such parameter.
    bool ClearFloat(std::string_view parameter);

    // Moves every group toward the snapshot's volumes over `seconds` (at once for 0 or less); false
    // when there is no snapshot of that name.
    bool TransitionTo(std::string_view snapshot, float seconds);
    // Moves toward the weighted mean (in dB) of the listed snapshots; weights at or below 0 and
    // unknown names are left out (false when nothing is left).
    bool TransitionTo(const std::vector<SnapshotWeight>& mix, float seconds);
    void AdvanceTime(double seconds);

    void VisitFields(FieldVisitor& visitor) override;

private:
    void Resolve();
    int FindParameter(std::string_view name) const;
    // The group a named parameter controls; -1 without the parameter or its group (warned on
    // request).
    int ParameterGroup(std::string_view parameter, bool warnWithoutGroup);

    bool resolved_ = false;
    std::vector<int> parents_;      // index of each group's parent, -1 for the master
    std::vector<float> current_;    // snapshot-driven volume of each group (dB)
    std::vector<float> from_;       // at the start of the running transition
    std::vector<float> to_;         // its target
    std::vector<bool> overridden_;  // set by a parameter
    std::vector<float> overrideValue_;
    double transitionLeft_ = 0;
    double transitionLength_ = 0;
};

}  // namespace Engine
