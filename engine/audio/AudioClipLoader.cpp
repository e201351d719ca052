/*
 * Turns a sound file into a clip, choosing between streaming and decoding whole. The file is
 * opened first, since its header gives the size that the choice depends on. A usable sidecar
 * settles the load type; otherwise the decoded size is compared with a threshold. Failures to open
 * or decode are added to the error list and end in a placeholder, so the caller gets a clip object
 * in each case.
 */
#include "engine/audio/AudioClipLoader.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/SoundFile.h"
#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/scene/ContentStore.h"
#include "engine/serial/Json.h"
#include "engine/serial/JsonText.h"

namespace Engine {

namespace {

struct AudioSidecar {
    AudioClipLoadType loadType = AudioClipLoadType::DecompressOnLoad;
    void VisitFields(FieldVisitor& v) { v.Field("loadType", loadType); }
};

// The sidecar's load type; nullopt without a (usable) sidecar.
std::optional<AudioClipLoadType> ReadAudioSidecar(const std::filesystem::path& soundPath,
                                                  ContentErrors& errors) {
    std::filesystem::path sidecarPath = soundPath;
    // Appends to the full file name instead of replacing the extension, so Theme.ogg and Theme.wav
    // keep separate sidecars.
    sidecarPath += ".json";
    std::error_code ec;
    // The error_code overload does not throw, and a missing sidecar is normal, so nothing is
    // reported here.
    if (!std::filesystem::is_regular_file(sidecarPath, ec))
        return std::nullopt;
    const std::string file = sidecarPath.generic_string();
    JsonParseResult parsed = ReadJsonFile(sidecarPath);
    if (!parsed) {
        errors.Add(file, "", parsed.Error());
        return std::nullopt;
    }
    // Checked before the field reader runs, because an absent "loadType" would otherwise leave the
    // struct's default and pass for an explicit DecompressOnLoad.
    if (!parsed.Value().is_object() || !parsed.Value().contains("loadType")) {
        errors.Add(file, "", "expected an object with \"loadType\" (\"Streaming\" or \"DecompressOnLoad\")");
        return std::nullopt;
    }
    AudioSidecar sidecar;
    JsonFieldReader reader(file, errors);
    reader.Read(parsed.Value(), "", sidecar);
    return sidecar.loadType;
}

std::string AudioFailureText(const std::filesystem::path& path, const std::string& why) {
    return "cannot read the sound '" + path.generic_string() + "': " + why + "; it plays as silence";
}

// Decodes the whole file; nullptr with `error` when that fails or goes beyond the cap.
std::unique_ptr<AudioClip> DecodeWhole(SoundFileReader& reader, const AudioDecodeLimits& limits,
                                       std::string& error) {
    const std::int64_t channels = reader.Channels();
    // Dividing the cap down to frames avoids multiplying a huge frame count before it has been
    // checked. With the default 64 MiB and stereo, the cap is 8388608 frames, about 175 seconds at
    // 48 kHz.
    const std::int64_t capFrames =
        limits.maxDecodedBytes / static_cast<std::int64_t>(sizeof(float)) / channels;
    if (reader.Frames() > capFrames) {
        error = "decoded it would take " + std::to_string(reader.Frames() * channels * 4) +
                " bytes, above the cap of " + std::to_string(limits.maxDecodedBytes) +
                " bytes for clips decoded whole; give it a sidecar with \"loadType\": \"Streaming\"";
        return nullptr;
    }
    std::vector<float> samples(static_cast<std::size_t>(reader.Frames() * channels));
    std::int64_t read = 0;
    // A read may deliver fewer frames than asked, so the loop goes on from where the last one
    // ended; a result of 0 or less ends it early.
    while (read < reader.Frames()) {
        const std::int64_t got = reader.Read(samples.data() + read * channels, reader.Frames() - read);
        if (got <= 0)
            break;
        read += got;
    }
    // An early end counts as an error only if the reader says it failed; then the samples decoded
    // so far are dropped.
    if (reader.Failed()) {
        error = reader.Error() + " at sample " + std::to_string(read);
        return nullptr;
    }
    // A truncated file keeps what could be decoded.
    samples.resize(static_cast<std::size_t>(read * channels));
    auto clip = AudioClip::FromSamples(std::move(samples), reader.Channels(), reader.SampleRate());
    clip->SetSourcePath(reader.Path());
    return clip;
}

}  // namespace

std::unique_ptr<AudioClip> LoadAudioClip(const std::filesystem::path& path, const AudioDecodeLimits& limits,
                                         ContentErrors& errors) {
    const std::string file = path.generic_string();
    std::string error;
    std::unique_ptr<SoundFileReader> reader = SoundFileReader::Open(path, limits, error);
    if (!reader) {
        errors.Add(file, "", AudioFailureText(path, error));
        return AudioClip::CreatePlaceholder(path);
    }
    const std::int64_t decodedBytes =
        reader->Frames() * reader->Channels() * static_cast<std::int64_t>(sizeof(float));
    const std::optional<AudioClipLoadType> asked = ReadAudioSidecar(path, errors);
    // The sidecar wins over the size rule, and a broken one is reported but then treated as
    // absent. With the default 2 MiB, a stereo clip is streamed above 262144 frames, about 5.5
    // seconds at 48 kHz.
    const AudioClipLoadType loadType =
        asked.value_or(decodedBytes > limits.streamAboveBytes ? AudioClipLoadType::Streaming
                                                              : AudioClipLoadType::DecompressOnLoad);
    // Only the header values are taken from this reader, which closes on return. The cap for whole
    // decoding does not apply on this path.
    if (loadType == AudioClipLoadType::Streaming)
        return AudioClip::Streamed(path, reader->Channels(), reader->SampleRate(), reader->Frames(), limits);
    std::unique_ptr<AudioClip> clip = DecodeWhole(*reader, limits, error);
    if (!clip) {
        errors.Add(file, "", AudioFailureText(path, error));
        return AudioClip::CreatePlaceholder(path);
    }
    return clip;
}

void RegisterAudioClipLoader(ContentStore& store, const AudioDecodeLimits& limits) {
    // The limits are captured by value because the loader is kept after this call, when the
    // reference, possibly to the default argument, may be gone.
    auto loader = [limits](const ResourceFile& file, ContentErrors& errors) -> std::unique_ptr<Asset> {
        return LoadAudioClip(file.path, limits, errors);
    };
    for (const char* extension : {".ogg", ".wav"})
        store.RegisterLoader(extension, loader);
}

}  // namespace Engine
