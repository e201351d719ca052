#pragma once
// RememberSound: remembers what the object's Sound plays: clip, loop, position, volumes and a fade
// under way. Record SoundData: isPlaying, isLooping, samplePoint, clipID ("AudioClip" + the clip's
// resource name), relativeVolume, maxVolume, smoothVolume, fadeTime, originalFadeTime, fadeType,
// otherVolume, targetRelativeVolume, originalRelativeVolume, relativeChangeTime,
// originalRelativeChangeTime.
//
// Never loaded into music (its engine keeps its own record), and loaded into a sound that
// survives scene changes only while a save game is being loaded (it kept playing meanwhile).
// A clip ID that names no clip keeps the current clip, with a warning.
//     {"type": "RememberSound", "constantID": 50}

#include <string>

#include "tavo/levelstorage/Remember.h"

namespace Tavo {

class RememberSound final : public Remember {
public:
    static constexpr const char* kAssetTypeName = "AudioClip";

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
};

}  // namespace Tavo
