/*
 * Turns the channels' state into mixer commands once a frame and carries the mixer's answers back
 * into the channels. Collect gives a channel a voice id when it first has something to send; that
 * id ties together its commands, its reports and its entry in tracked_. The device callback
 * touches only deviceReady_ and mixer_, while the rest belongs to the main thread. EndFrame
 * releases old voices, advances the mixers, collects, submits and then pumps, so the pumped device
 * can already mix this frame's commands.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameDriver.h"
#include "engine/platform/SilentAudioDevice.h"
#include "engine/time/Clock.h"

namespace Engine {
namespace {

// std::clamp passes NaN through, so settings are replaced here before they are clamped.
float FiniteOr(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

AudioSystem::AudioSystem() {
    SetDevice(std::make_unique<SilentAudioDevice>());
}

AudioSystem::~AudioSystem() {
    // The device callback captures `this`, so the device is closed before any member it uses is
    // destroyed.
    CloseDevice();
    // Channels that outlive this system start afresh with the next one.
    for (const TrackedVoice& tracked : tracked_) {
        // Ids restart from 1 in the next system, so an old id kept by a channel could match
        // another channel's voice there.
        if (AudioChannel* channel = tracked.channel.Get()) {
            channel->voice_ = 0;
            channel->paramsSent_ = false;
        }
    }
}

void AudioSystem::CloseDevice() {
    if (device_)
        device_->Close();
    deviceReady_ = false;
}

// The old device is closed and destroyed before the new one is opened, so two devices never call
// the mixer at once. device_ is set on both paths, which lets EndFrame pump it without a null
// check.
bool AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device, const AudioFormat& wanted) {
    CloseDevice();
    device_.reset();
    // Until the mixer knows the obtained format the device's silent buffer is left as it is.
    auto callback = [this](float* out, int frames) {
        if (deviceReady_.load(std::memory_order_acquire))
            mixer_.Mix(out, frames);
    };
    bool opened = false;
    // Starts as the wanted format, so the mixer still gets a usable one if Open leaves it
    // untouched.
    AudioFormat obtained = wanted;
    std::string error;
    if (device && device->Open(wanted, callback, obtained, error)) {
        opened = true;
        device_ = std::move(device);
    } else {
        if (device)
            Log::Warning("Cannot open the sound output (" + error + "); sound stays silent");
        device_ = std::make_unique<SilentAudioDevice>();
        device_->Open(wanted, callback, obtained, error);
    }
    mixer_.SetFormat(obtained);
    // The release store pairs with the acquire load in the callback: a callback that sees true
    // also sees the format set just above.
    deviceReady_.store(true, std::memory_order_release);
    return opened;
}

// The steps keep `this` and a reference to `driver`, so both must outlive them.
void AudioSystem::AddFrameSteps(FrameDriver& driver) {
    driver.AddStep(FramePhase::PollInput, "audio report", [this] { BeginFrame(); });
    driver.AddStep(FramePhase::EndOfFrame, "audio mix",
                   [this, &driver] { EndFrame(driver.GetClock().UnscaledDeltaTime()); });
}

// Channels are marked at once, so they read as held without waiting for a frame. The mixer itself
// learns of the pause at the next EndFrame, through the `paused` field that ParamsFor fills.
void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    for (AudioChannel* channel : AudioChannel::ActiveChannels())
        channel->heldByGlobalPause_ = paused_ && !channel->playWhilePaused;
}

void AudioSystem::BeginFrame() {
    mixer_.ReadReport(report_);
    for (AudioChannel* channel : AudioChannel::ActiveChannels()) {
        // Repeated each frame because a channel may have become active, or changed
        // playWhilePaused, since SetPaused ran.
        channel->heldByGlobalPause_ = paused_ && !channel->playWhilePaused;
        if (channel->voice_ != 0)
            ApplyReport(*channel);
    }
}

void AudioSystem::ApplyReport(AudioChannel& channel) {
    const auto& voices = report_.voices;
    // The binary search relies on the report listing voices in increasing id order. A channel that
    // has only played one-shots has an id but no entry, and is left alone. If the channel's seq_
    // is 6 and the report still says 5, the mixer has not applied the latest request, so its older
    // state must not overwrite the channel's.
    auto it = std::lower_bound(voices.begin(), voices.end(), channel.voice_,
                               [](const VoiceReport& report, VoiceId key) { return report.voice < key; });
    // A report older than the channel's last request says nothing about it yet.
    if (it == voices.end() || it->voice != channel.voice_ || it->seq != channel.seq_ ||
        !channel.requests_.empty())
        return;
    // Logged before the playing_ test, so a failure is still told for a channel that no longer
    // plays; reportedFailure_ keeps later reports of it quiet.
    if (it->failed && !channel.reportedFailure_) {
        channel.reportedFailure_ = true;
        const AudioClip* clip = channel.clip.Get();
        Log::Error("The sound '" + (clip ? clip->DisplayName() : std::string("?")) +
                       "' could not be decoded past sample " + std::to_string(it->failedAt) +
                       "; the audio channel on '" + channel.GetSceneObject().GetName() + "' stops it there",
                   LogContext{channel.GetSceneObject().GetName()});
    }
    if (!channel.playing_)
        return;
    if (it->status == VoiceStatus::Playing) {
        channel.position_ = it->position;
        channel.startAtSet_ = false;
    } else if (it->status == VoiceStatus::Ended) {
        channel.playing_ = channel.paused_ = false;
        channel.ended_ = true;
        channel.position_ = 0;
        channel.startAtSet_ = false;
    }
}

void AudioSystem::EndFrame(double realDeltaSeconds) {
    commands_.clear();
    mixersAdvanced_.clear();
    ReleaseGoneVoices();
    const auto channels = AudioChannel::ActiveChannels();
    for (AudioChannel* channel : channels) {
        // Several channels can share one mixer. Without this list a mixer used by three channels
        // would advance three times as fast. Advancing comes before Collect so that ParamsFor
        // reads this frame's group gains.
        AudioMixer* mixer = channel->outputMixer.Get();
        if (mixer &&
            std::find(mixersAdvanced_.begin(), mixersAdvanced_.end(), mixer) == mixersAdvanced_.end()) {
            mixersAdvanced_.push_back(mixer);
            mixer->AdvanceTime(realDeltaSeconds);
        }
    }
    for (AudioChannel* channel : channels)
        Collect(*channel);
    mixer_.Submit(commands_);
    device_->Pump(realDeltaSeconds);
}

void AudioSystem::ReleaseGoneVoices() {
    // The predicate also queues the Release command, which works because erase_if calls it exactly
    // once per entry. A voice is dropped when its channel is gone, now uses another id, or has an
    // activeIndex_ of SIZE_MAX. One-shots need no entry of their own, since releasing the owner
    // takes them along.
    std::erase_if(tracked_, [this](const TrackedVoice& tracked) {
        const AudioChannel* channel = tracked.channel.Get();
        if (channel && channel->voice_ == tracked.voice && channel->activeIndex_ != SIZE_MAX)
            return false;
        VoiceCommand command;
        command.kind = VoiceCommandKind::Release;
        command.voice = tracked.voice;
        commands_.push_back(std::move(command));
        return true;
    });
}

VoiceParams AudioSystem::ParamsFor(AudioChannel& channel) {
    float groupGain = 1;
    if (AudioMixer* mixer = channel.outputMixer.Get()) {
        // The group is looked up by name only when the mixer or the name changes. An unknown name
        // is stored as group 0, so the warning appears once per change and not every frame.
        if (mixer != channel.routedMixer_ || channel.outputGroup != channel.routedGroupName_) {
            channel.routedMixer_ = mixer;
            channel.routedGroupName_ = channel.outputGroup;
            channel.routedGroup_ = mixer->FindGroup(channel.outputGroup);
            if (channel.routedGroup_ < 0) {
                Log::Warning("The audio channel on '" + channel.GetSceneObject().GetName() +
                                 "' names the group '" + channel.outputGroup + "', which the mixer '" +
                                 mixer->GetResourceName() +
                                 "' does not have; it plays through the master group",
                             LogContext{channel.GetSceneObject().GetName()});
                channel.routedGroup_ = 0;
            }
        }
        groupGain = mixer->GroupGain(channel.routedGroup_);
    }
    VoiceParams params;
    // Volume 1.5 with a group gain of 0.5 gives 1 * 0.5 = 0.5, as only the channel's part is
    // clamped. A volume that is not finite becomes silence, a pitch that is not finite becomes
    // normal speed.
    params.gain = std::clamp(FiniteOr(channel.volume, 0.0f), 0.0f, 1.0f) * groupGain;
    params.pitch = std::clamp(FiniteOr(channel.pitch, 1.0f), 0.0f, 3.0f);
    params.loop = channel.loop;
    params.paused = channel.paused_ || (paused_ && !channel.playWhilePaused);
    return params;
}

// Each start of a streamed clip opens a reader of its own, so voices sharing the clip do not move
// each other's read position. Returns null, with the reason logged, when the stream cannot be
// opened.
std::unique_ptr<VoiceSource> AudioSystem::SourceFor(const AudioClip& clip, const AudioChannel& channel) {
    if (!clip.IsStreamed())
        return std::make_unique<VoiceSource>(clip.DecodedSamples());
    std::string error;
    std::unique_ptr<SoundFileReader> reader = clip.OpenStream(error);
    if (!reader) {
        Log::Error("Cannot stream the sound '" + clip.DisplayName() + "' for the audio channel on '" +
                       channel.GetSceneObject().GetName() + "': " + error,
                   LogContext{channel.GetSceneObject().GetName()});
        return nullptr;
    }
    return std::make_unique<VoiceSource>(std::move(reader), clip.Samples());
}

void AudioSystem::Collect(AudioChannel& channel) {
    if (channel.voice_ == 0 && channel.requests_.empty() && channel.oneShots_.empty())
        return;
    if (channel.voice_ == 0) {
        // Assigned even when only one-shots wait, because they need an owner id.
        channel.voice_ = ++nextVoice_;
        channel.paramsSent_ = false;
        tracked_.push_back(TrackedVoice{channel.voice_, &channel});
    }
    const VoiceParams params = ParamsFor(channel);
    for (const AudioChannel::PendingRequest& request : channel.requests_) {
        VoiceCommand command;
        command.voice = channel.voice_;
        command.seq = request.seq;
        command.position = static_cast<double>(request.position);
        command.params = params;
        switch (request.kind) {
            case AudioChannel::Request::Start: {
                // The clip is read now, not when the request was made, so a clip swapped in
                // between is the one that starts.
                const AudioClip* clip = channel.clip.Get();
                command.source = clip ? SourceFor(*clip, channel) : nullptr;
                if (!command.source) {
                    // Nothing can play: the channel has ended, and whatever played before stops.
                    channel.playing_ = channel.paused_ = false;
                    channel.ended_ = true;
                    channel.position_ = 0;
                    // The request keeps its sequence number as a Stop, so the mixer silences the
                    // old sound and its report can still match the channel.
                    command.kind = VoiceCommandKind::Stop;
                } else {
                    command.kind = VoiceCommandKind::Start;
                }
                break;
            }
            case AudioChannel::Request::Stop:
                command.kind = VoiceCommandKind::Stop;
                break;
            case AudioChannel::Request::Seek:
                command.kind = VoiceCommandKind::Seek;
                break;
        }
        commands_.push_back(std::move(command));
    }
    channel.requests_.clear();
    for (AudioChannel::PendingOneShot& oneShot : channel.oneShots_) {
        const AudioClip* clip = oneShot.clip.Get();
        if (!clip)
            continue;
        VoiceCommand command;
        command.kind = VoiceCommandKind::Start;
        // A one-shot gets its own id and names the channel's voice as owner, through which later
        // Stop, Params and Release commands reach it. The scale has no upper limit, so 2 doubles
        // the volume.
        command.voice = ++nextVoice_;
        command.owner = channel.voice_;
        command.scale = std::max(FiniteOr(oneShot.scale, 0.0f), 0.0f);
        command.params = params;
        command.params.loop = false;
        command.source = SourceFor(*clip, channel);
        if (command.source)
            commands_.push_back(std::move(command));
    }
    channel.oneShots_.clear();
    // Sent after the starts and only on a change. New voices already carry these params; this
    // command is what updates voices started in earlier frames.
    if (!channel.paramsSent_ || !(params == channel.sentParams_)) {
        VoiceCommand command;
        command.kind = VoiceCommandKind::Params;
        command.voice = channel.voice_;
        command.params = params;
        commands_.push_back(std::move(command));
        channel.sentParams_ = params;
        channel.paramsSent_ = true;
    }
}

}  // namespace Engine
