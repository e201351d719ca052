#pragma once
// Reading OGG Vorbis and WAV files as 32-bit float frames, through the system's sound-file
// library (kept out of this header). Used on the main thread to decode clips whole and to open
// streams, and on the mixing thread to read and seek streams: one reader is used by one thread at
// a time.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioDecodeLimits.h"

namespace Engine {

class SoundFileReader {
public:
    // Opens `path` and checks its header against `limits` (file size, channels, sample rate).
    // Empty, with `error` saying what is wrong (without the path; callers name the file), when the
    // file is missing, unreadable, not a sound file or out of limits.
    static std::unique_ptr<SoundFileReader> Open(const std::filesystem::path& path,
                                                 const AudioDecodeLimits& limits, std::string& error);
    ~SoundFileReader();
    SoundFileReader(const SoundFileReader&) = delete;
    SoundFileReader& operator=(const SoundFileReader&) = delete;

    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    // Frames the header announces (a truncated file may hold fewer).
    std::int64_t Frames() const { return frames_; }
    const std::filesystem::path& Path() const { return path_; }

    // Reads up to `frames` frames (frames * Channels() floats) into `out`; returns the frames
    // read: fewer at the end of the data, and 0 at its end or on a decoding error (then Failed()).
    std::int64_t Read(float* out, std::int64_t frames);
    // Moves to frame `frame`; false (and Failed()) when the file cannot seek there.
    bool Seek(std::int64_t frame);
    bool Failed() const { return failed_; }
    // The library's text for the last failure ("" when none).
    const std::string& Error() const { return error_; }

private:
    struct Handle;
    SoundFileReader(std::unique_ptr<Handle> handle, std::filesystem::path path, int sampleRate, int channels,
                    std::int64_t frames);
    void Fail(const char* what);

    std::unique_ptr<Handle> handle_;
    std::filesystem::path path_;
    int sampleRate_;
    int channels_;
    std::int64_t frames_;
    bool failed_ = false;
    std::string error_;
};

}  // namespace Engine
