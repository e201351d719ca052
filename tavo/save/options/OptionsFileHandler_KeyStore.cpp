/*
 * Keeps each profile's options as one string in the key-value store, and the active profile as an
 * integer beside them. Changes are written out at once instead of waiting for a later save.
 * Without a store, writes do nothing and reads answer empty, 0 or false, so callers need no check
 * of their own.
 */
#include "engine/storage/KeyValueStore.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/save/SaveStorage.h"
#include "tavo/save/file/SaveLocation.h"
#include "tavo/save/options/OptionsFileHandler.h"

namespace Tavo {

namespace {

// A failed write is only logged; the callers get no answer about it.
void SaveOptionsStoreNow(Engine::KeyValueStore& store) {
    if (Engine::FileResult written = store.SaveIfDirty(); !written)
        TavoDebug::LogWarning("The options could not be stored: " + written.error);
}

}  // namespace

// Built anew on each call, so a changed save file name in the settings leads to other keys and the
// profiles under the former name are no longer found. Without settings an empty name is passed on.
std::string OptionsFileHandler_KeyStore::OptionsKey(int profileID) {
    const SettingsManager* settings = KickStarter::settingsManager();
    return "Tavo_" + OptionsKeyName(settings ? settings->saveFileName : std::string()) + "_" +
           std::to_string(profileID);
}

void OptionsFileHandler_KeyStore::SaveOptions(int profileID, const std::string& dataString, bool showLog) {
    Engine::KeyValueStore* store = SaveKeyValueStore();
    if (!store)
        return;
    store->SetString(OptionsKey(profileID), dataString);
    SaveOptionsStoreNow(*store);
    if (showLog)
        TavoDebug::Log("PlayerPrefs Key '" + OptionsKey(profileID) + "' saved");
}

// An empty answer covers both a missing store and a missing text. Options takes it as nothing
// stored and builds defaults.
std::string OptionsFileHandler_KeyStore::LoadOptions(int profileID, bool showLog) {
    Engine::KeyValueStore* store = SaveKeyValueStore();
    if (!store)
        return {};
    std::string text = store->GetString(OptionsKey(profileID));
    if (showLog && !text.empty())
        TavoDebug::Log("PlayerPrefs Key '" + OptionsKey(profileID) + "' loaded");
    return text;
}

// Only the options text goes; the active profile key stays and may still name the deleted ID, so
// the caller picks another one.
void OptionsFileHandler_KeyStore::DeleteOptions(int profileID) {
    if (Engine::KeyValueStore* store = SaveKeyValueStore()) {
        store->DeleteKey(OptionsKey(profileID));
        SaveOptionsStoreNow(*store);
    }
}

int OptionsFileHandler_KeyStore::GetActiveProfile() {
    Engine::KeyValueStore* store = SaveKeyValueStore();
    // 0 is also the answer when no active profile was ever stored, which makes the first profile
    // the default.
    return store ? store->GetInt(kActiveProfileKey, 0) : 0;
}

void OptionsFileHandler_KeyStore::SetActiveProfile(int profileID) {
    if (Engine::KeyValueStore* store = SaveKeyValueStore()) {
        store->SetInt(kActiveProfileKey, profileID);
        SaveOptionsStoreNow(*store);
    }
}

bool OptionsFileHandler_KeyStore::DoesProfileExist(int profileID) {
    Engine::KeyValueStore* store = SaveKeyValueStore();
    return store && store->HasKey(OptionsKey(profileID));
}

}  // namespace Tavo
