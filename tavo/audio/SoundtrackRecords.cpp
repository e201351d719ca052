/*
 * Turns soundtrack queues and remembered play positions into compact save text and back into
 * records. The writers join entries with "|" and fields with ":", and the readers cut the text at
 * the same two characters, so a change of field order has to be made on both sides. The fields
 * doResume and newTimeSamples are not written, so a queue that is read back has false and 0 there.
 */
#include "tavo/audio/SoundtrackRecords.h"

#include <charconv>
#include <cmath>
#include <string>

#include "tavo/kernel/TavoDebug.h"

namespace Tavo {
namespace {

// Splitting gives one piece more than there are separators, empty ones included: "a||b" gives "a",
// "" and "b", and an empty text gives one empty piece. The pieces are views into the text, which
// must outlive them.
std::vector<std::string_view> SoundtrackSplitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// NaN and infinity are written as 0, since to_chars would otherwise put words such as "inf" into
// the save. The buffer is longer than the shortest form of any float, so the result needs no error
// check.
std::string SoundtrackFloatText(float value) {
    if (!std::isfinite(value))
        value = 0.0f;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Succeeds only when the whole text is a number. On "12x" it returns false but has already stored
// 12 in value, so a caller that goes on after a failure must reset it.
bool SoundtrackParseInt(std::string_view text, int& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc{} && result.ptr == text.data() + text.size() && !text.empty();
}

// Less strict than the integer reader: it takes the leading number and ignores what follows, and
// gives 0 when there is none or it is out of range.
float SoundtrackParseFloat(std::string_view text) {
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || !std::isfinite(value))
        return 0.0f;
    return value;
}

}  // namespace

QueuedSoundtrack::QueuedSoundtrack(int trackID_, bool loop, float fadeTime_, bool crossfade, bool doResume_,
                                   int newTimeSamples_, float loopingOverlapTime_)
    : trackID(trackID_),
      trackLoop(loop),
      fadeTime(fadeTime_),
      isCrossfade(crossfade && fadeTime_ > 0.0f),
      doResume(doResume_),
      newTimeSamples(newTimeSamples_),
      loopingOverlapTime(loopingOverlapTime_) {}

std::string WriteSoundtrackQueue(const std::vector<QueuedSoundtrack>& queue) {
    std::string text;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const QueuedSoundtrack& entry = queue[i];
        if (i > 0)
            text += '|';
        // The fields are numbers and flags, which cannot contain ":" or "|", so nothing is
        // escaped.
        text += std::to_string(entry.trackID) + ':' + (entry.trackLoop ? "1" : "0") + ':' +
                SoundtrackFloatText(entry.fadeTime) + ':' + (entry.isCrossfade ? "1" : "0") + ':' +
                SoundtrackFloatText(entry.loopingOverlapTime);
    }
    return text;
}

std::string WriteSoundtrackSamples(const std::vector<SoundtrackSample>& samples) {
    std::string text;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i > 0)
            text += '|';
        text += std::to_string(samples[i].trackID) + ':' + std::to_string(samples[i].timeSample);
    }
    return text;
}

std::vector<QueuedSoundtrack> ReadSoundtrackQueue(std::string_view text, std::string_view what) {
    std::vector<QueuedSoundtrack> queue;
    // Without this test the split would give one empty piece, and an empty queue would log a
    // warning.
    if (text.empty())
        return queue;
    for (std::string_view piece : SoundtrackSplitText(text, '|')) {
        const std::vector<std::string_view> parts = SoundtrackSplitText(piece, ':');
        int trackID = 0;
        if ((parts.size() != 4 && parts.size() != 5) || !SoundtrackParseInt(parts[0], trackID)) {
            TavoDebug::LogWarning("Skipping the malformed " + std::string(what) + " queue entry '" +
                                  std::string(piece) + "' in the save data.");
            continue;
        }
        const float fadeTime = SoundtrackParseFloat(parts[2]);
        // Entries of four parts have no overlap time and get 0.
        const float overlap = parts.size() == 5 ? SoundtrackParseFloat(parts[4]) : 0.0f;
        // Any flag other than "1" reads as false. The constructor applies the crossfade rule
        // again, so "4:0:0:1:0" comes back without a crossfade because its fade time is 0.
        queue.emplace_back(trackID, parts[1] == "1", fadeTime, parts[3] == "1", false, 0, overlap);
    }
    return queue;
}

std::vector<SoundtrackSample> ReadSoundtrackSamples(std::string_view text, std::string_view what) {
    std::vector<SoundtrackSample> samples;
    if (text.empty())
        return samples;
    for (std::string_view piece : SoundtrackSplitText(text, '|')) {
        const std::vector<std::string_view> parts = SoundtrackSplitText(piece, ':');
        if (parts.size() != 2) {
            TavoDebug::LogWarning("Skipping the malformed " + std::string(what) + " play position '" +
                                  std::string(piece) + "' in the save data.");
            continue;
        }
        SoundtrackSample sample;
        // The reset is needed because a partly read number, such as the 12 of "12x", is left
        // behind by the failed parse.
        if (!SoundtrackParseInt(parts[0], sample.trackID))
            sample.trackID = 0;
        if (!SoundtrackParseInt(parts[1], sample.timeSample))
            sample.timeSample = 0;
        samples.push_back(sample);
    }
    return samples;
}

}  // namespace Tavo
