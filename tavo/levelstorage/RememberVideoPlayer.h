#pragma once
// RememberVideoPlayer: remembers the VideoPlayer on its object. Record VideoPlayerData: isPlaying,
// currentFrame, currentTime, clipAssetID ("VideoClip" followed by the clip's resource name, with
// saveClipAsset). Loading replaces the clip when one of exactly that name exists, sets the time and
// plays or pauses (an unprepared player is prepared first); not playing at time 0 stops it.
//     {"type": "RememberVideoPlayer", "constantID": 25, "saveClipAsset": true}

#include "tavo/levelstorage/Remember.h"

namespace Tavo {

class RememberVideoPlayer final : public Remember {
public:
    bool saveClipAsset = false;
    bool loadTime = true;
    bool playAfterLoad = false;

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    static constexpr const char* kAssetTypeName = "VideoClip";
};

}  // namespace Tavo
