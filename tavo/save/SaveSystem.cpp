// SaveSystem: shares, the saves list, player records, file locations.

#include "tavo/save/SaveSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SavePrefixText.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/SaveServices.h"
#include "tavo/save/Options.h"
#include "tavo/save/SaveJob.h"
#include "tavo/save/SaveStorage.h"
#include "tavo/save/format/FileFormatHandler.h"
#include "tavo/scenes/PlayerStart.h"
#include "tavo/variables/SavedText.h"

namespace Tavo {

namespace {
// Shared by all SaveSystem objects and not owned. While it is null, SaveFileHandler() falls back
// to the object's own systemFiles_.
ISaveFileHandler* gSaveFileHandlerOverride = nullptr;
}  // namespace

SaveSystem::SaveSystem() {
    // Update steps the save under way and writes an owed autosave.
    UsePasses(Engine::FramePass::Update);
    // shares_ keeps plain pointers while builtInShares_ owns the objects. RegisterShare has to run
    // before the move, which empties builtIn.share; moving the unique_ptr leaves the share at the
    // same address, so the registered pointer stays valid.
    for (BuiltInSaveShare& builtIn : MakeBuiltInSaveShares()) {
        RegisterShare(*builtIn.share, builtIn.order);
        builtInShares_.push_back(std::move(builtIn.share));
    }
}

// --- Shares ------------------------------------------------------------------------------------------------

void SaveSystem::RegisterShare(ISaveShare& share, int order) {
    // Taking out an earlier entry first means that registering a share twice moves it to its new
    // order instead of making it run twice.
    UnregisterShare(share);
    // upper_bound keeps the list ascending and puts a newcomer behind its equals: with orders 10,
    // 20, 20, 30, a new 20 goes in at index 3, before the 30. Shares of equal order therefore run
    // in the order they were registered.
    const auto at = std::upper_bound(shares_.begin(), shares_.end(), order,
                                     [](int value, const auto& entry) { return value < entry.first; });
    shares_.insert(at, {order, &share});
}

void SaveSystem::UnregisterShare(ISaveShare& share) {
    // Entries are matched by address, not by order value. A share that was not registered is
    // silently ignored.
    std::erase_if(shares_, [&share](const auto& entry) { return entry.second == &share; });
}

// --- Files -------------------------------------------------------------------------------------------------

void SaveSystem::SetSaveFileHandlerOverride(ISaveFileHandler* handler) {
    gSaveFileHandlerOverride = handler;
}

ISaveFileHandler& SaveSystem::SaveFileHandler() {
    return gSaveFileHandlerOverride ? *gSaveFileHandlerOverride : systemFiles_;
}

std::string SaveSystem::GetSaveExtension() const {
    return std::string(SaveFormatHandler().GetSaveExtension());
}

// Nothing is cached, so a change of settings or active profile takes effect at the next call.
// Without a settings manager the prefix is kFallbackSavePrefix; without a save folder the
// directory stays empty, which GatherSaveFiles checks for.
SaveLocation SaveSystem::CurrentLocation() const {
    SaveLocation where;
    SettingsManager* settings = KickStarter::settingsManager();
    if (const std::optional<std::filesystem::path> folder = SaveDirectory())
        where.directory = *folder;
    where.prefix = settings ? settings->SavePrefix() : std::string(kFallbackSavePrefix);
    where.extension = GetSaveExtension();
    if (settings) {
        where.useProfiles = settings->useProfiles;
        where.saveTimeDisplay = settings->saveTimeDisplay;
        where.customSaveFormat = settings->customSaveFormat;
        where.takeScreenshots = settings->takeSaveScreenshots;
    }
    if (Options* options = KickStarter::options<Options>())
        where.activeProfileID = options->GetActiveProfileID();
    return where;
}

// --- The saves list ----------------------------------------------------------------------------------------

void SaveSystem::GatherSaveFiles() {
    // Replaces the whole list, so pointers and references into foundSaveFiles, such as those from
    // GetSaveFile, must not be used after this call.
    const SaveLocation where = CurrentLocation();
    if (where.directory.empty()) {
        foundSaveFiles.clear();
        return;
    }
    foundSaveFiles = SaveFileHandler().GatherSaveFiles(where, -1);
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->orderSavesByUpdateTime) {
        // The autosave first, then the most recently written.
        std::stable_sort(foundSaveFiles.begin(), foundSaveFiles.end(),
                         [](const SaveFile& a, const SaveFile& b) {
                             // With an autosave written at 5 and others at 7 and 9, the result is
                             // autosave, 9, 7. The sort is stable, so files with equal times stay
                             // in the order the handler gave them.
                             if (a.isAutoSave != b.isAutoSave)
                                 return a.isAutoSave;
                             return a.updatedTime > b.updatedTime;
                         });
    }
    // Has to follow the sort: only the first kMaxSaveSlots entries receive labels, so the final
    // order decides which ones those are.
    UpdateSaveFileLabels();
}

// Applies the labels kept in the options over those that came with the files. The text holds
// pieces of the form id:label separated by '|'; "0:Auto|3:Cave: east" gives ID 3 the label "Cave:
// east", because only the first colon divides a piece.
void SaveSystem::UpdateSaveFileLabels() {
    Options* options = KickStarter::options<Options>();
    const OptionsData* data = options ? options->optionsData() : nullptr;
    if (!data || data->saveFileNames.empty())
        return;
    for (std::string_view piece : SplitSavedText(data->saveFileNames, '|')) {
        const std::size_t divider = piece.find(':');
        if (divider == std::string_view::npos)
            continue;
        int id = 0;
        // std::stoi throws both for text that is no number and for one too large for int. Either
        // way only this piece is skipped and the remaining labels are still applied.
        try {
            id = std::stoi(std::string(piece.substr(0, divider)));
        } catch (...) {
            continue;
        }
        const std::size_t limit = std::min<std::size_t>(foundSaveFiles.size(), kMaxSaveSlots);
        // There is no early exit, so if several entries share the ID, each within the limit gets
        // the label.
        for (std::size_t i = 0; i < limit; ++i) {
            if (foundSaveFiles[i].saveID == id)
                foundSaveFiles[i].SetLabel(std::string(piece.substr(divider + 1)));
        }
    }
}

int SaveSystem::GetNumSaves(bool includeAutoSaves) const {
    int count = 0;
    for (const SaveFile& file : foundSaveFiles)
        count += (includeAutoSaves || !file.isAutoSave) ? 1 : 0;
    return count;
}

// The pointer refers into foundSaveFiles and lasts only until that list is next changed or
// gathered. If IDs repeat, the first entry in the current order is returned.
const SaveFile* SaveSystem::GetSaveFile(int saveID) const {
    for (const SaveFile& file : foundSaveFiles) {
        if (file.saveID == saveID)
            return &file;
    }
    return nullptr;
}

// Turns a list position into a save ID. With IDs 0, 4, 7 in the list, slot 1 gives 4 and slot 3
// gives -1. An ID passed with useSaveID comes back unchecked, so callers still have to test for a
// negative result.
int SaveSystem::ResolveSlot(int elementSlot, int saveID, bool useSaveID) const {
    if (useSaveID)
        return saveID;
    if (elementSlot < 0 || elementSlot >= static_cast<int>(foundSaveFiles.size()))
        return -1;
    return foundSaveFiles[static_cast<std::size_t>(elementSlot)].saveID;
}

bool SaveSystem::DoesSaveExist(int elementSlot, int saveID, bool useSaveID) const {
    const int id = ResolveSlot(elementSlot, saveID, useSaveID);
    return id >= 0 && DoesSaveExist(id);
}

std::string SaveSystem::GetSaveSlotLabel(int elementSlot, int saveID, bool useSaveID) const {
    const int id = ResolveSlot(elementSlot, saveID, useSaveID);
    const SaveFile* file = id >= 0 ? GetSaveFile(id) : nullptr;
    return file ? file->label : std::string();
}

std::shared_ptr<Engine::Texture> SaveSystem::GetSaveSlotScreenshot(int elementSlot, int saveID,
                                                                   bool useSaveID) const {
    const int id = ResolveSlot(elementSlot, saveID, useSaveID);
    const SaveFile* file = id >= 0 ? GetSaveFile(id) : nullptr;
    return file ? file->screenShot : nullptr;
}

void SaveSystem::DeleteSave(int elementSlot, int saveID, bool useSaveID) {
    const int id = ResolveSlot(elementSlot, saveID, useSaveID);
    if (id < 0)
        return;
    // Taken once, so that every file with this ID is deleted from the same folder and profile.
    const SaveLocation where = CurrentLocation();
    for (const SaveFile& file : foundSaveFiles) {
        if (file.saveID == id)
            SaveFileHandler().Delete(where, file);
    }
    GatherSaveFiles();
    // Drops the ID even if the fresh list still shows it, for instance after a deletion that did
    // not succeed, so the labels handed to the options below do not include it.
    std::erase_if(foundSaveFiles, [id](const SaveFile& file) { return file.saveID == id; });
    if (Options* options = KickStarter::options<Options>()) {
        options->UpdateSaveLabels(foundSaveFiles);
        // With -1 stored, ContinueGame returns false instead of looking for the deleted save.
        if (options->GetLastSaveID() == id)
            options->SetLastSaveID(-1);
    }
}

void SaveSystem::RenameSave(const std::string& newLabel, int saveIndex) {
    if (newLabel.empty())
        return;
    // saveIndex is checked and used against the list gathered here. The new label goes into that
    // list and to the options; the save file itself is not rewritten here.
    GatherSaveFiles();
    if (saveIndex < 0 || saveIndex >= static_cast<int>(foundSaveFiles.size()))
        return;
    foundSaveFiles[static_cast<std::size_t>(saveIndex)].label = newLabel;
    if (Options* options = KickStarter::options<Options>())
        options->UpdateSaveLabels(foundSaveFiles);
}

void SaveSystem::RenameSaveByID(const std::string& newLabel, int saveID) {
    for (std::size_t i = 0; i < foundSaveFiles.size(); ++i) {
        if (foundSaveFiles[i].saveID == saveID) {
            RenameSave(newLabel, static_cast<int>(i));
            return;
        }
    }
}

void SaveSystem::DeleteProfile(int profileIndex, bool includeActive) {
    const SettingsManager* settings = KickStarter::settingsManager();
    Options* options = KickStarter::options<Options>();
    if (!settings || !settings->useProfiles || !options)
        return;
    // -2 stands for the active profile. Other values are positions that the options turn into an
    // ID, with includeActive passed along; a negative result ends in the warning below.
    const int id = profileIndex == -2 ? options->GetActiveProfileID()
                                      : options->ProfileIndexToID(profileIndex, includeActive);
    if (id < 0) {
        TavoDebug::LogWarning("Invalid profile index: " + std::to_string(profileIndex) +
                              " - nothing to delete!");
        return;
    }
    DeleteProfileID(id);
}

void SaveSystem::DeleteProfileID(int profileID) {
    const SettingsManager* settings = KickStarter::settingsManager();
    Options* options = KickStarter::options<Options>();
    if (!settings || !settings->useProfiles || !options || profileID < 0)
        return;
    if (!options->DoesProfileIDExist(profileID)) {
        TavoDebug::LogWarning("Cannot delete profile ID " + std::to_string(profileID) +
                              " as it does not exist!");
        return;
    }
    // Noted before DeleteProfilePrefs runs, since the comparison needs the active ID as it was
    // before the deletion.
    const bool wasActive = profileID == options->GetActiveProfileID();
    SaveFileHandler().DeleteAll(CurrentLocation(), profileID);
    options->DeleteProfilePrefs(profileID);
    // The saves list belongs to the active profile, so deleting another profile leaves it valid.
    if (wasActive)
        GatherSaveFiles();
    TavoDebug::Log("Profile ID " + std::to_string(profileID) + " deleted.");
}

// --- Players -----------------------------------------------------------------------------------------------

void SaveSystem::SetInitialPlayerID() {
    const SettingsManager* settings = KickStarter::settingsManager();
    saveData.mainData.currentPlayerID = settings ? settings->GetDefaultPlayerID() : 0;
}

void SaveSystem::ClearAllData() {
    // Wiping the data would also lose who is being played, so the current player's ID is carried
    // over. The player records are gone afterwards, and pointers from GetPlayerData are stale.
    const int player = saveData.mainData.currentPlayerID;
    saveData = SaveData();
    saveData.mainData.currentPlayerID = player;
}

PlayerData* SaveSystem::GetPlayerData(int playerID) {
    if (PlayerData* record = saveData.FindPlayer(playerID))
        return record;
    // A negative ID means no player, so no record is made for it.
    if (playerID < 0)
        return nullptr;
    PlayerData& record = saveData.playerData.emplace_back();
    record.playerID = playerID;
    return &record;
}

// Only looks the record up, unlike GetPlayerData, which would add one. -1 means the player has no
// record.
int SaveSystem::GetPlayerSceneIndex(int playerID) const {
    const PlayerData* record = saveData.FindPlayer(playerID);
    return record ? record->currentScene : -1;
}

int SaveSystem::ActiveSceneIndex() const {
    const Engine::Scene* scene = Engine::World::Instance().GetActiveScene();
    return scene ? scene->GetBuildIndex() : -1;
}

void SaveSystem::SaveCurrentPlayerData() {
    // A player without a record is skipped; none is created here.
    if (PlayerData* record = saveData.FindPlayer(saveData.mainData.currentPlayerID))
        WriteCurrentPlayerData(*record);
}

void SaveSystem::WriteCurrentPlayerData(PlayerData& record) {
    // During a player switch the record is left untouched, so the scene it already names is kept.
    if (loadingGame == LoadingGame::JustSwitchingPlayer)
        return;
    // With no active scene the record keeps the scene it noted last.
    if (const Engine::Scene* scene = Engine::World::Instance().GetActiveScene()) {
        record.currentScene = scene->GetBuildIndex();
        record.currentSceneName = scene->GetName();
    }
}

}  // namespace Tavo
