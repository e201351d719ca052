#pragma once
// A playback channel on a scene object: plays one clip at a time (with loop, volume, pitch and a
// play position), plus any number of one-shots over it, through an optional mixer group.
//
// Everything here runs on the main thread. Requests (Play, Stop, Pause, seeks) take effect in the
// mixer at the end of the frame; what the channel reports (IsPlaying, the position, HasEnded) is
// what it asked for, brought up to date at the start of each frame from the mixer's report. A
// non-looping clip that runs out during a frame therefore reads as not playing from the next frame
// on, with its position back at 0 and HasEnded() true.
//
// Lifecycle: enabling the channel with `playOnStart` and a clip plays it from the start; disabling
// or destroying it stops it (and its one-shots).
//
// Authored callbacks (a button's onClick, a typewriter's onCharacterVisible) can call "Play",
// "Stop", "Pause", "UnPause" and "PlayClipOnce".
//
// Fields (data names):
//   clip             AudioClip, none      the clip Play plays
//   outputMixer      AudioMixer, none     the mixer of the output group; none: straight to the output
//   outputGroup      string, ""           the group of outputMixer ("" = its master group)
//   loop             bool, false          start over at the end instead of stopping
//   volume           float, 1             0..1, times the output group's gain
//   pitch            float, 1             playback rate, 0..3 (0 holds the position; 2 = an octave up)
//   playOnStart      bool, true           play the clip whenever the channel is enabled
//   playWhilePaused  bool, false          keeps playing while the audio system's global pause holds

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/VoiceCommands.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSystem;

class AudioChannel final : public Component {
public:
    // Data fields.
    AssetRef<AudioClip> clip;
    AssetRef<AudioMixer> outputMixer;
    std::string outputGroup;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool playOnStart = true;
    bool playWhilePaused = false;

    AudioChannel();
    ~AudioChannel() override;

    AudioClip* GetClip() const { return clip.Get(); }
    // Changing the clip stops the channel. Not owned.
    void SetClip(AudioClip* newClip);

    // Plays the clip from the position last set with SetTimeSamples / SetTime (else from the
    // start); restarts it when it was playing or paused. Without a clip, or while the channel is
    // not active and enabled: a warning, nothing plays. A clip of length 0 ends at once
    // (HasEnded() is true at once).
    void Play();
    // Stops the clip and its one-shots; the position goes back to 0.
    void Stop();
    // Holds the clip (and one-shots) where it is; UnPause goes on from there.
    void Pause();
    void UnPause();
    // Plays `oneShot` once over whatever plays, at volume × volumeScale, through the same group,
    // pitch and pauses; the channel's own state and position are not changed. Stop ends it.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
    // PlayOneShot of the channel's own clip at full volume (for authored callbacks, e.g. a
    // typewriter's click per character); nothing without a clip.
    void PlayClipOnce();

    // Playing, and neither paused nor held by the global pause.
    bool IsPlaying() const;
    // Paused with Pause (and not stopped since).
    bool IsPaused() const { return playing_ && paused_; }
    // True once a non-looping clip ran out (or its stream broke), until the next Play.
    bool HasEnded() const { return ended_; }

    // The play position in samples (frames of the clip at its own rate).
    std::int64_t GetTimeSamples() const { return position_; }
    // Moves the play position (clamped to 0..the clip's samples); a playing clip jumps there, a
    // stopped one starts there on the next Play.
    void SetTimeSamples(std::int64_t samples);
    // The play position in seconds; 0 without a clip.
    double GetTime() const;
    void SetTime(double seconds);

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& visitor) override;

    // Every enabled channel, in no particular order (read by the audio system each frame).
    static std::span<AudioChannel* const> ActiveChannels();

private:
    friend class AudioSystem;
    enum class Request : std::uint8_t { Start, Stop, Seek };
    struct PendingRequest {
        Request kind;
        std::uint64_t seq;
        std::int64_t position;
    };
    struct PendingOneShot {
        AssetRef<AudioClip> clip;
        float scale;
    };

    void Issue(Request kind, std::int64_t position);
    std::int64_t ClampedPosition(std::int64_t samples) const;

    // Main-thread view of the voice.
    bool playing_ = false;
    bool paused_ = false;
    bool ended_ = false;
    bool heldByGlobalPause_ = false;
    std::int64_t position_ = 0;
    bool startAtSet_ = false;
    std::uint64_t seq_ = 0;
    VoiceId voice_ = 0;
    std::vector<PendingRequest> requests_;
    std::vector<PendingOneShot> oneShots_;
    // What the mixer was last told, and routing looked up once per mixer and group name.
    VoiceParams sentParams_;
    bool paramsSent_ = false;
    AudioMixer* routedMixer_ = nullptr;
    std::string routedGroupName_;
    int routedGroup_ = 0;
    bool reportedFailure_ = false;
    std::size_t activeIndex_ = SIZE_MAX;
};

}  // namespace Engine
