#pragma once
// Plays a timeline on the scene's objects.
//
// Time runs in the update pass on game time (real time with "unscaledTime") while the director
// plays and is not paused. Each processed frame gives every track's player every clip as an input
// with its weight at the current time (TimelineTrack.h); a clip that becomes active while playing
// is announced first (to its track's player and to ClipStarted()). At the end of the timeline the
// "wrapMode" decides: None stops (players and Stopped() are told), Hold stays at the end and goes
// on playing, Loop starts again from 0 (clips are announced again).
//
// Play builds the track players from the current timeline and bindings; SetTimeline and SetBinding
// while playing rebuild them at the current time. Evaluate processes the current time once, also
// while stopped or paused, without clip announcements. A track bound to nothing, or to an object
// that is gone, is processed with a null binding.
//
// Fields: "timeline" (a TimelineAsset), "bindings" (list of {"track": name, "object": reference}),
// "playOnAwake" (default false: plays when it starts), "wrapMode" ("None", "Hold" or "Loop";
// default None), "unscaledTime" (default false).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SubscriberList.h"
#include "engine/timeline/TimelineAsset.h"

namespace Engine {

enum class TimelineWrapMode : int { None = 0, Hold = 1, Loop = 2 };

template <>
struct EnumTraits<TimelineWrapMode> {
    static std::span<const EnumName> Names();
};

struct TimelineBinding {
    std::string track;
    Handle<SceneObject> object;

    void VisitFields(FieldVisitor& visitor);
};

class TimelineDirector final : public Component {
public:
    // Data fields.
    AssetRef<TimelineAsset> timeline;
    std::vector<TimelineBinding> bindings;
    bool playOnAwake = false;
    TimelineWrapMode wrapMode = TimelineWrapMode::None;
    bool unscaledTime = false;

    TimelineDirector();
    ~TimelineDirector() override;

    // Plays from the current time (0 after Stop); with a time, from there (clamped to 0..duration).
    // Without a timeline it is reported and nothing plays.
    void Play();
    void Play(double fromSeconds);
    // Stops and goes back to 0; players and Stopped() are told when it was playing or paused.
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return playing_ && paused_; }

    double GetTime() const { return time_; }
    // Moves to a time (clamped to 0..duration); clips active there are announced on the next frame.
    void SetTime(double seconds);
    double Duration() const;
    void Evaluate();

    // Swaps the timeline (nullptr: none); a playing director goes on with the new one.
    void SetTimeline(TimelineAsset* asset);
    // Binds a track by name (replacing an earlier binding of it).
    void SetBinding(std::string_view track, SceneObject* object);
    SceneObject* GetBinding(std::string_view track) const;

    // Told (track, clip) when a clip starts while playing, and when the timeline stops.
    SubscriberList<const TimelineTrack&, const TimelineClip&>& ClipStarted() { return clipStarted_; }
    SubscriberList<>& Stopped() { return stopped_; }

    // Advances a playing director by `seconds` and processes the frame; Update calls it.
    void Advance(double seconds);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    struct TrackRun {
        const TimelineTrack* track = nullptr;
        std::unique_ptr<TrackPlayer> player;
        std::vector<bool> started;  // per clip
        std::vector<TimelineClipInput> inputs;
    };

    void BuildPlayers();
    void Process(bool announce);
    void NotifyStopped();

    std::vector<TrackRun> runs_;
    SubscriberList<const TimelineTrack&, const TimelineClip&> clipStarted_{"clipStarted"};
    SubscriberList<> stopped_{"timelineStopped"};
    double time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool processing_ = false;  // the players' callbacks are running
    bool rebuildPending_ = false;
};

}  // namespace Engine
