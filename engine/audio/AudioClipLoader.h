#pragma once
// Loading sound files (".ogg" Ogg Vorbis, ".wav") as clips.
//
// A sound may have a sidecar next to it, "<sound file>.json" (Theme.ogg -> Theme.ogg.json):
//
//     {"loadType": "Streaming"}          or "DecompressOnLoad"
//
// Without one, a clip whose decoded samples would take more than the limits' streamAboveBytes is
// streamed, any other is decoded whole. A file that is missing, broken or beyond the decoding caps
// is reported naming the file and loads as an empty placeholder clip (AudioClip::IsPlaceholder),
// which ends at once when played.

#include <filesystem>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecodeLimits.h"
#include "engine/core/reflect/ContentErrors.h"

namespace Engine {

class ContentStore;

// The clip of the sound file at `path`, following its sidecar when there is one. Never nullptr.
std::unique_ptr<AudioClip> LoadAudioClip(const std::filesystem::path& path, const AudioDecodeLimits& limits,
                                         ContentErrors& errors);

// Registers the sound loader for ".ogg" and ".wav" resources with the store.
void RegisterAudioClipLoader(ContentStore& store, const AudioDecodeLimits& limits = {});

}  // namespace Engine
