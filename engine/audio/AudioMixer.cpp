/*
 * Computes group volumes from authored levels, snapshot transitions and parameter overrides.
 * Public calls other than field visiting first go through Resolve, which builds per-group arrays
 * indexed like the group list. Transitions move the snapshot-driven levels as time advances, while
 * an override hides its group's level without stopping that movement. Gains are read by
 * multiplying from a group up through its parents.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/AudioDecibels.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

float ClampDecibels(float decibels) {
    // NaN would pass through std::clamp unchanged and then spread into snapshot blends.
    if (!(decibels == decibels))
        return kSilenceDecibels;  // NaN
    return std::clamp(decibels, kSilenceDecibels, kMaxDecibels);
}

}  // namespace

void AudioMixer::Group::VisitFields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("parent", parent);
    v.Field("volume", volume);
}

void AudioMixer::Parameter::VisitFields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("group", group);
}

void AudioMixer::SnapshotVolume::VisitFields(FieldVisitor& v) {
    v.Field("group", group);
    v.Field("volume", volume);
}

void AudioMixer::Snapshot::VisitFields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("volumes", volumes);
}

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

void AudioMixer::VisitFields(FieldVisitor& visitor) {
    visitor.Field("groups", groups);
    visitor.Field("parameters", parameters);
    visitor.Field("snapshots", snapshots);
    // Freshly read groups may differ in number and order, so the per-group arrays must be rebuilt.
    // The next Resolve also drops overrides and any running transition.
    if (visitor.IsReading())
        resolved_ = false;
}

void AudioMixer::Resolve() {
    if (resolved_)
        return;
    resolved_ = true;
    if (groups.empty())
        groups.push_back(Group{"Master", {}, 0});
    const std::size_t count = groups.size();
    parents_.assign(count, -1);
    for (std::size_t i = 1; i < count; ++i) {
        parents_[i] = 0;
        // Only earlier groups are searched, so a parent's index is always below its child's and
        // the tree cannot contain a cycle.
        for (std::size_t j = 0; j < i; ++j) {
            if (groups[j].name == groups[i].parent)
                parents_[i] = static_cast<int>(j);
        }
        // Index 0 can mean a real match with the master or the fallback, so the names are compared
        // to tell them apart. An empty parent is a normal way to hang from the master and gives no
        // warning.
        if (parents_[i] == 0 && groups[i].parent != groups[0].name && !groups[i].parent.empty()) {
            Log::Warning("The mixer '" + GetResourceName() + "': group '" + groups[i].name +
                         "' names the parent '" + groups[i].parent +
                         "', which is not an earlier group; it hangs from the master");
        }
    }
    current_.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        current_[i] = ClampDecibels(groups[i].volume);
    from_ = current_;
    to_ = current_;
    overridden_.assign(count, false);
    overrideValue_.assign(count, 0.0f);
    transitionLeft_ = transitionLength_ = 0;
}

int AudioMixer::FindGroup(std::string_view name) {
    Resolve();
    if (name.empty())
        return 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

int AudioMixer::GroupCount() {
    Resolve();
    return static_cast<int>(groups.size());
}

float AudioMixer::GroupDecibels(int group) {
    Resolve();
    if (group < 0 || group >= static_cast<int>(groups.size()))
        return 0;
    const auto index = static_cast<std::size_t>(group);
    // The override replaces the snapshot level instead of adding to it.
    return overridden_[index] ? overrideValue_[index] : current_[index];
}

// Multiplies linear gains, which equals adding decibels: a group at -6 dB under a master at -6 dB
// gets about 0.501 × 0.501 = 0.251, or -12 dB. Silence anywhere in the chain gives 0. An index out
// of range, such as the -1 from FindGroup, skips the loop and gives 1.
float AudioMixer::GroupGain(int group) {
    Resolve();
    float gain = 1;
    // Parents come before their children, so the chain always ends at the master.
    for (int g = group; g >= 0 && g < static_cast<int>(groups.size());
         g = parents_[static_cast<std::size_t>(g)])
        gain *= DecibelsToGain(GroupDecibels(g));
    return gain;
}

int AudioMixer::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

int AudioMixer::ParameterGroup(std::string_view parameter, bool warnWithoutGroup) {
    Resolve();
    const int index = FindParameter(parameter);
    if (index < 0)
        return -1;
    const std::string& groupName = parameters[static_cast<std::size_t>(index)].group;
    // A parameter with an empty group name controls the master, as FindGroup maps the empty name
    // to 0.
    const int group = FindGroup(groupName);
    if (group < 0 && warnWithoutGroup) {
        Log::Warning("The mixer '" + GetResourceName() + "': parameter '" + std::string(parameter) +
                     "' controls the group '" + groupName + "', which does not exist");
    }
    return group;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const int group = ParameterGroup(parameter, true);
    if (group < 0)
        return false;
    overridden_[static_cast<std::size_t>(group)] = true;
    overrideValue_[static_cast<std::size_t>(group)] = ClampDecibels(decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) {
    const int group = ParameterGroup(parameter, false);
    if (group < 0)
        return false;
    decibels = GroupDecibels(group);
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    const int group = ParameterGroup(parameter, false);
    if (group < 0)
        return false;
    // The group returns at once to its snapshot level, which may have moved while the override was
    // set.
    overridden_[static_cast<std::size_t>(group)] = false;
    return true;
}

bool AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
    return TransitionTo(std::vector<SnapshotWeight>{{std::string(snapshot), 1.0f}}, seconds);
}

bool AudioMixer::TransitionTo(const std::vector<SnapshotWeight>& mix, float seconds) {
    Resolve();
    const std::size_t count = groups.size();
    std::vector<float> target(count, 0.0f);
    float totalWeight = 0;
    for (const SnapshotWeight& entry : mix) {
        if (!(entry.weight > 0))
            continue;
        auto it = std::find_if(snapshots.begin(), snapshots.end(),
                               [&](const Snapshot& s) { return s.name == entry.snapshot; });
        // Skipped before its weight is counted, so an unknown name does not pull the mean toward 0
        // dB.
        if (it == snapshots.end())
            continue;
        totalWeight += entry.weight;
        for (std::size_t g = 0; g < count; ++g) {
            // Starts from the authored volume, which stays for groups the snapshot does not list.
            float volume = groups[g].volume;
            for (const SnapshotVolume& v : it->volumes) {
                if (v.group == groups[g].name)
                    volume = v.volume;
            }
            target[g] += entry.weight * ClampDecibels(volume);
        }
    }
    // Guards the division below, and returns before any state changes, so a running transition
    // carries on.
    if (!(totalWeight > 0))
        return false;
    // Turns the weighted sum into a mean: -20 dB at weight 1 and 0 dB at weight 3 give -20 / 4 =
    // -5 dB.
    for (float& value : target)
        value /= totalWeight;
    // Starts from the present level, so interrupting a transition causes no jump.
    from_ = current_;
    to_ = std::move(target);
    transitionLength_ = seconds > 0 ? seconds : 0;
    transitionLeft_ = transitionLength_;
    if (transitionLength_ <= 0)
        current_ = to_;
    return true;
}

void AudioMixer::AdvanceTime(double seconds) {
    Resolve();
    if (transitionLeft_ <= 0)
        return;
    // Negative time counts as 0, and the remainder stops at 0 so that the last step lands on the
    // target.
    transitionLeft_ = std::max(0.0, transitionLeft_ - std::max(seconds, 0.0));
    // The length is above 0 whenever time is left. Going from 0 to -20 dB over 2 seconds, 0.5
    // seconds in leaves 1.5, so p is 0.25 and the level is -5 dB.
    const auto p = static_cast<float>(1.0 - transitionLeft_ / transitionLength_);
    for (std::size_t g = 0; g < current_.size(); ++g)
        current_[g] = from_[g] + (to_[g] - from_[g]) * p;
}

}  // namespace Engine
