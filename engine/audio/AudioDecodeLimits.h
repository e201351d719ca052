#pragma once
// The caps every sound decoder works under, so that a broken or hostile file (a header that claims
// billions of samples, hundreds of channels) is refused with a message instead of exhausting
// memory.

#include <cstdint>

namespace Engine {

struct AudioDecodeLimits {
    // A sound file larger than this is not read at all.
    std::uintmax_t maxFileBytes = std::uintmax_t(256) << 20;
    // A clip decoded whole may take at most this much memory (32-bit float samples); larger
    // clips must be streamed.
    std::int64_t maxDecodedBytes = std::int64_t(64) << 20;
    // Without a sidecar saying otherwise, a clip whose decoded samples would take more than this
    // is streamed from its file rather than decoded whole (long music, ambience).
    std::int64_t streamAboveBytes = std::int64_t(2) << 20;
    int maxChannels = 8;
    int maxSampleRate = 192000;
};

}  // namespace Engine
