/*
 * Wraps a libsndfile handle as a reader of float frames. Open checks the file and its header
 * before a reader exists; after that, the first error in Read or Seek goes through Fail and stays,
 * so later calls give up without touching the file.
 */
#include "engine/audio/SoundFile.h"

#include <sndfile.h>

#include <system_error>

namespace Engine {

// Owns the library handle, so each early return in Open after sf_open also closes the file.
struct SoundFileReader::Handle {
    SNDFILE* file = nullptr;
    ~Handle() {
        if (file)
            sf_close(file);
    }
};

std::unique_ptr<SoundFileReader> SoundFileReader::Open(const std::filesystem::path& path,
                                                       const AudioDecodeLimits& limits, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "the file does not exist";
        return nullptr;
    }
    // The size is checked before the library parses anything, so an oversized file is turned away
    // unopened.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "the file cannot be opened";
        return nullptr;
    }
    if (size > limits.maxFileBytes) {
        error = "the file is " + std::to_string(size) + " bytes, above the cap of " +
                std::to_string(limits.maxFileBytes) + " bytes for sound files";
        return nullptr;
    }
    // libsndfile expects the format field to be zero when opening for reading, hence the braces.
    SF_INFO info{};
    auto handle = std::make_unique<Handle>();
    handle->file = sf_open(path.string().c_str(), SFM_READ, &info);
    if (!handle->file) {
        // No handle exists after a failed open, so the error text is asked for with a null one.
        error = std::string("it is not a readable OGG Vorbis or WAV file (") + sf_strerror(nullptr) + ")";
        return nullptr;
    }
    if (info.channels < 1 || info.channels > limits.maxChannels) {
        error = "it has " + std::to_string(info.channels) + " channels; 1 to " +
                std::to_string(limits.maxChannels) + " are supported";
        return nullptr;
    }
    if (info.samplerate < 1 || info.samplerate > limits.maxSampleRate) {
        error = "its sample rate " + std::to_string(info.samplerate) + " Hz is outside 1 to " +
                std::to_string(limits.maxSampleRate) + " Hz";
        return nullptr;
    }
    if (info.frames < 0) {
        error = "its header gives a negative length";
        return nullptr;
    }
    // The constructor is private, so make_unique cannot be used.
    return std::unique_ptr<SoundFileReader>(
        new SoundFileReader(std::move(handle), path, info.samplerate, info.channels, info.frames));
}

SoundFileReader::SoundFileReader(std::unique_ptr<Handle> handle, std::filesystem::path path, int sampleRate,
                                 int channels, std::int64_t frames)
    : handle_(std::move(handle)),
      path_(std::move(path)),
      sampleRate_(sampleRate),
      channels_(channels),
      frames_(frames) {}

// Defined here because Handle is an incomplete type in the header.
SoundFileReader::~SoundFileReader() = default;

void SoundFileReader::Fail(const char* what) {
    failed_ = true;
    const char* text = sf_strerror(handle_->file);
    error_ = std::string(what) + (text && *text ? std::string(": ") + text : std::string());
}

std::int64_t SoundFileReader::Read(float* out, std::int64_t frames) {
    if (failed_ || frames <= 0)
        return 0;
    const sf_count_t read = sf_readf_float(handle_->file, out, frames);
    // A short read alone is the normal end of the data; together with a library error it is a
    // failure, and the frames just decoded are not reported.
    if (read < 0 || (read < frames && sf_error(handle_->file) != SF_ERR_NO_ERROR)) {
        Fail("decoding failed");
        return 0;
    }
    return read;
}

bool SoundFileReader::Seek(std::int64_t frame) {
    if (failed_)
        return false;
    if (sf_seek(handle_->file, frame, SEEK_SET) < 0) {
        Fail("seeking failed");
        return false;
    }
    return true;
}

}  // namespace Engine
