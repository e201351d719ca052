#pragma once
// The scene half of a save game kept by the scene's LevelStorage service: the save system's default
// ISceneDataStore when none was set. Found again through KickStarter at every call, since the
// service lives with the persistent engine object.

#include "tavo/save/SceneDataStore.h"

namespace Tavo {

class LevelStorageSceneData final : public ISceneDataStore {
public:
    void StoreAllOpenLevelData() override;
    std::string SerializeAllRoomData(const IFileFormatHandler& format) override;
    // A scene part none of whose records can be read is refused; single unreadable records are
    // skipped with a warning when the part is replaced.
    bool CheckAllRoomData(std::string_view sceneText, std::string& error) override;
    void ReplaceAllRoomData(std::string_view sceneText) override;
    void ReturnCurrentLevelData() override;
};

}  // namespace Tavo
