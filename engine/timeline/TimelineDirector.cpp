/*
 * Drives a timeline by turning the current time into per-clip inputs and handing them to one
 * player per track. Playing builds the runs, a run being a track with its player and clip state;
 * each update then moves the time, applies the wrap mode and processes a frame. Player callbacks
 * may call back into the director, so a flag marks when the runs are being walked and rebuilding
 * them waits until the walk is over. Runs point into the timeline asset without owning its tracks,
 * so they are rebuilt or dropped when the timeline is swapped.
 */
#include "engine/timeline/TimelineDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CallbackGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// The numbers must match the TimelineWrapMode values.
constexpr EnumName kTimelineWrapNames[] = {{0, "None"}, {1, "Hold"}, {2, "Loop"}};

}  // namespace

std::span<const EnumName> EnumTraits<TimelineWrapMode>::Names() {
    return kTimelineWrapNames;
}

void TimelineBinding::VisitFields(FieldVisitor& v) {
    v.Field("track", track);
    v.Field("object", object);
}

TimelineDirector::TimelineDirector() {
    UsePasses(FramePass::Update);
}

TimelineDirector::~TimelineDirector() = default;

void TimelineDirector::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("timeline", timeline);
    v.Field("bindings", bindings);
    v.Field("playOnAwake", playOnAwake);
    v.Field("wrapMode", wrapMode);
    v.Field("unscaledTime", unscaledTime);
}

// Without a timeline this is 0, so times clamped to the duration collapse to 0 as well.
double TimelineDirector::Duration() const {
    return timeline ? timeline->Duration() : 0.0;
}

// Replaces all runs with fresh ones, which also forgets which clips were announced: clips active
// at the current time are announced again on the next playing frame.
void TimelineDirector::BuildPlayers() {
    // Clearing the runs here would destroy the player whose callback is still executing and break
    // the loop over them.
    if (processing_) {
        // A player's callback asked for a new timeline or a fresh play: rebuild once it returns.
        rebuildPending_ = true;
        return;
    }
    runs_.clear();
    const TimelineAsset* asset = timeline.Get();
    if (!asset)
        return;
    for (const auto& track : asset->tracks) {
        if (!track)
            continue;
        TrackRun run;
        run.track = track.get();
        GuardedCall(*this, "timeline track start", [&] { run.player = track->CreatePlayer(); });
        // Creation may yield no player; the do-nothing default lets later calls use the player
        // without a null check.
        if (!run.player)
            run.player = std::make_unique<TrackPlayer>();
        // Both lists run parallel to the track's clips, null ones included, so one index serves
        // all three.
        run.started.assign(track->clips.size(), false);
        run.inputs.resize(track->clips.size());
        runs_.push_back(std::move(run));
    }
}

SceneObject* TimelineDirector::GetBinding(std::string_view track) const {
    for (const TimelineBinding& binding : bindings) {
        if (binding.track == track)
            return binding.object.Get();
    }
    return nullptr;
}

void TimelineDirector::SetBinding(std::string_view track, SceneObject* object) {
    for (TimelineBinding& binding : bindings) {
        if (binding.track == track) {
            binding.object = object;
            return;
        }
    }
    bindings.push_back({std::string(track), object});
}

// A paused director counts as playing here and stays paused. The time is cut to the new length,
// for example from 5 to 3 seconds, but no frame is processed until the next advance or Evaluate.
void TimelineDirector::SetTimeline(TimelineAsset* asset) {
    timeline.Set(asset);
    if (playing_) {
        BuildPlayers();
        time_ = std::clamp(time_, 0.0, Duration());
    } else {
        // Drops the pointers into the old timeline; Evaluate and Play build new runs when needed.
        runs_.clear();
    }
}

void TimelineDirector::Play() {
    Play(time_);
}

// Processes a frame at once, so clips active at the starting time are announced before this
// returns. Also ends a pause, with new players rather than the paused ones.
void TimelineDirector::Play(double fromSeconds) {
    if (!timeline) {
        Log::Warning("TimelineDirector: no timeline to play",
                     {GetSceneObject().GetName(), GetSceneObject().GetInstanceId()});
        return;
    }
    BuildPlayers();
    time_ = std::isfinite(fromSeconds) ? std::clamp(fromSeconds, 0.0, Duration()) : 0.0;
    playing_ = true;
    paused_ = false;
    Process(true);
}

// The state is reset before anyone is told, so callbacks already see a stopped director at time 0.
// Stopping twice notifies once.
void TimelineDirector::Stop() {
    const bool wasPlaying = playing_;
    playing_ = false;
    paused_ = false;
    time_ = 0;
    if (wasPlaying)
        NotifyStopped();
}

void TimelineDirector::Pause() {
    if (playing_)
        paused_ = true;
}

void TimelineDirector::Resume() {
    if (playing_)
        paused_ = false;
}

void TimelineDirector::SetTime(double seconds) {
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0, Duration()) : 0.0;
    // Forgetting the announcements makes a clip that is active at the new time start again, even
    // if it was already running before the jump.
    for (TrackRun& run : runs_)
        std::fill(run.started.begin(), run.started.end(), false);
}

void TimelineDirector::Evaluate() {
    // A stopped director gets new players on each call, so edits to the timeline are picked up; a
    // playing or paused one keeps its players and their state.
    if (runs_.empty() || !playing_)
        BuildPlayers();
    Process(false);
}

// Players hear of the stop first, subscribers last. By then the flag is cleared and a postponed
// rebuild is done, so a subscriber that calls Play gets its new runs immediately.
void TimelineDirector::NotifyStopped() {
    processing_ = true;
    for (TrackRun& run : runs_) {
        SceneObject* binding = GetBinding(run.track->name);
        GuardedCall(*this, "timeline stop", [&] { run.player->OnStopped(binding); });
    }
    processing_ = false;
    if (rebuildPending_) {
        rebuildPending_ = false;
        BuildPlayers();
    }
    stopped_.Raise();
}

// Handles each track in three steps: fill all inputs, announce newly active clips, then process
// the frame. A player therefore sees the complete set of inputs even in its first start callback.
void TimelineDirector::Process(bool announce) {
    processing_ = true;
    for (TrackRun& run : runs_) {
        const TimelineTrack& track = *run.track;
        TimelineFrame frame;
        frame.time = time_;
        frame.binding = GetBinding(track.name);
        for (std::size_t i = 0; i < track.clips.size(); ++i) {
            const TimelineClip* clip = track.clips[i].get();
            TimelineClipInput& input = run.inputs[i];
            input = {};
            input.clip = clip;
            // The slot stays in place but inactive, which keeps indexes aligned and means an
            // active input has a clip to dereference.
            if (!clip)
                continue;
            input.active = clip->IsActiveAt(time_);
            input.weight = clip->WeightAt(time_);
            // Limited to the clip's length: a clip from 1 to 3 gives 0 at time 0.5 and 2 at time
            // 4.
            input.localTime = std::clamp(time_ - clip->start, 0.0, std::max(0.0, clip->End() - clip->start));
        }
        frame.inputs = run.inputs;
        for (std::size_t i = 0; i < run.inputs.size(); ++i) {
            const bool active = run.inputs[i].active;
            if (active && announce && !run.started[i]) {
                GuardedCall(*this, "timeline clip start",
                            [&] { run.player->OnClipStarted(frame, run.inputs[i]); });
                clipStarted_.Raise(track, *run.inputs[i].clip);
            }
            // When announcing, the mark simply follows the activity. Otherwise it can only be
            // cleared, so a clip first seen active by Evaluate is still announced by the next
            // playing frame.
            if (announce || !active)
                run.started[i] = active && (announce || run.started[i]);
        }
        GuardedCall(*this, "timeline frame", [&] { run.player->ProcessFrame(frame); });
    }
    processing_ = false;
    if (rebuildPending_) {
        rebuildPending_ = false;
        BuildPlayers();
    }
}

void TimelineDirector::Advance(double seconds) {
    if (!playing_ || paused_)
        return;
    // A timeline without usable tracks has nothing to run and stops at once, whatever the wrap
    // mode.
    if (runs_.empty() || !timeline) {
        Stop();
        return;
    }
    const double duration = Duration();
    // A negative or non-finite step counts as 0, but the frame is still processed.
    time_ += std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
    // Frame times add up with rounding errors; within the clock's tolerance the end counts as reached.
    if (time_ + TimeTolerance >= duration) {
        switch (wrapMode) {
            case TimelineWrapMode::Loop:
                // Carries the excess into the next round: with duration 2, time 2.2 becomes 0.2. A
                // time accepted just short of the end would turn negative, hence the lower bound
                // of 0.
                time_ = duration > 0 ? std::max(0.0, time_ - duration) : 0.0;
                // A step longer than a whole round leaves more than one duration, such as 4.9 of
                // 2, which becomes 0.9.
                if (duration > 0 && time_ >= duration)
                    time_ = std::fmod(time_, duration);
                for (TrackRun& run : runs_)
                    std::fill(run.started.begin(), run.started.end(), false);
                break;
            case TimelineWrapMode::Hold:
                time_ = duration;
                break;
            case TimelineWrapMode::None:
                // The last frame is processed exactly at the end, where clips are no longer
                // active, so players can settle into their final state before they are told of the
                // stop.
                time_ = duration;
                Process(true);
                Stop();
                return;
        }
    }
    Process(true);
}

void TimelineDirector::Start() {
    if (playOnAwake)
        Play(0);
}

void TimelineDirector::Update() {
    Advance(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

// Ends playback silently: neither the players nor the Stopped() subscribers are told.
void TimelineDirector::OnDestroy() {
    playing_ = false;
    runs_.clear();
}

}  // namespace Engine
