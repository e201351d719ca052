#pragma once
// The folder and the key-value store the save subsystem writes to, both in the persistent-data
// folder of the game (Engine::EnsureDataDirectory with the settings' save prefix as the game name).

#include <filesystem>
#include <memory>
#include <optional>

namespace Engine {
class KeyValueStore;
}

namespace Tavo {

// The folder, created when missing; nullopt (with a warning) when there is none.
std::optional<std::filesystem::path> SaveDirectory();

// The game's key-value store ("TavoPrefs.json" in the save folder), opened on first use and kept
// for the rest of the run; nullptr when there is no folder.
Engine::KeyValueStore* SaveKeyValueStore();
// Forgets the open store (tests that change the folder; a restart with another folder).
void ResetSaveKeyValueStore();

}  // namespace Tavo
