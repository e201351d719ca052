/*
 * Runs a queue of tracks on the sound's own channel, while the child crossfader carries an
 * outgoing track during a crossfade. Play and Crossfade both lead to HandlePlay, which appends to
 * the queue or replaces it; from then on _Update advances the crossfader, the delayed start, the
 * queue and the volume, in that order. A fade-out followed by a fade-in is spread over frames
 * through the delay fields, where a delayAudioID of -1 means nothing is pending. Stopping sets the
 * queue and position aside for ResumeLastQueue. Positions are in samples, fades in seconds.
 */
#include "tavo/audio/Soundtrack.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tavo/audio/MusicCrossfade.h"
#include "tavo/audio/SoundVolumes.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {
namespace {

int SoundtrackChannelPosition(const Engine::AudioChannel& channel) {
    // Positions are kept as int, so a larger one stops at INT32_MAX instead of wrapping to a
    // negative number.
    return static_cast<int>(std::clamp<std::int64_t>(channel.GetTimeSamples(), 0, INT32_MAX));
}

}  // namespace

void Soundtrack::Awake() {
    surviveSceneChange = true;
    queuedSoundtrack.clear();
    lastQueuedSoundtrack.clear();
}

// Finds the crossfader once and caches it. A missing one is built here, which is why callers use
// the result without a null check.
MusicCrossfade* Soundtrack::Crossfader() {
    if (crossfade_ != nullptr)
        return crossfade_;
    crossfade_ = GetSceneObject().GetComponentInChildren<MusicCrossfade>(true);
    if (crossfade_ == nullptr) {
        TavoDebug::LogWarning(
            "The " + GetSceneObject().GetName() +
                " requires a 'MusicCrossfade' component to be attached as a child component.\r\n"
                "One has been added automatically, but you should update the source prefab.",
            this);
        Engine::SceneObject* child =
            Engine::World::Instance().CreateObject("Crossfader", nullptr, &GetSceneObject());
        // With play-on-start cleared, the new channel stays silent until a crossfade uses it.
        child->AddComponent<Engine::AudioChannel>()->playOnStart = false;
        crossfade_ = child->AddComponent<MusicCrossfade>();
    }
    return crossfade_;
}

Engine::AudioClip* Soundtrack::ClipOf(const MusicStorage* track) const {
    // A null track, an empty reference and an asset that is not a clip all give null, so callers
    // need a single check.
    return track == nullptr ? nullptr : dynamic_cast<Engine::AudioClip*>(track->audioClip.Get());
}

const MusicStorage* Soundtrack::GetSoundtrack(int ID) const {
    // With duplicate IDs the first entry wins. The pointer leads into the list itself and is valid
    // only while that list stays unchanged.
    for (const MusicStorage& storage : Storages())
        if (storage.ID == ID)
            return &storage;
    return nullptr;
}

int Soundtrack::GetCurrentTrackID() const {
    return queuedSoundtrack.empty() ? -1 : queuedSoundtrack[0].trackID;
}

float Soundtrack::Play(int trackID, bool loop, bool isQueued, float fade, bool resumeIfPlayedBefore,
                       int newTrackTimeSamples, float loopingOverlapTime) {
    return HandlePlay(trackID, loop, isQueued, fade, false, resumeIfPlayedBefore, newTrackTimeSamples,
                      loopingOverlapTime);
}

float Soundtrack::Crossfade(int trackID, bool loop, bool isQueued, float fade, bool resumeIfPlayedBefore,
                            int newTrackTimeSamples, float loopingOverlapTime) {
    return HandlePlay(trackID, loop, isQueued, fade, true, resumeIfPlayedBefore, newTrackTimeSamples,
                      loopingOverlapTime);
}

void Soundtrack::EndOthers() {
    if (!EndsOthers())
        return;
    StateHandler* stateHandler = KickStarter::stateHandler();
    if (stateHandler == nullptr)
        return;
    // The loop can offer every registered Sound, because EndOld itself passes over this one and
    // those of another type.
    stateHandler->Sounds().ForEach([this](ISound& other) {
        if (auto* sound = dynamic_cast<Sound*>(&other))
            sound->EndOld(soundType, this);
    });
}

// Appends the request, ignores it, or replaces the whole queue and starts the track. The returned
// wait is 0 for an immediate start or a queued entry, fade for a fade-in or crossfade, and twice
// fade for a fade-out followed by a fade-in.
float Soundtrack::HandlePlay(int trackID, bool loop, bool isQueued, float fade, bool isCrossfade,
                             bool resumeIfPlayedBefore, int newTrackTimeSamples, float loopingOverlapTime) {
    // NaN and infinite times count as 0, so the comparisons and waits below work with real
    // durations.
    if (!std::isfinite(fade))
        fade = 0.0f;
    if (!std::isfinite(loopingOverlapTime))
        loopingOverlapTime = 0.0f;
    // A crossfade still running is cut before the request is examined, even if the request is then
    // queued or ignored.
    MusicCrossfade* crossfader = Crossfader();
    if (crossfader->IsPlaying())
        crossfader->Stop();

    const MusicStorage* track = GetSoundtrack(trackID);
    Engine::AudioClip* clip = ClipOf(track);
    Engine::AudioChannel* channel = Channel();
    if (clip == nullptr || channel == nullptr) {
        TavoDebug::LogWarning("Cannot play " + GetSceneObject().GetName() +
                                  " - no audio clip is assigned to track " + std::to_string(trackID) + "!",
                              this);
        return 0.0f;
    }
    // A queued request waits only behind a current track, and UpdateQueue starts it later. With an
    // empty queue it falls through and starts now.
    if (isQueued && !queuedSoundtrack.empty()) {
        queuedSoundtrack.emplace_back(trackID, loop, fade, isCrossfade, resumeIfPlayedBefore,
                                      newTrackTimeSamples, loopingOverlapTime);
        return 0.0f;
    }
    // Asking for the current track leaves it running; the loop and fade of the new request are not
    // applied.
    if (!queuedSoundtrack.empty() && queuedSoundtrack[0].trackID == trackID)
        return 0.0f;

    EndOthers();
    const bool wasPlaying = !queuedSoundtrack.empty();
    // This must come before the queue is cleared and the channel gets another clip, since it reads
    // entry 0 and the position of its playing clip.
    if (wasPlaying)
        StoreSoundtrackSampleByIndex(0);
    const int start = resumeIfPlayedBefore ? GetSoundtrackSample(trackID) : std::max(newTrackTimeSamples, 0);

    queuedSoundtrack.clear();
    // The overlap is kept only for a looping track. Otherwise entry 0 gets a fade of 0, as this
    // start uses the local value and UpdateQueue reads fadeTime from entry 1.
    if (loopingOverlapTime > 0.0f && loop)
        queuedSoundtrack.emplace_back(trackID, true, fade, false, false, 0, loopingOverlapTime);
    else
        queuedSoundtrack.emplace_back(trackID, loop, 0.0f, false, false, 0, 0.0f);

    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnPlaySoundtrack(trackID, IsMusic(), loop, fade, start);

    if (wasPlaying) {
        if (fade <= 0.0f) {
            Stop();
            // SetMaxVolume works from relativeVolume, so the track's value goes in first. The snap
            // after Play then jumps to the new level, where smoothing would glide from the old
            // track's.
            relativeVolume = track->relativeVolume;
            SetMaxVolume();
            Sound::Play(clip, loop, start);
            SnapSmoothVolume();
            return 0.0f;
        }
        if (!isCrossfade) {
            FadeOutThenIn(*track, fade, loop, resumeIfPlayedBefore, newTrackTimeSamples);
            // Out and in each take the full fade: with 1.5 the caller waits 3 seconds.
            return 2.0f * fade;
        }
        // The outgoing track is handed to the crossfader before SetClip replaces the clip on the
        // channel.
        crossfader->FadeOut(*channel, fade, playWhilePaused);
        relativeVolume = track->relativeVolume;
        SetMaxVolume();
        channel->SetClip(clip);
        FadeIn(fade, loop, start);
        return fade;
    }

    // From here on no track was current, so there is nothing to fade out or hand over.
    relativeVolume = track->relativeVolume;
    SetMaxVolume();
    if (fade > 0.0f) {
        channel->SetClip(clip);
        FadeIn(fade, loop, start);
        return fade;
    }
    StateHandler* stateHandler = KickStarter::stateHandler();
    // A sound held by the pause gets no volume updates, so a fade would not advance. The track
    // starts at its target volume instead.
    if (stateHandler != nullptr && stateHandler->IsPaused()) {
        Sound::Play(clip, loop, start);
        SnapSmoothVolume();
        return 0.0f;
    }
    channel->SetClip(clip);
    // A fade of 0 becomes 1 ms here, so the start takes the same path as a faded one and the
    // caller gets that tiny wait back.
    FadeIn(0.001f, loop, start);
    return 0.001f;
}

// Starts the first half and records what AfterDelay needs for the second. While delayAudioID is 0
// or more, UpdateQueue stands still, so the silence between the halves is not taken for the end of
// the new track.
void Soundtrack::FadeOutThenIn(const MusicStorage& track, float fade, bool loop, bool resumeIfPlayedBefore,
                               int newTrackTimeSamples) {
    FadeOut(fade);
    delayTime = delayFadeTime = fade;
    delayAudioID = track.ID;
    delayLoop = loop;
    delayResumeIfPlayedBefore = resumeIfPlayedBefore;
    delayNewTrackTimeSamples = newTrackTimeSamples;
}

// Second half of FadeOutThenIn, run by _Update once delayTime has counted down. ForceStopAll
// cancels it by setting delayAudioID to -1.
void Soundtrack::AfterDelay() {
    if (delayAudioID < 0)
        return;
    delayTime = 0.0f;
    const MusicStorage* track = GetSoundtrack(delayAudioID);
    Engine::AudioClip* clip = ClipOf(track);
    Engine::AudioChannel* channel = Channel();
    if (clip != nullptr && channel != nullptr) {
        channel->SetClip(clip);
        relativeVolume = track->relativeVolume;
        SetMaxVolume();
        // The remembered position is looked up now rather than at the request, so one stored
        // during the fade-out counts.
        const int start =
            delayResumeIfPlayedBefore ? GetSoundtrackSample(delayAudioID) : delayNewTrackTimeSamples;
        FadeIn(delayFadeTime, delayLoop, start);
    }
    // Cleared even when no clip was found; otherwise UpdateQueue would stay blocked.
    delayAudioID = -1;
}

float Soundtrack::StopAll(float fade, bool storeCurrentIndex) {
    Engine::AudioChannel* channel = Channel();
    // With an empty queue and both channels silent there is nothing to stop, and no stop event is
    // raised.
    if (queuedSoundtrack.empty() && channel != nullptr && !channel->IsPlaying() && !Crossfader()->IsPlaying())
        return 0.0f;
    return ForceStopAll(fade, storeCurrentIndex);
}

float Soundtrack::ForceStopAll(float fade, bool storeCurrentIndex) {
    if (!std::isfinite(fade))
        fade = 0.0f;
    // With a real fade the crossfader is left to finish its own fade-out.
    if (fade <= 0.0f)
        Crossfader()->Stop();
    // The position must be stored while entry 0 is still queued and its clip still plays, so
    // before the clearing and stopping below.
    if (storeCurrentIndex)
        StoreSoundtrackSampleByIndex(0);
    delayAudioID = -1;
    ClearSoundtrackQueue();
    // After an immediate stop this keeps the next _Update from seeing a track that just ended and
    // reporting the stop again.
    wasPlayingLastFrame = false;
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnStopSoundtrack(IsMusic(), fade);
    Engine::AudioChannel* channel = Channel();
    if (fade <= 0.0f || channel == nullptr || !channel->IsPlaying()) {
        Stop();
        return 0.0f;
    }
    FadeOut(fade);
    return fade;
}

void Soundtrack::ClearSoundtrackQueue() {
    // Read before the queue is emptied, because the position belongs to entry 0.
    lastTimeSamples = CurrentSavedPosition();
    lastQueuedSoundtrack.clear();
    // The copies drop the resume flag and start sample. The position of entry 0 lives in
    // lastTimeSamples, and later entries will start from 0.
    for (const QueuedSoundtrack& entry : queuedSoundtrack)
        lastQueuedSoundtrack.emplace_back(entry.trackID, entry.trackLoop, entry.fadeTime, entry.isCrossfade,
                                          false, 0, entry.loopingOverlapTime);
    queuedSoundtrack.clear();
}

int Soundtrack::CurrentSavedPosition() {
    Engine::AudioChannel* channel = Channel();
    if (queuedSoundtrack.empty() || channel == nullptr)
        return 0;
    Engine::AudioClip* clip = ClipOf(GetSoundtrack(queuedSoundtrack[0].trackID));
    // During a fade-out before a new track, the channel still holds the old clip while entry 0
    // names the new one. The comparison keeps the old position from being saved for the new track.
    if (clip == nullptr || channel->GetClip() != clip || !channel->IsPlaying())
        return 0;
    return SoundtrackChannelPosition(*channel);
}

float Soundtrack::ResumeLastQueue(float fade, bool playFromStart) {
    if (lastQueuedSoundtrack.empty()) {
        TavoDebug::LogWarning("Can't resume track - nothing in the queue!", this);
        return 0.0f;
    }
    if (!queuedSoundtrack.empty()) {
        TavoDebug::LogWarning("Can't resume last stopped track, as a track is already playing.", this);
        return 0.0f;
    }
    // A copy, not a move, so the last queue is still remembered afterwards.
    queuedSoundtrack = lastQueuedSoundtrack;
    Resume(playFromStart ? 0 : lastTimeSamples, fade);
    return std::isfinite(fade) ? std::max(fade, 0.0f) : 0.0f;
}

// Starts entry 0 at the given sample without touching the queue, so the caller must have filled
// it. An empty queue does nothing.
void Soundtrack::Resume(int timeSamples, float fade) {
    if (queuedSoundtrack.empty())
        return;
    const QueuedSoundtrack& entry = queuedSoundtrack[0];
    const MusicStorage* track = GetSoundtrack(entry.trackID);
    Engine::AudioClip* clip = ClipOf(track);
    Engine::AudioChannel* channel = Channel();
    if (clip == nullptr || channel == nullptr) {
        TavoDebug::LogWarning("Cannot play " + GetSceneObject().GetName() +
                                  " - no audio clip is assigned to track " + std::to_string(entry.trackID) +
                                  "!",
                              this);
        return;
    }
    // Neither FadeIn nor PlayAtPoint takes a clip, so the channel must have it first.
    channel->SetClip(clip);
    relativeVolume = track->relativeVolume;
    SetMaxVolume();
    if (fade > 0.0f) {
        FadeIn(fade, entry.trackLoop, timeSamples);
    } else {
        PlayAtPoint(entry.trackLoop, timeSamples);
        SnapSmoothVolume();
    }
}

int Soundtrack::GetSoundtrackSample(int trackID) const {
    for (const SoundtrackSample& sample : oldSoundtrackSamples)
        if (sample.trackID == trackID)
            return sample.timeSample;
    return 0;
}

void Soundtrack::SetSoundtrackSample(int trackID, int timeSample) {
    // Removing the old entry first matters because GetSoundtrackSample returns the first match,
    // which would be the outdated one.
    ClearSoundtrackSample(trackID);
    oldSoundtrackSamples.push_back({trackID, std::max(timeSample, 0)});
}

void Soundtrack::ClearSoundtrackSample(int trackID) {
    auto found =
        std::find_if(oldSoundtrackSamples.begin(), oldSoundtrackSamples.end(),
                     [trackID](const SoundtrackSample& sample) { return sample.trackID == trackID; });
    if (found != oldSoundtrackSamples.end())
        oldSoundtrackSamples.erase(found);
}

void Soundtrack::StoreSoundtrackSampleByIndex(std::size_t index) {
    Engine::AudioChannel* channel = Channel();
    if (index >= queuedSoundtrack.size() || channel == nullptr)
        return;
    const int trackID = queuedSoundtrack[index].trackID;
    Engine::AudioClip* clip = ClipOf(GetSoundtrack(trackID));
    // Nothing is stored unless this track's own clip is playing, so a remembered position is not
    // overwritten with that of another track.
    if (clip != nullptr && channel->GetClip() == clip && channel->IsPlaying())
        SetSoundtrackSample(trackID, SoundtrackChannelPosition(*channel));
}

// Lets another track take over at the current position when it is next played with resume. At
// sample 44100 an offset of 500 stores 44600, and an offset of -50000 stores 0.
void Soundtrack::SyncTrackWithCurrent(int trackID, int sampleOffset) {
    Engine::AudioChannel* channel = Channel();
    const int current = channel != nullptr ? SoundtrackChannelPosition(*channel) : 0;
    SetSoundtrackSample(trackID, std::max(current + sampleOffset, 0));
}

void Soundtrack::SetRelativeVolume(float volume) {
    relativeVolume = volume;
    SetMaxVolume();
}

void Soundtrack::LoadMainData(int timeSamples, const std::string& oldTimeSamples, int lastTimeSamples_,
                              const std::string& lastQueueData, const std::string& queueData) {
    // Stopping must come first, since it rewrites lastQueuedSoundtrack and lastTimeSamples and
    // would overwrite the loaded values.
    ForceStopAll(0.0f, false);
    // Each save replaces the remembered state whole, so nothing of the game before the load stays.
    oldSoundtrackSamples = ReadSoundtrackSamples(oldTimeSamples, Kind());
    lastTimeSamples = std::max(lastTimeSamples_, 0);
    lastQueuedSoundtrack = ReadSoundtrackQueue(lastQueueData, Kind());
    queuedSoundtrack = ReadSoundtrackQueue(queueData, Kind());
    // The restored queue bypasses HandlePlay, so no play event is raised for it here.
    if (!queuedSoundtrack.empty())
        Resume(std::max(timeSamples, 0), loadFadeTime);
}

bool Soundtrack::PastLeadPoint(float leadSeconds) {
    Engine::AudioChannel* channel = Channel();
    Engine::AudioClip* clip = channel != nullptr ? channel->GetClip() : nullptr;
    // These checks also prevent a division by zero below.
    if (clip == nullptr || clip->Samples() <= 0 || clip->Frequency() <= 0)
        return false;
    const double length = static_cast<double>(clip->Samples()) / clip->Frequency();
    // A clip of 441000 samples at 44100 Hz lasts 10 seconds; a lead of 2 gives (10 - 2) / 10 ×
    // 441000 = 352800, the 8-second mark. A lead longer than the clip gives a negative threshold,
    // which is passed at once.
    const double threshold = (length - leadSeconds) / length * static_cast<double>(clip->Samples());
    return static_cast<double>(channel->GetTimeSamples()) > threshold;
}

// Starts an entry that UpdateQueue has already moved to the front. The fade and crossfade
// arguments decide the manner, not the entry's own fields.
void Soundtrack::StartEntry(const QueuedSoundtrack& entry, float fade, bool crossfade) {
    const MusicStorage* track = GetSoundtrack(entry.trackID);
    Engine::AudioClip* clip = ClipOf(track);
    Engine::AudioChannel* channel = Channel();
    if (clip == nullptr || channel == nullptr)
        return;
    const int start = entry.doResume ? GetSoundtrackSample(entry.trackID) : entry.newTimeSamples;
    if (fade <= 0.0f) {
        relativeVolume = track->relativeVolume;
        SetMaxVolume();
        Sound::Play(clip, entry.trackLoop, start);
        return;
    }
    if (!crossfade) {
        // The start position computed above is not used on this path; AfterDelay works it out
        // again.
        FadeOutThenIn(*track, fade, entry.trackLoop, entry.doResume, entry.newTimeSamples);
        return;
    }
    Crossfader()->FadeOut(*channel, fade, playWhilePaused);
    relativeVolume = track->relativeVolume;
    SetMaxVolume();
    channel->SetClip(clip);
    FadeIn(fade, entry.trackLoop, start);
}

void Soundtrack::UpdateQueue() {
    if (queuedSoundtrack.empty() || delayAudioID >= 0)
        return;
    Engine::AudioChannel* channel = Channel();
    if (channel == nullptr)
        return;
    // A silent channel means entry 0 has ended. Its remembered position is dropped so that a later
    // resume begins at the start, and the next entry starts without a fade because nothing is left
    // to fade from.
    if (!channel->IsPlaying()) {
        ClearSoundtrackSample(queuedSoundtrack[0].trackID);
        queuedSoundtrack.erase(queuedSoundtrack.begin());
        if (!queuedSoundtrack.empty())
            StartEntry(queuedSoundtrack[0], 0.0f, false);
        return;
    }
    // A next entry with a fade starts early by that length: with a fade of 3 behind a 60-second
    // clip, it takes over after 57 seconds. This also ends a looping track, which would not fall
    // silent by itself.
    if (queuedSoundtrack.size() >= 2 && queuedSoundtrack[1].fadeTime > 0.0f) {
        if (!PastLeadPoint(queuedSoundtrack[1].fadeTime))
            return;
        ClearSoundtrackSample(queuedSoundtrack[0].trackID);
        queuedSoundtrack.erase(queuedSoundtrack.begin());
        const QueuedSoundtrack next = queuedSoundtrack[0];
        StartEntry(next, next.fadeTime, next.isCrossfade);
        return;
    }
    const QueuedSoundtrack& only = queuedSoundtrack[0];
    // The crossfader plays out the tail while the same clip fades in from sample 0. The restart
    // puts the position back before the lead point, so this does not trigger again at once. It
    // applies only while no other entry waits.
    if (queuedSoundtrack.size() == 1 && only.trackLoop && only.loopingOverlapTime > 0.0f &&
        PastLeadPoint(only.loopingOverlapTime)) {
        const float overlap = only.loopingOverlapTime;
        Crossfader()->FadeOut(*channel, overlap, playWhilePaused);
        FadeIn(overlap, true, 0);
    }
}

void Soundtrack::_Update() {
    // Runs before the pause check, so ducking stays up to date even while this track is held.
    SoundVolumes::RefreshSpeechDucking();
    HoldWhilePaused();
    const float step = FrameStep();
    // A negative step means the sound is held; crossfade, delay and queue then stand still
    // together and go on from the same point.
    if (step < 0.0f)
        return;
    Crossfader()->UpdateCrossfade(step);
    // The delay is handled before the queue, so AfterDelay can start its track before UpdateQueue
    // looks for a silent channel.
    if (delayAudioID >= 0 && delayTime > 0.0f) {
        delayTime -= step;
        if (delayTime <= 0.0f)
            AfterDelay();
    }
    // A follow-on entry is started before the playing check below, so passing from one track to
    // the next need not count as a stop. Volume comes afterwards, giving a fade begun here its
    // first step in this frame.
    UpdateQueue();
    UpdateVolume(step);
    const bool playing = Channel() != nullptr && Channel()->IsPlaying();
    // Reports a track that ran out, once, on the change from playing to silent.
    if (!playing && wasPlayingLastFrame) {
        if (EventManager* events = KickStarter::eventManager())
            events->Call_OnStopSoundtrack(IsMusic(), 0.0f);
    }
    wasPlayingLastFrame = playing;
}

void Soundtrack::VisitFields(Engine::FieldVisitor& visitor) {
    Sound::VisitFields(visitor);
    visitor.Field("loadFadeTime", loadFadeTime);
}

}  // namespace Tavo
