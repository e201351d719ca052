#pragma once
// What the kernel calls on the scene and save subsystem (tavo/save).

#include <memory>
#include <string>
#include <string_view>

#include "tavo/kernel/services/PersistentService.h"

namespace Engine {
class Texture;
}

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
    // The scene start-up of the main scene, run by its MultiSceneChecker at start.
    virtual void InitAfterLoad() {}
    // Records the inactive players (with their follow commands stopped when asked) and the current
    // player before a scene is left. The defaults keep no player records.
    virtual void SaveNonPlayerData(bool stopFollowCommands) { (void)stopFollowCommands; }
    virtual void SaveCurrentPlayerData() {}
    // A save game is being restored (from the load until the restore has finished).
    virtual bool IsLoadingSaveGame() const { return false; }
};

// SceneChanger: scene changes.
class ISceneChanger : public IPersistentService {
public:
    virtual bool IsLoading() const = 0;
    // Additional scenes are open beside the main one.
    virtual bool SubScenesAreOpen() const = 0;
    virtual void ChangeScene(int nextSceneIndex, bool saveRoomData, bool forceReload, bool doOverlay) = 0;
    // The last frame of the scene being left, shown over the next scene (one-shot: taking it
    // clears it). nullptr when there is none.
    virtual void SetTransitionTexture(std::shared_ptr<Engine::Texture> texture) { (void)texture; }
    virtual std::shared_ptr<Engine::Texture> GetAndResetTransitionTexture() { return nullptr; }
};

// LevelStorage: the remembered state of visited scenes, and the scene half of a save game. The one
// way the scene changer and the save system reach it (KickStarter::levelStorage<ILevelStorage>()).
class ILevelStorage : public IPersistentService {
public:
    virtual void ClearAllLevelData() = 0;
    // Forgets the active scene's record.
    virtual void ClearCurrentLevelData() {}
    // Stores the active scene; the open sub-scene with that build index; the active scene and then
    // every open sub-scene.
    virtual void StoreCurrentLevelData() {}
    virtual void StoreSubSceneData(int sceneIndex) { (void)sceneIndex; }
    virtual void StoreAllOpenLevelData() {}
    // Restores the active scene / that open sub-scene from its record, when there is one.
    virtual void ReturnCurrentLevelData() {}
    virtual void ReturnSubSceneData(int sceneIndex) { (void)sceneIndex; }

    // --- The scene part of a save game ------------------------------------------------------------
    // Every scene's record as one text (records joined by "|ROOMDELIMITER|"); "" when none.
    virtual std::string GetAllLevelDataText() const { return {}; }
    // Reads a scene part without changing anything. False, with the reason in `error`, when it
    // cannot be used; a load goes ahead only when this succeeds. "" is a valid, empty part. Single
    // records that cannot be read are reported as being in `source` (the save file).
    virtual bool CheckAllLevelDataText(std::string_view text, std::string_view source,
                                       std::string& error) const {
        (void)text;
        (void)source;
        (void)error;
        return true;
    }
    // Replaces every record by a checked scene part; single unreadable records are skipped with a
    // warning naming `source`.
    virtual void SetAllLevelDataFromText(std::string_view text, std::string_view source) {
        (void)text;
        (void)source;
    }
};

}  // namespace Tavo
