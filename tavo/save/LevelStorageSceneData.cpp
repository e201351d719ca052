/*
 * Forwards the scene half of a save to the LevelStorage service, looked up anew on each call.
 * Without that service, storing, replacing and returning do nothing, and serializing gives an
 * empty text.
 */
#include "tavo/save/LevelStorageSceneData.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/levelstorage/LevelDataText.h"
#include "tavo/levelstorage/LevelStorage.h"

namespace Tavo {
namespace {

LevelStorage* SceneLevelStorage() {
    return KickStarter::levelStorage<LevelStorage>();
}

}  // namespace

void LevelStorageSceneData::StoreAllOpenLevelData() {
    if (LevelStorage* storage = SceneLevelStorage())
        storage->StoreAllOpenLevelData();
}

std::string LevelStorageSceneData::SerializeAllRoomData(const IFileFormatHandler&) {
    // The records are JSON in every save format, as level storage writes them.
    LevelStorage* storage = SceneLevelStorage();
    return storage ? storage->GetAllLevelDataText() : std::string();
}

// An empty text passes, so a save written without the service is still accepted. Otherwise one
// readable record is enough: with two broken records and one good one the check succeeds. The
// error text is set only on refusal.
bool LevelStorageSceneData::CheckAllRoomData(std::string_view sceneText, std::string& error) {
    if (sceneText.empty() || !DeserializeAllRoomData(sceneText, "the save's scene part").empty())
        return true;
    error = "none of the save's scene records can be read";
    return false;
}

void LevelStorageSceneData::ReplaceAllRoomData(std::string_view sceneText) {
    if (LevelStorage* storage = SceneLevelStorage())
        storage->SetAllLevelDataFromText(sceneText, "the loaded save");
}

void LevelStorageSceneData::ReturnCurrentLevelData() {
    if (LevelStorage* storage = SceneLevelStorage())
        storage->ReturnCurrentLevelData();
}

}  // namespace Tavo
