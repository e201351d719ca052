#pragma once
// A track of a timeline: a list of clips bound, through the director, to one scene object. While
// the director plays, each track has a TrackPlayer (its mixer, made by CreatePlayer), which is told
// when a clip starts, is processed every frame with every clip as an input with its weight, and is
// told when the timeline stops.
//
// The framework adds track kinds by deriving from TimelineTrack (and, usually, TrackPlayer) and
// registering them with a Base of TimelineTrack. The plain "TimelineTrack" does nothing itself; its
// notifications still reach the director's subscribers. "ActivationTrack" keeps its object active
// while one of its clips is active, inactive otherwise.
//
// Fields: "name" (what bindings name the track by), "clips" (TimelineClip kinds, each with "type").

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/reflect/Reflectable.h"
#include "engine/timeline/TimelineClip.h"

namespace Engine {

class SceneObject;

// One clip as a mixer input in one frame.
struct TimelineClipInput {
    const TimelineClip* clip = nullptr;
    float weight = 0;      // see TimelineClip::WeightAt
    double localTime = 0;  // seconds since the clip's start, 0..duration (clamped)
    bool active = false;   // the time lies inside the clip
};

struct TimelineFrame {
    double time = 0;                            // on the timeline
    SceneObject* binding = nullptr;             // the track's object; nullptr when unbound or gone
    std::span<const TimelineClipInput> inputs;  // one per clip, in the track's order
};

class TrackPlayer {
public:
    virtual ~TrackPlayer() = default;
    // A clip became active while the timeline plays (also when playing starts inside it).
    virtual void OnClipStarted(const TimelineFrame& frame, const TimelineClipInput& input) {
        (void)frame;
        (void)input;
    }
    // Every processed frame: while playing, and once per Evaluate.
    virtual void ProcessFrame(const TimelineFrame& frame) { (void)frame; }
    // The timeline stopped (Stop, or the end reached without looping or holding).
    virtual void OnStopped(SceneObject* binding) { (void)binding; }
};

class TimelineTrack : public Reflectable {
public:
    std::string name;
    std::vector<std::unique_ptr<TimelineClip>> clips;

    // The latest clip end; 0 without clips.
    double Duration() const;
    // The mixer for one playing of this track; the default one does nothing.
    virtual std::unique_ptr<TrackPlayer> CreatePlayer() const;

    void VisitFields(FieldVisitor& visitor) override;
};

class ActivationTrack final : public TimelineTrack {
public:
    std::unique_ptr<TrackPlayer> CreatePlayer() const override;
};

}  // namespace Engine
