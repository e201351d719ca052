// SaveSystem: writing a save game.

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/SavingLock.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/save/Options.h"
#include "tavo/save/SaveJob.h"
#include "tavo/save/SaveSystem.h"
#include "tavo/save/SaveText.h"
#include "tavo/save/format/FileFormatHandler.h"

namespace Tavo {

namespace {

// Does nothing when there is no event manager. Here file is null for Before and Fail; After passes
// a local of the caller, so a listener must not keep the pointer.
void RaiseSaveEvent(FileAccessState state, int saveID, SaveFile* file) {
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnSave(state, saveID, file);
}

}  // namespace

SaveSystem::~SaveSystem() {
    // A write under way finishes (the previous file stays whole whatever happens to it).
    if (saveJob_ && saveJob_->write)
        saveJob_->write->Take();
}

// Sorts the IDs and walks up from the smallest, returning the first one missing, or the largest
// plus one when there is no gap: {0, 1, 3} gives 2 and {0, 1, 2} gives 3. Numbers below the
// smallest ID are not considered, so {3, 4} gives 5. The IDs are expected to be distinct.
int SaveSystem::ChooseNewSaveID(const std::vector<SaveFile>& files) {
    // The first save goes to 1, because SaveAutoSave writes to slot 0.
    if (files.empty())
        return 1;
    std::vector<int> ids;
    ids.reserve(files.size());
    for (const SaveFile& file : files)
        ids.push_back(file.saveID);
    std::sort(ids.begin(), ids.end());
    int expected = ids.front() + 1;
    for (std::size_t i = 1; i < ids.size(); ++i) {
        if (ids[i] != expected)
            return expected;
        ++expected;
    }
    return ids.back() + 1;
}

void SaveSystem::SaveNewGame(bool overwriteLabel, const std::string& newLabel) {
    const int id = ChooseNewSaveID(foundSaveFiles);
    if (id >= kMaxSaveSlots) {
        TavoDebug::LogWarning("Cannot save - every save slot (1.." + std::to_string(kMaxSaveSlots - 1) +
                              ") is in use.");
        RaiseSaveEvent(FileAccessState::Fail, id, nullptr);
        return;
    }
    SaveSaveGame(id, overwriteLabel, newLabel);
}

void SaveSystem::SaveGame(int saveID, bool overwriteLabel, const std::string& newLabel) {
    SaveGame(0, saveID, true, overwriteLabel, newLabel);
}

void SaveSystem::SaveGame(int elementSlot, int saveID, bool useSaveID, bool overwriteLabel,
                          const std::string& newLabel) {
    // elementSlot is a position in foundSaveFiles, not a save ID; a position outside the list asks
    // for a new save instead of failing.
    if (!useSaveID) {
        if (elementSlot < 0 || elementSlot >= static_cast<int>(foundSaveFiles.size())) {
            SaveNewGame(overwriteLabel, newLabel);
            return;
        }
        saveID = foundSaveFiles[static_cast<std::size_t>(elementSlot)].saveID;
    }
    if (saveID == -1) {
        SaveNewGame(overwriteLabel, newLabel);
        return;
    }
    if (saveID < 0 || saveID >= kMaxSaveSlots) {
        TavoDebug::LogWarning("Cannot save - save ID " + std::to_string(saveID) +
                              " is outside the save slots.");
        RaiseSaveEvent(FileAccessState::Fail, saveID, nullptr);
        return;
    }
    SaveSaveGame(saveID, overwriteLabel, newLabel);
}

void SaveSystem::SaveAutoSave() {
    // A locked autosave is only noted here; Update starts it once the lock, a running load and a
    // running save are all gone.
    if (IsSavingLocked(nullptr, false)) {
        autosaveOwed_ = true;
        return;
    }
    autosaveOwed_ = false;
    SaveSaveGame(0, true, {});
}

void SaveSystem::SaveSaveGame(int saveID, bool overwriteLabel, const std::string& newLabel) {
    const SettingsManager* settings = KickStarter::settingsManager();
    // The limit stops only saves that would add a file: with maxSaves reached, writing over an
    // existing ID still goes ahead. Without settings there is no limit.
    if (settings && GetNumSaves(true) >= settings->maxSaves && !DoesSaveExist(saveID)) {
        TavoDebug::LogWarning("Cannot save - maximum number of save files has already been reached.");
        RaiseSaveEvent(FileAccessState::Fail, saveID, nullptr);
        return;
    }
    if (saveJob_) {
        // One save at a time: this one starts when the one under way has finished.
        TavoDebug::LogWarning("Cannot save into slot " + std::to_string(saveID) +
                              " now - another save is still being written.");
        RaiseSaveEvent(FileAccessState::Fail, saveID, nullptr);
        return;
    }
    RaiseSaveEvent(FileAccessState::Before, saveID, nullptr);
    saveJob_ = std::make_unique<SaveJob>();
    saveJob_->saveID = saveID;
    saveJob_->overwriteLabel = overwriteLabel;
    saveJob_->newLabel = newLabel;
    // The first step runs at once rather than on the next Update, so when no load is running the
    // text holds the state at the time of the request.
    StepSave();
}

std::string SaveSystem::BuildSaveText() {
    // When the current player has no record, the shares still need one to write into; scratch
    // takes their data and is dropped at the end.
    PlayerData* player = GetPlayerData(saveData.mainData.currentPlayerID);
    PlayerData scratch;
    PlayerData& record = player ? *player : scratch;
    WriteCurrentPlayerData(record);
    // Main data starts from defaults so that no value of an earlier save survives when no share
    // writes it; the player ID is carried over by hand.
    MainData fresh;
    fresh.currentPlayerID = saveData.mainData.currentPlayerID;
    saveData.mainData = std::move(fresh);
    for (const auto& [order, share] : shares_)
        share->Save(saveData, record);
    if (const Engine::ContentStore* store = ResourceStore())
        saveData.contentVersion = store->GetProject().Name();

    const IFileFormatHandler& format = SaveFormatHandler();
    const std::string mainText =
        std::string(format.GetSaveMethod()) +
        format.Serialize([this](Engine::FieldVisitor& v) { saveData.VisitFields(v); });
    // The scene records are JSON in every save format, as level storage writes them.
    const ILevelStorage* storage = KickStarter::levelStorage<ILevelStorage>();
    const std::string sceneText = storage ? storage->GetAllLevelDataText() : std::string();
    return MergeData(mainText, sceneText);
}

// Moves the job through WaitForLoad, then WaitForScreenshot if a picture is wanted, then Writing.
// It is called when a save or its write starts, and by Update once a frame. It needs a job, and
// StartWrite and FinishWrite may destroy that job, so the reference must not be used after calling
// them.
void SaveSystem::StepSave() {
    SaveJob& job = *saveJob_;
    if (job.step == SaveJob::Step::WaitForLoad) {
        if (loadingGame != LoadingGame::No) {
            if (!job.loggedDelay)
                TavoDebug::Log("Delaying request to save due to the game currently loading.");
            job.loggedDelay = true;
            return;
        }
        // Open scenes go into the level records first, because BuildSaveText takes the scene part
        // from level storage.
        if (ILevelStorage* storage = KickStarter::levelStorage<ILevelStorage>())
            storage->StoreAllOpenLevelData();
        // Built before the wait for the screenshot, so frames that pass meanwhile do not change
        // what is saved.
        job.text = BuildSaveText();
        const SaveLocation where = CurrentLocation();
        // Stays empty when the label is not to be overwritten; OnFinishSaveRequest then keeps the
        // label found by its rescan.
        std::string label;
        if (job.overwriteLabel)
            label = job.newLabel.empty() ? SaveFileHandler().GetDefaultSaveLabel(where, job.saveID)
                                         : job.newLabel;
        job.file = SaveFile(job.saveID, where.activeProfileID, label, {}, job.saveID == 0, nullptr, {}, 0);
        Engine::RenderSystem* render = Engine::RenderSystem::Current();
        if (where.takeScreenshots && render) {
            isTakingSaveScreenshot_ = true;
            // The optional is empty until the callback has run; afterwards it holds an image
            // pointer, which is null when the capture gave no texture. That keeps "not yet" apart
            // from "no picture".
            job.capture = std::make_shared<std::optional<std::shared_ptr<const Engine::Image>>>();
            // Held weakly, so a capture that arrives after the job is gone writes nowhere.
            std::weak_ptr<std::optional<std::shared_ptr<const Engine::Image>>> slot = job.capture;
            render->GetScreenCapture().RequestCapture(
                [slot](std::unique_ptr<Engine::Texture> texture) {
                    if (auto target = slot.lock()) {
                        *target = texture ? std::make_shared<const Engine::Image>(texture->GetImage())
                                          : std::shared_ptr<const Engine::Image>();
                    }
                },
                "SaveScreenshot");
            job.step = SaveJob::Step::WaitForScreenshot;
            return;
        }
        StartWrite(nullptr);
        return;
    }
    if (job.step == SaveJob::Step::WaitForScreenshot) {
        if (!job.capture->has_value())
            return;
        isTakingSaveScreenshot_ = false;
        StartWrite(**job.capture);
        return;
    }
    if (job.write && job.write->IsFinished())
        FinishWrite();
}

void SaveSystem::StartWrite(std::shared_ptr<const Engine::Image> screenshot) {
    SaveJob& job = *saveJob_;
    const SaveLocation where = CurrentLocation();
    if (where.directory.empty()) {
        // Copied out first, since resetting the job destroys job.file.
        const SaveFile file = job.file;
        saveJob_.reset();
        OnFinishSaveRequest(file, Engine::FileResult::Failure("there is no folder to keep save games in"));
        return;
    }
    job.file.fileName = where.SavePath(job.saveID, job.file.profileID).string();
    // OnFinishSaveRequest ignores a result that does not match requestedSave, so this must be set
    // before StepSave, which can already finish the write.
    requestedSave = job.file;
    job.write = SaveFileHandler().Save(where, job.file, std::move(job.text), std::move(screenshot));
    job.step = SaveJob::Step::Writing;
    // A handler that returns a finished write, as the key store does, completes in this call; job
    // may be gone afterwards.
    StepSave();
}

// Blocks until a write under way is done and reports it. A job still waiting for a load or a
// screenshot is left as it is.
void SaveSystem::FinishPendingSave() {
    if (saveJob_ && saveJob_->step == SaveJob::Step::Writing)
        FinishWrite();
}

void SaveSystem::FinishWrite() {
    const SaveWriteResult result = saveJob_->write->Take();
    const SaveFile file = saveJob_->file;
    // The job is cleared before the result is reported, so a listener to the save event can
    // request another save.
    saveJob_.reset();
    if (!result.screenshotWarning.empty())
        TavoDebug::LogWarning(result.screenshotWarning);
    OnFinishSaveRequest(file, result.file);
}

void SaveSystem::OnFinishSaveRequest(const SaveFile& file, const Engine::FileResult& result) {
    if (!requestedSave || !requestedSave->IsSameSave(file))
        return;
    requestedSave.reset();
    if (!result) {
        TavoDebug::LogWarning("Could not save data to file '" + file.fileName +
                              "'. Exception: " + result.error);
        RaiseSaveEvent(FileAccessState::Fail, file.saveID, nullptr);
        return;
    }
    TavoDebug::Log("File written: " + file.fileName);
    // The rescan comes first so that a new save appears in foundSaveFiles. A label given with the
    // request then replaces the one the rescan found, both in finished and in the list that
    // Options receives.
    GatherSaveFiles();
    SaveFile finished = file;
    if (const SaveFile* found = GetSaveFile(file.saveID)) {
        const std::string label = file.label;
        finished = *found;
        if (!label.empty())
            finished.label = label;
    }
    for (std::size_t i = 0; i < foundSaveFiles.size() && i < kMaxSaveSlots; ++i) {
        if (foundSaveFiles[i].saveID == finished.saveID)
            foundSaveFiles[i] = finished;
    }
    if (Options* options = KickStarter::options<Options>()) {
        options->SetLastSaveID(finished.saveID);
        options->UpdateSaveLabels(foundSaveFiles);
    }
    UpdateSaveFileLabels();
    RaiseSaveEvent(FileAccessState::After, finished.saveID, &finished);
}

// The save step comes first, so a write that finishes in this frame can let an owed autosave start
// in the same update.
void SaveSystem::Update() {
    if (saveJob_)
        StepSave();
    // Every start of a scene activated in an earlier frame has run by this update, whether or not
    // the scene has a start-up of its own.
    if (sceneStartPending_ && sceneActivatedFrame_ < FrameNow())
        sceneStartPending_ = false;
    RunHeldLoad();
    if (autosaveOwed_ && !saveJob_ && loadingGame == LoadingGame::No && !IsSavingLocked(nullptr, false)) {
        autosaveOwed_ = false;
        SaveSaveGame(0, true, {});
    }
}

}  // namespace Tavo
