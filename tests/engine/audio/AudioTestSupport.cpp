/*
 * Makes the input files and clips of the audio tests and collects mixed output. WAV bytes are
 * assembled in memory and can be written to a per-object temporary folder, which is deleted with
 * its contents when the object goes. On the output side, Open stores the mix callback and each
 * Pump runs it once, appending the block to a sink the test owns.
 */
#include "tests/engine/audio/AudioTestSupport.h"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace Engine::Testing {
namespace {

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    // Shifts out the low byte first, whatever the host's byte order: 0x1234 in 2 bytes becomes 34
    // 12.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

AudioTempFolder::AudioTempFolder() {
    static std::atomic<int> counter{0};
    // The process id separates test processes running at once, the counter separates folders
    // within one process.
    root_ = std::filesystem::temp_directory_path() /
            ("tavo-audio-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(root_);
}

AudioTempFolder::~AudioTempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

std::filesystem::path AudioTempFolder::Write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path path = root_ / name;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string WavBytes(const std::vector<float>& samples, int channels, int sampleRate, int claimedChannels,
                     std::uint32_t claimedDataBytes) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const int headerChannels = claimedChannels > 0 ? claimedChannels : channels;
    std::string out = "RIFF";
    // The RIFF size counts what follows it: 4 for WAVE, 24 for the format chunk, 8 for the data
    // chunk's header, then the samples. It keeps the true size even when the data chunk claims
    // another.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, static_cast<std::uint32_t>(headerChannels), 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate * headerChannels * 2), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(headerChannels * 2), 2);
    PutLittleEndian(out, 16, 2);
    out += "data";
    PutLittleEndian(out, claimedDataBytes > 0 ? claimedDataBytes : dataBytes, 4);
    for (float sample : samples) {
        // Clamped before scaling, so the cast cannot overflow: 2.0 becomes 32767, -1 becomes
        // -32767 and 0.5 becomes 16384. fmin picks 1.0 over a NaN, which therefore comes out at
        // full scale.
        const auto value =
            static_cast<std::int16_t>(std::lround(std::fmax(-1.0, std::fmin(1.0, sample)) * 32767.0));
        PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path ToneOggPath() {
    const char* root = std::getenv("TAVO_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests/engine/audio/data/tone.ogg";
}

std::unique_ptr<AudioClip> ConstantClip(std::int64_t frames, float value, int sampleRate, std::string name) {
    return AudioClip::FromSamples(std::vector<float>(static_cast<std::size_t>(frames), value), 1, sampleRate,
                                  std::move(name));
}

bool CapturingAudioDevice::Open(const AudioFormat& wanted, AudioMixCallback callback, AudioFormat& obtained,
                                std::string& error) {
    (void)error;
    format_ = wanted;
    obtained = wanted;
    callback_ = std::move(callback);
    return true;
}

void CapturingAudioDevice::Pump(double realDeltaSeconds) {
    if (!callback_)
        return;
    // The small addition keeps a product that lands just under a whole number from losing a frame.
    // Any remaining fraction is dropped: 1/7 s at 48000 Hz gives 6857 frames.
    const auto frames = static_cast<int>(std::floor(realDeltaSeconds * format_.sampleRate + 1e-6));
    std::vector<float> block(static_cast<std::size_t>(frames * format_.channels));
    callback_(block.data(), frames);
    sink_.insert(sink_.end(), block.begin(), block.end());
}

}  // namespace Engine::Testing

// libsndfile 1.2.0 leaks the Vorbis header state when it refuses a broken Ogg file (inside the
// library, once per refused open); the sanitizer builds are told so rather than failing on it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:vorbis_info_init\n";
}
