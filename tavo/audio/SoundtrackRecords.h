#pragma once
// The value records of the music and ambience queues, and their saved texts.
//
// Queue text: entries joined by "|", each "trackID:loop:fadeTime:crossfade:loopingOverlapTime"
// (loop and crossfade "1" or "0", floats in their shortest decimal form), e.g.
// "3:1:0:0:1.5|4:0:2:1:0". Remembered positions: "trackID:timeSample" joined by "|".

#include <string>
#include <string_view>
#include <vector>

namespace Tavo {

struct QueuedSoundtrack {
    int trackID = 0;
    bool trackLoop = false;
    float fadeTime = 0.0f;
    bool isCrossfade = false;
    bool doResume = false;
    int newTimeSamples = 0;
    float loopingOverlapTime = 0.0f;

    QueuedSoundtrack() = default;
    // isCrossfade holds only with a fade time above 0.
    QueuedSoundtrack(int trackID, bool loop, float fadeTime, bool crossfade, bool doResume,
                     int newTimeSamples, float loopingOverlapTime);
};

struct SoundtrackSample {
    int trackID = 0;
    int timeSample = 0;
};

std::string WriteSoundtrackQueue(const std::vector<QueuedSoundtrack>& queue);
std::string WriteSoundtrackSamples(const std::vector<SoundtrackSample>& samples);
// Malformed pieces (not four or five parts, or a track ID that is not a whole integer) are skipped
// with a warning naming `what`.
std::vector<QueuedSoundtrack> ReadSoundtrackQueue(std::string_view text, std::string_view what);
// Each piece "id:sample"; unreadable numbers read as 0, a piece without ":" is skipped with a warning.
std::vector<SoundtrackSample> ReadSoundtrackSamples(std::string_view text, std::string_view what);

}  // namespace Tavo
