#pragma once
// Shared pieces of the audio tests: a temporary folder, a WAV writer (also for broken headers),
// in-memory clips, and an output device that keeps what was mixed.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/platform/AudioDevice.h"

namespace Engine::Testing {

class AudioTempFolder {
public:
    AudioTempFolder();
    ~AudioTempFolder();
    AudioTempFolder(const AudioTempFolder&) = delete;
    AudioTempFolder& operator=(const AudioTempFolder&) = delete;
    const std::filesystem::path& Path() const { return root_; }
    std::filesystem::path Write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path root_;
};

// A 16-bit PCM WAV file of `samples` (-1..1, interleaved). `claimedChannels` / `claimedDataBytes`
// override what the header says (0: the truth), to make broken files.
std::string WavBytes(const std::vector<float>& samples, int channels, int sampleRate, int claimedChannels = 0,
                     std::uint32_t claimedDataBytes = 0);
std::string ReadBytes(const std::filesystem::path& path);
// The committed test tone: 0.5 s of 440 Hz at amplitude 0.5, mono, 22050 Hz, Ogg Vorbis.
std::filesystem::path ToneOggPath();

// `frames` frames of one channel, every sample `value`.
std::unique_ptr<AudioClip> ConstantClip(std::int64_t frames, float value, int sampleRate = 48000,
                                        std::string name = "Constant");

// Mixes exactly the frames it is pumped for (like the silent device) and keeps them.
class CapturingAudioDevice final : public AudioDevice {
public:
    explicit CapturingAudioDevice(std::vector<float>& sink) : sink_(sink) {}
    bool Open(const AudioFormat& wanted, AudioMixCallback callback, AudioFormat& obtained,
              std::string& error) override;
    void Close() override { callback_ = nullptr; }
    void Pump(double realDeltaSeconds) override;

private:
    std::vector<float>& sink_;
    AudioMixCallback callback_;
    AudioFormat format_;
};

}  // namespace Engine::Testing
