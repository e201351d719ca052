#pragma once
// What the kernel calls on the scene and save subsystem (tavo/save).

#include "tavo/kernel/services/PersistentService.h"

namespace Tavo {

// SaveSystem: the save game and the player records.
class ISaveSystem {
public:
    virtual ~ISaveSystem() = default;
    virtual bool IsTakingSaveScreenshot() const = 0;
    // currentPlayerID = the settings' default player ID.
    virtual void SetInitialPlayerID() = 0;
    virtual int GetCurrentPlayerID() const = 0;
    virtual void SetCurrentPlayerID(int id) = 0;
    // With player switching allowed, places or removes every entry of the player list.
    virtual void SpawnAllPlayers() = 0;
    // A new, empty save record.
    virtual void ClearAllData() = 0;
    // Writes the autosave (slot 0), as owed after a cutscene that asks for one. The default writes
    // nothing (a save system without save files).
    virtual void SaveAutoSave() {}
};

// SceneChanger: scene changes.
class ISceneChanger : public IPersistentService {
public:
    virtual bool IsLoading() const = 0;
    // Additional scenes are open beside the main one.
    virtual bool SubScenesAreOpen() const = 0;
    virtual void ChangeScene(int nextSceneIndex, bool saveRoomData, bool forceReload, bool doOverlay) = 0;
};

// LevelStorage: the remembered state of visited scenes.
class ILevelStorage : public IPersistentService {
public:
    virtual void ClearAllLevelData() = 0;
};

}  // namespace Tavo
