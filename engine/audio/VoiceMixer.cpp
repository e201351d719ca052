/*
 * Mixes voices into the device's buffer and passes data between two threads. Submit queues
 * commands under commandMutex_; Mix, on the device's thread, takes them, applies them, adds up the
 * voices and publishes a report under reportMutex_. Sources that are done travel the other way,
 * from retiring_ through retired_ to freeing_, so that ReadReport destroys them on the main
 * thread. voices_ and the playback state belong to the mixing thread and have no lock.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// Sizes the frame copy in MixVoice; a clip with more channels has only its first 8 heard.
constexpr int kMaxVoiceChannels = 8;
constexpr float kMaxPitch = 3.0f;
// One-shots beyond this many voices are dropped, so a burst of them cannot starve the output.
constexpr std::size_t kMaxMixerVoices = 256;
}  // namespace

struct VoiceMixer::Voice {
    VoiceId id = 0;
    VoiceId owner = 0;
    std::uint64_t seq = 0;
    std::unique_ptr<VoiceSource> source;
    double position = 0;
    // A 44100 Hz clip on a 48000 Hz device gives 0.91875.
    double rateRatio = 1;  // clip frames per device frame at pitch 1
    float scale = 1;
    VoiceParams params;
    VoiceStatus status = VoiceStatus::Idle;
    bool failed = false;
    std::int64_t failedAt = 0;
};

VoiceMixer::VoiceMixer(AudioFormat format) : format_(format) {
    SetFormat(format);
    voices_.reserve(64);
    applying_.reserve(64);
    retiring_.reserve(64);
    retired_.reserve(64);
    freeing_.reserve(64);
}

VoiceMixer::~VoiceMixer() = default;

// Takes no lock, so it must not run while Mix does. The lower bound of 1 keeps the rate division
// in Apply away from zero.
void VoiceMixer::SetFormat(AudioFormat format) {
    format_.sampleRate = std::max(format.sampleRate, 1);
    format_.channels = std::max(format.channels, 1);
}

void VoiceMixer::Submit(std::vector<VoiceCommand>& commands) {
    if (commands.empty())
        return;
    std::lock_guard lock(commandMutex_);
    // Commands are appended, so those of several frames stay in order when no mix ran in between.
    for (VoiceCommand& command : commands)
        pending_.push_back(std::move(command));
    commands.clear();
}

void VoiceMixer::ReadReport(MixerReport& out) {
    {
        std::lock_guard lock(reportMutex_);
        out.voices.assign(report_.voices.begin(), report_.voices.end());
        out.framesMixed = report_.framesMixed;
        out.oneShotsPlaying = report_.oneShotsPlaying;
        // freeing_ is empty here, so the swap leaves retired_ empty and holds the lock only
        // briefly.
        freeing_.swap(retired_);
    }
    // The finished sources (files, buffers) are freed here, away from the mixing thread.
    freeing_.clear();
}

// The returned pointer is valid only until voices_ next grows or shrinks.
VoiceMixer::Voice* VoiceMixer::Find(VoiceId id) {
    // Ids are handed out in increasing order and voices are appended, so the list stays sorted.
    auto it = std::lower_bound(voices_.begin(), voices_.end(), id,
                               [](const Voice& voice, VoiceId key) { return voice.id < key; });
    return it != voices_.end() && it->id == id ? &*it : nullptr;
}

void VoiceMixer::Retire(Voice& voice) {
    if (voice.source)
        retiring_.push_back(std::move(voice.source));
}

void VoiceMixer::Apply(VoiceCommand& command) {
    Voice* voice = Find(command.voice);
    switch (command.kind) {
        case VoiceCommandKind::Start: {
            // At 256 voices a new one-shot is dropped, while a channel's own voice (owner 0) still
            // gets in.
            if (!voice && command.owner != 0 && voices_.size() >= kMaxMixerVoices)
                break;  // its source is freed with the other unused ones
            if (!voice) {
                Voice fresh;
                fresh.id = command.voice;
                // A new voice does not always belong at the end. A channel that first played a
                // one-shot may hold id 3 with the one-shot as 4; when 3 itself starts later, it
                // must go before 4 or Find's search breaks.
                auto at = std::lower_bound(voices_.begin(), voices_.end(), command.voice,
                                           [](const Voice& v, VoiceId key) { return v.id < key; });
                voice = &*voices_.insert(at, std::move(fresh));
            }
            // Moves the old source out first, since assigning over it would destroy it on the
            // mixing thread.
            Retire(*voice);
            voice->owner = command.owner;
            voice->seq = command.seq;
            voice->source = std::move(command.source);
            voice->scale = command.scale;
            voice->params = command.params;
            if (voice->owner != 0)
                voice->params.loop = false;  // a one-shot plays once
            voice->failed = false;
            const std::int64_t frames = voice->source ? voice->source->Frames() : 0;
            voice->rateRatio =
                voice->source ? static_cast<double>(voice->source->SampleRate()) / format_.sampleRate : 1.0;
            voice->position = std::clamp(command.position, 0.0, static_cast<double>(frames));
            // A missing or empty source ends at once, so the channel still gets an answer with its
            // sequence number.
            voice->status = frames > 0 ? VoiceStatus::Playing : VoiceStatus::Ended;
            if (voice->status == VoiceStatus::Ended)
                Retire(*voice);
            break;
        }
        case VoiceCommandKind::Stop:
            // Goes through the list instead of using `voice`, because one-shots can sound for an
            // owner that has no entry itself. Stopped one-shots turn Idle and are erased at the
            // end of the same Mix.
            for (Voice& v : voices_) {
                if (v.id != command.voice && v.owner != command.voice)
                    continue;
                Retire(v);
                v.status = VoiceStatus::Idle;
                v.position = 0;
                if (v.id == command.voice)
                    v.seq = command.seq;
            }
            break;
        case VoiceCommandKind::Seek:
            if (voice) {
                voice->seq = command.seq;
                const double frames = voice->source ? static_cast<double>(voice->source->Frames()) : 0.0;
                // With a clip of 1000 frames, 1500 becomes 1000. A voice whose source was retired
                // has 0 frames, so its position becomes 0, but the new sequence number is still
                // reported.
                voice->position = std::clamp(command.position, 0.0, frames);
            }
            break;
        case VoiceCommandKind::Params:
            for (Voice& v : voices_) {
                if (v.id != command.voice && v.owner != command.voice)
                    continue;
                // The scale is kept apart from the params, so a one-shot's own volume survives
                // this overwrite.
                v.params = command.params;
                if (v.owner != 0)
                    v.params.loop = false;  // a one-shot plays once
            }
            break;
        case VoiceCommandKind::Release:
            // Sources are moved out before the erase, which would otherwise destroy them on this
            // thread.
            for (Voice& v : voices_) {
                if (v.id == command.voice || v.owner == command.voice)
                    Retire(v);
            }
            std::erase_if(voices_,
                          [&](const Voice& v) { return v.id == command.voice || v.owner == command.voice; });
            break;
    }
}

// Adds one voice to `out` by linear interpolation between neighbouring clip frames. Needs a
// source, and `out` must already hold silence or other voices.
void VoiceMixer::MixVoice(Voice& voice, float* out, int frames) {
    VoiceSource& source = *voice.source;
    const std::int64_t total = source.Frames();
    const int clipChannels = std::min(source.Channels(), kMaxVoiceChannels);
    const int outChannels = format_.channels;
    // Clip frames to move per device frame: pitch 2 at a ratio of 0.91875 gives 1.8375.
    const double step =
        std::clamp(static_cast<double>(voice.params.pitch), 0.0, double(kMaxPitch)) * voice.rateRatio;
    const float gain = std::max(voice.params.gain, 0.0f) * std::max(voice.scale, 0.0f);
    // Written as a negation so that a NaN step returns here too.
    if (!(step > 0))
        return;  // a pitch of 0 holds the position, silent
    float a[kMaxVoiceChannels];
    for (int f = 0; f < frames; ++f) {
        const auto index = static_cast<std::int64_t>(voice.position);
        const float* first = source.Frame(index);
        // No frame means the data ended early or decoding failed; the source tells which, and the
        // report passes it on.
        if (!first) {
            voice.failed = source.Failed();
            voice.failedAt = source.FailedAt();
            voice.status = VoiceStatus::Ended;
            break;
        }
        // Copied so that the blend does not depend on `first` staying valid across the second
        // Frame call.
        std::copy_n(first, clipChannels, a);
        // At index 99 of 100, a looping voice blends towards frame 0, which joins the ends;
        // otherwise the last frame is used unblended.
        const std::int64_t nextIndex = index + 1 < total ? index + 1 : (voice.params.loop ? 0 : -1);
        const float* second = nextIndex >= 0 ? source.Frame(nextIndex) : nullptr;
        const auto frac = static_cast<float>(voice.position - static_cast<double>(index));
        float* frame = out + static_cast<std::ptrdiff_t>(f) * outChannels;
        for (int c = 0; c < outChannels; ++c) {
            const int from = c % clipChannels;
            // Position 10.25 with samples 0.2 and 0.6 gives 0.2 + 0.4 * 0.25 = 0.3. Clip channels
            // repeat across the outputs, so mono reaches each of them, while a mono device hears
            // only the first channel of a stereo clip.
            const float value = second ? a[from] + (second[from] - a[from]) * frac : a[from];
            frame[c] += gain * value;
        }
        voice.position += step;
        if (voice.position >= static_cast<double>(total)) {
            if (voice.params.loop) {
                // Keeps the overshoot so the loop stays in time: 101.5 in a clip of 100 frames
                // continues at 1.5.
                voice.position = std::fmod(voice.position, static_cast<double>(total));
            } else {
                voice.status = VoiceStatus::Ended;
                break;
            }
        }
    }
    if (voice.status == VoiceStatus::Ended) {
        voice.position = 0;
        Retire(voice);
    }
}

// `out` must have room for frames times channels floats. An exception must not leave a noexcept
// function, so it is caught and the buffer becomes silence.
void VoiceMixer::Mix(float* out, int frames) noexcept {
    const int samples = std::max(frames, 0) * format_.channels;
    std::fill_n(out, samples, 0.0f);
    try {
        {
            // The lock covers only the swap, so Submit does not wait while commands are applied or
            // voices mixed.
            std::lock_guard lock(commandMutex_);
            applying_.swap(pending_);
        }
        for (VoiceCommand& command : applying_)
            Apply(command);
        // Sources not taken by a voice (a Start for a released voice) are freed on the main thread.
        for (VoiceCommand& command : applying_) {
            if (command.source)
                retiring_.push_back(std::move(command.source));
        }
        applying_.clear();
        for (Voice& voice : voices_) {
            // A paused voice is skipped but stays Playing, so it resumes from the same position.
            if (voice.status == VoiceStatus::Playing && voice.source && !voice.params.paused)
                MixVoice(voice, out, frames);
        }
        // Finished one-shots are forgotten; channel voices stay until released.
        std::erase_if(voices_,
                      [](const Voice& v) { return v.owner != 0 && v.status != VoiceStatus::Playing; });
        for (int i = 0; i < samples; ++i) {
            const float value = out[i];
            // Limited after the voices are summed: 0.8 and 0.7 make 1.5, which goes out as 1. A
            // sample that is not finite becomes 0.
            out[i] = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
        }
        framesMixed_ += std::max(frames, 0);
        Publish();
    } catch (...) {
        std::fill_n(out, samples, 0.0f);
    }
}

// Runs after finished one-shots are erased, so each one-shot left counts as playing, paused ones
// included. Positions lose their fraction: 123.9 is reported as 123.
void VoiceMixer::Publish() {
    std::lock_guard lock(reportMutex_);
    report_.voices.clear();
    report_.oneShotsPlaying = 0;
    for (const Voice& voice : voices_) {
        if (voice.owner != 0) {
            ++report_.oneShotsPlaying;
            continue;
        }
        report_.voices.push_back(VoiceReport{voice.id, voice.seq, voice.status,
                                             static_cast<std::int64_t>(voice.position), voice.failed,
                                             voice.failedAt});
    }
    report_.framesMixed = framesMixed_;
    // Handed over under the same lock that ReadReport holds while it swaps retired_ out.
    for (auto& source : retiring_)
        retired_.push_back(std::move(source));
    retiring_.clear();
}

}  // namespace Engine
