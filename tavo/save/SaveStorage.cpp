/*
 * Resolves the save folder and opens the key-value store inside it on demand, keeping one store
 * for all callers.
 */
#include "tavo/save/SaveStorage.h"

#include "engine/storage/DataDirectory.h"
#include "engine/storage/KeyValueStore.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SavePrefixText.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/save/file/SaveLocation.h"

namespace Tavo {

namespace {

// Returns the owning pointer by reference so that callers can fill or reset it.
std::unique_ptr<Engine::KeyValueStore>& OpenSaveStore() {
    static std::unique_ptr<Engine::KeyValueStore> store;
    return store;
}

}  // namespace

std::optional<std::filesystem::path> SaveDirectory() {
    SettingsManager* settings = KickStarter::settingsManager();
    // Without a settings manager the fallback prefix names the folder.
    const std::string name = settings ? settings->SavePrefix() : std::string(kFallbackSavePrefix);
    Engine::DataDirectoryResult folder = Engine::EnsureDataDirectory(name);
    if (!folder) {
        TavoDebug::LogWarning("There is no folder to keep save games in: " + folder.error);
        return std::nullopt;
    }
    return folder.path;
}

Engine::KeyValueStore* SaveKeyValueStore() {
    std::unique_ptr<Engine::KeyValueStore>& store = OpenSaveStore();
    if (!store) {
        // A failure is not remembered: the store stays empty and the next call tries the folder
        // again.
        const std::optional<std::filesystem::path> folder = SaveDirectory();
        if (!folder)
            return nullptr;
        store = std::make_unique<Engine::KeyValueStore>(*folder / "TavoPrefs.json");
    }
    return store.get();
}

// Destroys the store, so pointers obtained earlier from SaveKeyValueStore become invalid. The next
// request opens a new one.
void ResetSaveKeyValueStore() {
    OpenSaveStore().reset();
}

}  // namespace Tavo
