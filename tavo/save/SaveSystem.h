#pragma once
// SaveSystem: turns the running game into a save game and back; a game-wide service on the
// persistent engine object (KickStarter::saveSystem()).
//
// A save game is one text: the save method + the root record SaveData (global state and one
// record per player), "||", then the scene part of level storage (see SaveText.h). Each runtime
// part gives and takes its share through an ISaveShare registered here.
//
// Saving runs over frames: it waits while a load is under way and while an earlier write is still
// going, takes the screenshot at the end of a frame when the settings ask for one, then hands the
// text to the file handler, whose durable write runs off the frame thread. OnSave(After) is raised
// only once the file is in place; a failed write keeps the previous save and raises OnSave(Fail).
//
// Loading reads and checks the whole text (both halves, every record) before anything of the
// running game is changed; a file that is empty, truncated, corrupt or from another game raises
// OnLoad(Fail) and the game goes on as it was. One save, one load and one import are awaited at a
// time; a callback for another file is ignored.
//
// A load asked for while a save is being written first waits for that write (the frame thread
// joins it), so it always reads what was just saved. A load asked for while a save is still being
// prepared, or between a newly entered scene's opening and its start, is held and runs as soon as
// that save is written or that scene has started, so the scene's own start never swallows it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tavo/kernel/EventTypes.h"
#include "tavo/kernel/services/SaveServices.h"
#include "tavo/save/SaveData.h"
#include "tavo/save/SaveFile.h"
#include "tavo/save/SaveShare.h"
#include "tavo/save/file/SaveFileHandler.h"
#include "tavo/save/file/SaveLocation.h"

namespace Engine {
class Texture;
struct Image;
}  // namespace Engine

namespace Tavo {

class Action;

class SaveSystem final : public Engine::Component, public ISaveSystem {
public:
    SaveSystem();
    ~SaveSystem() override;

    static constexpr std::string_view pipe = "|";
    static constexpr std::string_view colon = ":";

    // How the current scene is being entered; No except while a load or player switch completes.
    LoadingGame loadingGame = LoadingGame::No;
    std::vector<SaveFile> foundSaveFiles;
    std::vector<SaveFile> foundImportFiles;  // always empty on this platform
    SaveData saveData;
    SelectiveLoad activeSelectiveLoad;
    std::optional<SaveFile> requestedLoad;
    std::optional<SaveFile> requestedImport;
    std::optional<SaveFile> requestedSave;

    // --- Shares ------------------------------------------------------------------------------------
    // The provider is not owned and must unregister before it dies. Lower order runs first.
    void RegisterShare(ISaveShare& share, int order);
    void UnregisterShare(ISaveShare& share);

    // --- Saving ------------------------------------------------------------------------------------
    void SaveNewGame(bool overwriteLabel = false, const std::string& newLabel = {});
    void SaveGame(int saveID, bool overwriteLabel = false, const std::string& newLabel = {});
    void SaveGame(int elementSlot, int saveID, bool useSaveID, bool overwriteLabel,
                  const std::string& newLabel);
    // Slot 0. Asks IsSavingLocked first; while locked the autosave stays owed and is written at
    // the first frame it may be.
    void SaveAutoSave() override;
    bool IsAutosaveOwed() const { return autosaveOwed_; }
    // A save is being prepared or written.
    bool IsSaving() const { return saveJob_ != nullptr; }
    // Waits for a write under way and finishes it (the game quitting; tests).
    void FinishPendingSave();
    // The new-ID rule on a list in any order: IDs sorted ascending; 1 for none; else the first gap
    // after the first ID; else the last ID + 1.
    static int ChooseNewSaveID(const std::vector<SaveFile>& files);

    // --- Loading -----------------------------------------------------------------------------------
    void LoadGame(int saveID);
    void LoadGame(int elementSlot, int saveID, bool useSaveID);
    // False when there is no autosave.
    bool LoadAutoSave();
    // Loads the options' lastSaveID; false when there is none.
    bool ContinueGame();
    void ImportGame(int elementSlot, int saveID, bool useSaveID);
    void SetSelectiveLoadOptions(const SelectiveLoad& which) { activeSelectiveLoad = which; }
    void ReceiveDataToLoad(const SaveFile& file, const std::string& contents);
    // Every scene start of the main scene (nothing happens in the loading scene): raises
    // OnInitialiseScene, places the player and restores remembered objects on an ordinary entry,
    // restores a loaded game or runs the scene's start, raises OnAfterChangeScene(loadingGame) and
    // always ends with loadingGame = No.
    void InitAfterLoad() override;
    // Before a scene change: the current player's record notes the scene being left.
    void SaveCurrentPlayerData() override;
    bool IsLoadingSaveGame() const override { return loadingGame != LoadingGame::No; }

    // --- The saves list ----------------------------------------------------------------------------
    void GatherSaveFiles();
    int GetNumSaves(bool includeAutoSaves = true) const;
    int GetNumSlots() const { return static_cast<int>(foundSaveFiles.size()); }
    int GetNumImportSlots() const { return 0; }
    // nullptr when not found.
    const SaveFile* GetSaveFile(int saveID) const;
    bool DoesSaveExist(int saveID) const { return GetSaveFile(saveID) != nullptr; }
    bool DoesSaveExist(int elementSlot, int saveID, bool useSaveID) const;
    bool DoesImportExist(int) const { return false; }
    std::string GetSaveSlotLabel(int elementSlot, int saveID, bool useSaveID) const;
    std::shared_ptr<Engine::Texture> GetSaveSlotScreenshot(int elementSlot, int saveID, bool useSaveID) const;
    void DeleteSave(int saveID) { DeleteSave(0, saveID, true); }
    void DeleteSave(int elementSlot, int saveID, bool useSaveID);
    void RenameSave(const std::string& newLabel, int saveIndex);
    void RenameSaveByID(const std::string& newLabel, int saveID);
    void DeleteProfile(int profileIndex, bool includeActive);
    void DeleteProfileID(int profileID);

    // --- Players -----------------------------------------------------------------------------------
    bool IsTakingSaveScreenshot() const override { return isTakingSaveScreenshot_; }
    void SetInitialPlayerID() override;
    int GetCurrentPlayerID() const override { return saveData.mainData.currentPlayerID; }
    void SetCurrentPlayerID(int id) override { saveData.mainData.currentPlayerID = id; }
    void SpawnAllPlayers() override {}
    void ClearAllData() override;
    // The record of that player, made (and appended) when missing; nullptr for -1 (no player).
    PlayerData* GetPlayerData(int playerID);
    int GetPlayerSceneIndex(int playerID) const;

    // --- Files -------------------------------------------------------------------------------------
    // Rebuilt from the settings and the active profile; the folder is empty when there is none.
    SaveLocation CurrentLocation() const;
    std::string GetSaveExtension() const;
    // nullptr goes back to save files in the persistent-data folder.
    static void SetSaveFileHandlerOverride(ISaveFileHandler* handler);
    ISaveFileHandler& SaveFileHandler();

    // The save text of the running game (what a save now would write).
    std::string BuildSaveText();

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // A load is held until a save in preparation is written or a newly entered scene has started.
    bool IsLoadHeld() const { return heldLoad_.has_value(); }

private:
    struct SaveJob;

    void SaveSaveGame(int saveID, bool overwriteLabel, const std::string& newLabel);
    void StepSave();
    void StartWrite(std::shared_ptr<const Engine::Image> screenshot);
    // Takes the finished (or waits for the) write and reports it.
    void FinishWrite();
    void OnFinishSaveRequest(const SaveFile& file, const Engine::FileResult& result);
    void LoadSaveGame(const SaveFile& file);
    // Why a load cannot run yet (a save in preparation, a scene not started yet); empty when it can.
    const char* LoadHoldReason() const;
    void RunHeldLoad();
    // InitAfterLoad's work once the scene is known to be a main scene.
    void StartScene();
    void OnActiveSceneChanged();
    // The frame counter of the running clock; -1 without one.
    static std::int64_t FrameNow();
    void FailLoad(int saveID, const std::string& why);
    void ReturnMainData();
    void WriteCurrentPlayerData(PlayerData& record);
    void UpdateSaveFileLabels();
    int ResolveSlot(int elementSlot, int saveID, bool useSaveID) const;
    int ActiveSceneIndex() const;

    std::vector<std::pair<int, ISaveShare*>> shares_;
    std::vector<std::unique_ptr<ISaveShare>> builtInShares_;
    SaveFileHandler_SystemFile systemFiles_;
    std::unique_ptr<SaveJob> saveJob_;
    bool autosaveOwed_ = false;
    bool isTakingSaveScreenshot_ = false;
    // Set between a checked load text and the restore in InitAfterLoad.
    std::optional<SaveFile> loadedFile_;
    std::optional<SaveFile> heldLoad_;
    // From a scene becoming active until its start has run (InitAfterLoad, or the next update).
    bool sceneStartPending_ = false;
    std::int64_t sceneActivatedFrame_ = -1;
    std::uint64_t activeSceneSubscription_ = 0;
};

// The built-in shares of the parts that exist, each with its SaveShareOrder value: main-loop
// switches, movement method, active inputs, time scale, inventory, objectives, variables and custom
// tokens, menus, running lists and the persistent objects' remember records.
struct BuiltInSaveShare {
    int order;
    std::unique_ptr<ISaveShare> share;
};
std::vector<BuiltInSaveShare> MakeBuiltInSaveShares();

}  // namespace Tavo
