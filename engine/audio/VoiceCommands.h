#pragma once
// What the main thread tells the mixer, and what the mixer reports back. Voices are named by ids
// the main thread hands out in increasing order; every state change carries a sequence number so
// the main thread can tell whether a report already reflects its latest request.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/VoiceSource.h"

namespace Engine {

using VoiceId = std::uint64_t;

// How a voice sounds; sent whenever it changes.
struct VoiceParams {
    float gain = 1;   // linear factor: channel volume times its mixer group's gain
    float pitch = 1;  // playback rate factor, 0..3; 0 holds the position
    bool loop = false;
    bool paused = false;  // paused by its channel or held by the global pause
    bool operator==(const VoiceParams&) const = default;
};

enum class VoiceCommandKind : std::uint8_t {
    Start,    // (re)start the voice with `source` at `position`; a one-shot when `owner` != 0
    Stop,     // stop the voice and every one-shot it owns; position back to 0
    Seek,     // move the playing voice to `position`
    Params,   // apply `params` to the voice and the one-shots it owns (times their own scale)
    Release,  // forget the voice and its one-shots
};

struct VoiceCommand {
    VoiceCommandKind kind = VoiceCommandKind::Params;
    VoiceId voice = 0;
    VoiceId owner = 0;                    // Start of a one-shot: the channel voice it belongs to
    std::uint64_t seq = 0;                // Start, Stop, Seek: the channel's sequence number
    double position = 0;                  // Start, Seek: frames of the clip
    float scale = 1;                      // Start of a one-shot: its volume scale
    VoiceParams params;                   // Start, Params
    std::unique_ptr<VoiceSource> source;  // Start
};

enum class VoiceStatus : std::uint8_t { Idle = 0, Playing = 1, Ended = 2 };

// One channel voice as the mixer last saw it.
struct VoiceReport {
    VoiceId voice = 0;
    std::uint64_t seq = 0;  // the last Start / Stop / Seek applied
    VoiceStatus status = VoiceStatus::Idle;
    std::int64_t position = 0;  // whole frames of the clip
    bool failed = false;        // a stream could not be decoded to its end
    std::int64_t failedAt = 0;
};

struct MixerReport {
    std::vector<VoiceReport> voices;  // channel voices (not one-shots), in increasing id order
    std::int64_t framesMixed = 0;     // device frames mixed since the mixer was made
    int oneShotsPlaying = 0;
};

}  // namespace Engine
