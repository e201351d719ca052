#pragma once
// RememberFootstepSounds: remembers which clips the object's FootstepSounds plays. Record
// FootstepSoundData: walkSounds and runSounds, each the clips' asset IDs ("AudioClip" + resource
// name) joined by "|". On load, the clips that are found replace the walking or running list, and
// only when at least one of that list was found; an ID that names no clip is skipped with a warning.
//     {"type": "RememberFootstepSounds", "constantID": 60}

#include <string>

#include "tavo/levelstorage/Remember.h"

namespace Tavo {

class RememberFootstepSounds final : public Remember {
public:
    static constexpr const char* kAssetTypeName = "AudioClip";

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
};

}  // namespace Tavo
