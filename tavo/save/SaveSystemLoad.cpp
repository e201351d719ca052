// SaveSystem: loading a save game and the scene start that completes it.

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/save/Options.h"
#include "tavo/save/SaveJob.h"
#include "tavo/save/SaveSystem.h"
#include "tavo/save/SaveText.h"
#include "tavo/save/format/FileFormatHandler.h"
#include "tavo/scenes/PlayerStart.h"

namespace Tavo {

namespace {

// Without an event manager nothing is raised, and the load goes on regardless. file may be null;
// only the Before event passes one.
void RaiseLoadEvent(FileAccessState state, int saveID, SaveFile* file) {
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnLoad(state, saveID, file);
}

// 0 when there is no scene manager. The range check in ReceiveDataToLoad then refuses every target
// scene.
int BuildSceneCountForLoad() {
    const Engine::SceneManager* scenes = Engine::SceneManager::Find(Engine::World::Instance());
    return scenes ? scenes->BuildSceneCount() : 0;
}

// Sets loadingGame back to No however the scene start ends.
struct LoadingStateReset {
    // A reference, so the destructor writes to the SaveSystem's own loadingGame.
    LoadingGame& state;
    ~LoadingStateReset() { state = LoadingGame::No; }
};

}  // namespace

void SaveSystem::LoadGame(int saveID) {
    LoadGame(0, saveID, true);
}

void SaveSystem::LoadGame(int elementSlot, int saveID, bool useSaveID) {
    if (!useSaveID) {
        if (elementSlot < 0 || elementSlot >= static_cast<int>(foundSaveFiles.size())) {
            TavoDebug::LogWarning("Can't select save slot " + std::to_string(elementSlot) + " because only " +
                                  std::to_string(foundSaveFiles.size()) + " have been found!");
        } else {
            saveID = foundSaveFiles[static_cast<std::size_t>(elementSlot)].saveID;
        }
    }
    // An unknown ID raises OnLoad(Fail) here, before LoadSaveGame is entered, so a load that is
    // already held is not disturbed.
    const SaveFile* file = GetSaveFile(saveID);
    if (!file) {
        TavoDebug::LogWarning("Could not load game: file with ID " + std::to_string(saveID) +
                              " does not exist.");
        RaiseLoadEvent(FileAccessState::Fail, saveID, nullptr);
        return;
    }
    LoadSaveGame(*file);
}

// The autosave is the save with ID 0. True means only that the load was asked for: it may still be
// held or end in OnLoad(Fail).
bool SaveSystem::LoadAutoSave() {
    const SaveFile* file = GetSaveFile(0);
    if (!file) {
        TavoDebug::LogWarning("Could not load autosave - file does not exist.");
        return false;
    }
    LoadSaveGame(*file);
    return true;
}

bool SaveSystem::ContinueGame() {
    Options* options = KickStarter::options<Options>();
    const int id = options ? options->GetLastSaveID() : -1;
    // Checking the list here makes a remembered ID whose file is gone a quiet false, where
    // LoadGame would warn and raise OnLoad(Fail).
    if (id < 0 || !GetSaveFile(id))
        return false;
    LoadGame(id);
    return true;
}

void SaveSystem::ImportGame(int, int, bool) {
    TavoDebug::LogWarning(
        "Cannot import save files unless running on Windows, Mac or Linux standalone platforms.");
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnImport(FileAccessState::Fail);
}

std::int64_t SaveSystem::FrameNow() {
    const Engine::Clock* clock = Engine::Time::CurrentOrNull();
    return clock ? clock->FrameCount() : -1;
}

void SaveSystem::OnEnable() {
    if (Engine::SceneManager* scenes = Engine::SceneManager::Find(Engine::World::Instance())) {
        activeSceneSubscription_ = scenes->onActiveSceneChanged.Subscribe(
            [this](Engine::Scene*, Engine::Scene*) { OnActiveSceneChanged(); });
    }
}

void SaveSystem::OnDisable() {
    // The scene manager is looked up again because it may no longer be there. A subscription of 0
    // means there is nothing to remove, so disabling twice does no harm.
    if (Engine::SceneManager* scenes = Engine::SceneManager::Find(Engine::World::Instance());
        scenes && activeSceneSubscription_ != 0)
        scenes->onActiveSceneChanged.Unsubscribe(activeSceneSubscription_);
    activeSceneSubscription_ = 0;
}

void SaveSystem::OnActiveSceneChanged() {
    // From here LoadHoldReason holds back loads until InitAfterLoad or an update clears the flag.
    sceneStartPending_ = true;
    sceneActivatedFrame_ = FrameNow();
}

const char* SaveSystem::LoadHoldReason() const {
    // A job in its Writing step is no reason to hold: LoadSaveGame waits for that write itself. In
    // the earlier steps there is no write to wait for yet.
    if (saveJob_ && saveJob_->step != SaveJob::Step::Writing)
        return "a save is being prepared";
    if (sceneStartPending_)
        return "the scene just entered has not started yet";
    return nullptr;
}

void SaveSystem::RunHeldLoad() {
    // If something still stands in the way, the request stays in heldLoad_ for a later call.
    if (!heldLoad_ || loadingGame != LoadingGame::No || LoadHoldReason())
        return;
    // The ID is copied out before the reset destroys the held file. The reset must come before
    // LoadSaveGame, which refuses any request while heldLoad_ is set.
    const int saveID = heldLoad_->saveID;
    heldLoad_.reset();
    // The saves list may have been gathered again while the load waited.
    const SaveFile* file = GetSaveFile(saveID);
    if (!file) {
        FailLoad(saveID, "the file is no longer among the saves");
        return;
    }
    LoadSaveGame(*file);
}

void SaveSystem::LoadSaveGame(const SaveFile& requested) {
    // A copy: finishing a write gathers the saves list again, which the argument may point into.
    SaveFile file = requested;
    // A second request fails at once and leaves the first as it is. OnLoad(Fail) carries the ID of
    // the refused save, so listeners can tell the two apart.
    if (loadingGame != LoadingGame::No || heldLoad_) {
        TavoDebug::LogWarning("Cannot load save " + std::to_string(file.saveID) +
                              " - another load is under way.");
        RaiseLoadEvent(FileAccessState::Fail, file.saveID, nullptr);
        return;
    }
    if (const char* reason = LoadHoldReason()) {
        TavoDebug::Log("Delaying request to load save " + std::to_string(file.saveID) + " because " + reason +
                       ".");
        heldLoad_ = file;
        return;
    }
    // LoadHoldReason has returned null, so a job that exists here is in its Writing step and can
    // be waited for.
    if (saveJob_) {
        // The write under way may be the very file asked for: wait for it, then read the list again.
        FinishPendingSave();
        const SaveFile* written = GetSaveFile(file.saveID);
        if (!written) {
            FailLoad(file.saveID, "the file is no longer among the saves");
            return;
        }
        file = *written;
    }
    // Must be set before ReceiveDataToLoad, which ignores contents for any save other than the
    // requested one. A failed read clears it again, so no request is left waiting.
    requestedLoad = file;
    const SaveReadResult read = SaveFileHandler().Load(CurrentLocation(), file, true);
    if (!read.ok) {
        requestedLoad.reset();
        FailLoad(file.saveID, read.error);
        return;
    }
    ReceiveDataToLoad(file, read.contents);
}

void SaveSystem::FailLoad(int saveID, const std::string& why) {
    TavoDebug::LogWarning("Could not load save " + std::to_string(saveID) + ": " + why +
                          ". The game goes on as it was.");
    RaiseLoadEvent(FileAccessState::Fail, saveID, nullptr);
}

void SaveSystem::ReceiveDataToLoad(const SaveFile& file, const std::string& contents) {
    // Contents that nobody asked for, or that belong to another save, are dropped without an
    // event.
    if (!requestedLoad || !requestedLoad->IsSameSave(file))
        return;
    // Cleared before the checks, so each early return below leaves the system ready for another
    // request.
    requestedLoad.reset();
    const std::string where = "the file '" + file.fileName + "'";
    if (contents.empty()) {
        FailLoad(file.saveID, where + " is empty");
        return;
    }
    // Everything is read and checked before anything of the running game changes.
    const std::optional<SaveTextHalves> halves = SplitSaveText(contents);
    if (!halves) {
        FailLoad(file.saveID,
                 where + " has no \"||\" between the game and the scene data (cut short, or not a save)");
        return;
    }
    // The handler is chosen by how the text begins, not by the current settings, so a save can be
    // read after the configured format has changed.
    const IFileFormatHandler* format = HandlerForText(halves->mainText);
    if (!format) {
        FailLoad(file.saveID,
                 where + " is not a save of this game (it starts with neither Json, Binary nor XML)");
        return;
    }
    // Parsed into a local object: if Deserialize fails halfway, the running game's saveData has
    // not been touched.
    SaveData loaded;
    std::string error;
    if (!format->Deserialize(
            StripSaveMethod(halves->mainText, *format),
            [&loaded](Engine::FieldVisitor& v) { loaded.VisitFields(v); }, error)) {
        FailLoad(file.saveID, where + " cannot be read: " + error);
        return;
    }
    ILevelStorage* storage = KickStarter::levelStorage<ILevelStorage>();
    // A check only; the scene data is applied further down under the same condition. When scene
    // objects are not to be loaded, bad scene data does not stop the load.
    if (storage && activeSelectiveLoad.loadSceneObjects &&
        !storage->CheckAllLevelDataText(halves->sceneText, where, error)) {
        FailLoad(file.saveID, where + " has scene data that cannot be read: " + error);
        return;
    }
    const PlayerData* record = loaded.FindPlayer(loaded.mainData.currentPlayerID);
    // -1 when the save has no record for its current player. That fails the range check below
    // unless the load stays in place.
    const int target = record ? record->currentScene : -1;
    const SettingsManager* settings = KickStarter::settingsManager();
    const bool reload = settings && settings->reloadSceneWhenLoading;
    // With scene 2 active and reload off, a save from scene 2 loads in place. One from scene 5
    // changes scene, unless loadScene is off, in which case it also stays in place. With reload
    // on, a scene change is always made, even to the same scene.
    const bool inPlace = !reload && (target == ActiveSceneIndex() || !activeSelectiveLoad.loadScene);
    auto* changer = KickStarter::sceneChanger<ISceneChanger>();
    // These are the last checks that can refuse the load, so they come before the first change to
    // the game. With 4 scenes in the build, targets 0 to 3 pass.
    if (!inPlace) {
        std::string unreachable;
        if (target < 0 || target >= BuildSceneCountForLoad())
            unreachable = "its scene (" + std::to_string(target) + ") is not in this build";
        else if (!changer)
            unreachable = "there is no scene changer to open its scene";
        else if (changer->IsLoading())
            unreachable = "another scene is being loaded";
        if (!unreachable.empty()) {
            FailLoad(file.saveID, where + " cannot be loaded: " + unreachable);
            return;
        }
    }

    // Listeners get a pointer to this copy, so a change they make does not reach loadedFile_.
    // Before is raised while saveData still holds the old game.
    SaveFile announced = file;
    RaiseLoadEvent(FileAccessState::Before, file.saveID, &announced);
    saveData = std::move(loaded);
    if (storage && activeSelectiveLoad.loadSceneObjects)
        storage->SetAllLevelDataFromText(halves->sceneText, where);
    ActionListManager::KillAll();
    // Kept for StartScene, which may run only after the new scene has been opened.
    loadedFile_ = file;
    if (inPlace) {
        // Has to be set before InitAfterLoad, because StartScene picks the restore path from it;
        // with No it would run the scene's ordinary start.
        loadingGame = LoadingGame::InSameScene;
        InitAfterLoad();
        return;
    }
    // Set before the change is asked for, so the new scene's start finds it however soon it runs.
    // It also makes LoadSaveGame refuse further loads until that start is over.
    loadingGame = LoadingGame::InNewScene;
    changer->ChangeScene(target, false, reload, false);
}

void SaveSystem::ReturnMainData() {
    // record is null when the current player has no record, and the shares are called with it even
    // so. They run in ascending order, as RegisterShare sorted them.
    const PlayerData* record = saveData.FindPlayer(saveData.mainData.currentPlayerID);
    for (const auto& [order, share] : shares_)
        share->Load(saveData, record, activeSelectiveLoad);
}

void SaveSystem::InitAfterLoad() {
    // Leaves before the flag is cleared, so a held load keeps waiting through the loading scene
    // until the main scene starts.
    if (const SettingsManager* settings = KickStarter::settingsManager();
        settings && settings->IsInLoadingScene())
        return;
    // Cleared first, as RunHeldLoad below would otherwise still find the scene unstarted and keep
    // the load held. By then StartScene has also set loadingGame back to No, which RunHeldLoad
    // requires too.
    sceneStartPending_ = false;
    StartScene();
    // A load asked for before this scene started runs now that the start is over.
    RunHeldLoad();
}

void SaveSystem::StartScene() {
    // Declared first so that it is destroyed last: every step below, including the final event,
    // still sees the original loadingGame.
    LoadingStateReset reset{loadingGame};
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnInitialiseScene();
    if (loadingGame == LoadingGame::InSameScene || loadingGame == LoadingGame::InNewScene) {
        // Moving from an optional leaves it engaged with a moved-from value, so the reset below is
        // what really empties loadedFile_.
        const std::optional<SaveFile> file = std::move(loadedFile_);
        loadedFile_.reset();
        if (!KickStarter::settingsManager()) {
            TavoDebug::LogWarning("Load failed - no Settings Manager found.");
            RaiseLoadEvent(FileAccessState::Fail, file ? file->saveID : -1, nullptr);
        } else {
            // Shares restore the game-wide state first, then level storage restores this scene's
            // objects, and only then does the scene's OnLoad run, so it can rely on both. After is
            // raised last, with -1 and no file.
            ReturnMainData();
            if (ILevelStorage* storage = KickStarter::levelStorage<ILevelStorage>())
                storage->ReturnCurrentLevelData();
            if (SceneSettings* scene = KickStarter::sceneSettings())
                scene->OnLoad();
            RaiseLoadEvent(FileAccessState::After, -1, nullptr);
        }
    } else if (loadingGame == LoadingGame::No) {
        PlayerStart::PlacePlayerInActiveScene(saveData.mainData.currentPlayerID);
        // Shifted after the player is placed, so during placement the record does not yet name the
        // scene just entered as its current one.
        if (PlayerData* record = saveData.FindPlayer(saveData.mainData.currentPlayerID))
            record->UpdateCurrentAndShiftPrevious(ActiveSceneIndex());
        if (ILevelStorage* storage = KickStarter::levelStorage<ILevelStorage>())
            storage->ReturnCurrentLevelData();
        if (SceneSettings* scene = KickStarter::sceneSettings())
            scene->OnStart();
    }
    // Listeners receive how the scene was entered, for example InNewScene after a load that
    // changed scene; the value goes back to No only when this method returns.
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnAfterChangeScene(loadingGame);
}

}  // namespace Tavo
