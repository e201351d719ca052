/*
 * Keeps the playback state of a sound source and records what should happen to it as queued
 * requests; the mixing itself is not done here. Play, Stop and SetTimeSamples update playing_ and
 * position_ at once and, where needed, add a Start, Stop or Seek through Issue, while PlayOneShot
 * fills a separate list. Enabled channels sit in one shared list, which OnEnable and OnDisable
 * maintain and ActiveChannels exposes.
 */
#include "engine/audio/AudioChannel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

std::vector<AudioChannel*>& EnabledChannels() {
    static std::vector<AudioChannel*> channels;
    return channels;
}

}  // namespace

AudioChannel::AudioChannel() = default;
AudioChannel::~AudioChannel() = default;

// The span points into the shared list, so it must not be held while channels are enabled or
// disabled.
std::span<AudioChannel* const> AudioChannel::ActiveChannels() {
    return EnabledChannels();
}

void AudioChannel::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("clip", clip);
    visitor.Field("outputMixer", outputMixer);
    visitor.Field("outputGroup", outputGroup);
    visitor.Field("loop", loop);
    visitor.Field("volume", volume);
    visitor.Field("pitch", pitch);
    visitor.Field("playOnStart", playOnStart);
    visitor.Field("playWhilePaused", playWhilePaused);
}

void AudioChannel::OnEnable() {
    // SIZE_MAX marks a channel that is not listed, which keeps a repeated call from listing it
    // twice.
    if (activeIndex_ == SIZE_MAX) {
        activeIndex_ = EnabledChannels().size();
        EnabledChannels().push_back(this);
    }
    if (playOnStart && clip)
        Play();
}

void AudioChannel::OnDisable() {
    // The audio system releases the voice once it no longer finds it here.
    playing_ = paused_ = false;
    position_ = 0;
    startAtSet_ = false;
    voice_ = 0;
    paramsSent_ = false;
    requests_.clear();
    oneShots_.clear();
    if (activeIndex_ == SIZE_MAX)
        return;
    // Removes in constant time by moving the last channel into the gap: taking A out of A, B, C
    // leaves C, B. The own index is reset at the end, because the moved channel may be this one.
    auto& channels = EnabledChannels();
    AudioChannel* last = channels.back();
    channels[activeIndex_] = last;
    last->activeIndex_ = activeIndex_;
    channels.pop_back();
    activeIndex_ = SIZE_MAX;
}

void AudioChannel::SetClip(AudioClip* newClip) {
    // Setting the same clip again leaves playback untouched.
    if (newClip == clip.Get())
        return;
    if (playing_)
        Stop();
    clip.Set(newClip);
    position_ = 0;
    startAtSet_ = false;
}

void AudioChannel::Issue(Request kind, std::int64_t position) {
    requests_.push_back(PendingRequest{kind, ++seq_, position});
}

std::int64_t AudioChannel::ClampedPosition(std::int64_t samples) const {
    const AudioClip* current = clip.Get();
    return std::clamp<std::int64_t>(samples, 0, current ? current->Samples() : 0);
}

void AudioChannel::Play() {
    AudioClip* current = clip.Get();
    if (!current) {
        Log::Warning("The audio channel on '" + GetSceneObject().GetName() + "' has no clip to play");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("The audio channel on '" + GetSceneObject().GetName() +
                     "' cannot play while it or its object is disabled");
        return;
    }
    // A position set beforehand serves one start: after SetTimeSamples(1000) on a long enough
    // clip, Play starts at 1000 and the next Play at 0.
    const std::int64_t from = startAtSet_ ? ClampedPosition(position_) : 0;
    startAtSet_ = false;
    paused_ = false;
    reportedFailure_ = false;
    if (current->Samples() <= 0) {
        // Nothing to play: it has ended already.
        if (playing_)
            Issue(Request::Stop, 0);
        playing_ = false;
        ended_ = true;
        position_ = 0;
        return;
    }
    playing_ = true;
    ended_ = false;
    position_ = from;
    Issue(Request::Start, from);
}

void AudioChannel::Stop() {
    // Read before the fields below are cleared, since playing_ and oneShots_ help decide whether a
    // stop request is needed.
    const bool wasActive = playing_ || !oneShots_.empty() || voice_ != 0;
    playing_ = paused_ = false;
    position_ = 0;
    startAtSet_ = false;
    oneShots_.clear();
    if (wasActive)
        Issue(Request::Stop, 0);
}

void AudioChannel::Pause() {
    // playing_ stays true while paused, so Stop still issues its request, although IsPlaying
    // reports false.
    if (playing_)
        paused_ = true;
}

void AudioChannel::UnPause() {
    paused_ = false;
}

void AudioChannel::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("The audio channel on '" + GetSceneObject().GetName() +
                     "' was given no clip for a one-shot");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("The audio channel on '" + GetSceneObject().GetName() +
                     "' cannot play while it or its object is disabled");
        return;
    }
    if (oneShot->Samples() <= 0)
        return;
    oneShots_.push_back(PendingOneShot{AssetRef<AudioClip>(oneShot), volumeScale});
}

void AudioChannel::PlayClipOnce() {
    if (AudioClip* own = clip.Get())
        PlayOneShot(own);
}

bool AudioChannel::IsPlaying() const {
    return playing_ && !paused_ && !heldByGlobalPause_;
}

void AudioChannel::SetTimeSamples(std::int64_t samples) {
    position_ = ClampedPosition(samples);
    startAtSet_ = true;
    if (playing_)
        Issue(Request::Seek, position_);
}

double AudioChannel::GetTime() const {
    const AudioClip* current = clip.Get();
    return current ? static_cast<double>(position_) / current->Frequency() : 0.0;
}

void AudioChannel::SetTime(double seconds) {
    const AudioClip* current = clip.Get();
    if (!current || !std::isfinite(seconds))
        return;
    // Rounds down to a whole sample: 0.5 s at 44100 Hz is sample 22050.
    SetTimeSamples(static_cast<std::int64_t>(std::floor(seconds * current->Frequency())));
}

}  // namespace Engine
