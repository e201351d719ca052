/*
 * Keeps save games in the key-value store: the save text under one key, its time and screenshot
 * under the same key with a suffix. Each operation rebuilds the key from the location, save ID and
 * profile, so the same prefix and profile are needed to find a save again. Saving and deleting
 * change the entries first and then write the store with one call to its Save, whose result
 * decides whether the operation succeeded.
 */
#include <chrono>

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/serial/Base64.h"
#include "engine/storage/Dates.h"
#include "engine/storage/KeyValueStore.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/save/SaveStorage.h"
#include "tavo/save/file/SaveFileHandler.h"

namespace Tavo {

namespace {

std::string KeyStoreSaveKey(const SaveLocation& where, int saveID, int profileID) {
    return where.prefix + where.GenerateSaveSuffix(saveID, profileID);
}

std::shared_ptr<Engine::Texture> KeyStoreScreenshot(const std::string& base64) {
    // The limit counts image bytes but this text is Base64, which takes 4 characters for 3 bytes:
    // 3000 bytes become 4000 characters. Twice the limit leaves room for an image at the limit and
    // still stops huge text before it is decoded.
    if (base64.empty() || base64.size() > kMaxScreenshotFileBytes * 2)
        return nullptr;
    const std::optional<std::vector<std::uint8_t>> bytes = Engine::Base64Decode(base64);
    Engine::Image image;
    std::string error;
    if (!bytes || !Engine::DecodeImage(*bytes, image, error))
        return nullptr;
    return std::shared_ptr<Engine::Texture>(Engine::Texture::FromImage(std::move(image), "SaveScreenshot"));
}

}  // namespace

std::vector<SaveFile> SaveFileHandler_KeyStore::GatherSaveFiles(const SaveLocation& where, int profileID) {
    std::vector<SaveFile> found;
    Engine::KeyValueStore* store = SaveKeyValueStore();
    if (!store)
        return found;
    // A negative profile means the active one.
    const int profile = profileID < 0 ? where.activeProfileID : profileID;
    for (int id = 0; id < kMaxSaveSlots; ++id) {
        const std::string key = KeyStoreSaveKey(where, id, profile);
        if (!store->HasKey(key))
            continue;
        std::string label = id == 0 ? std::string("Autosave") : "Save " + std::to_string(id);
        std::int64_t seconds = 0;
        const std::string stamp = store->GetString(key + "_timestamp");
        // The autosave keeps its plain label and a time of 0, as does a save without a stamp or
        // with the time display off.
        if (id != 0 && !stamp.empty() && where.saveTimeDisplay != SaveTimeDisplay::None) {
            // std::stoll throws when the stamp is no number or is out of range; the save then
            // stays in the list without a time in its label.
            try {
                const auto time = Engine::TimeFromSecondsSince2000Utc(std::stoll(stamp));
                seconds = Engine::SecondsSince2015(time);
                label += where.GetTimeString(time);
            } catch (...) {
                TavoDebug::LogWarning("The time of the save '" + key + "' cannot be read: '" + stamp + "'.");
            }
        }
        std::shared_ptr<Engine::Texture> picture =
            where.takeScreenshots ? KeyStoreScreenshot(store->GetString(key + "_screenshot")) : nullptr;
        found.emplace_back(id, profile, std::move(label), key, id == 0, std::move(picture), std::string(),
                           seconds);
    }
    return found;
}

std::unique_ptr<PendingSaveWrite> SaveFileHandler_KeyStore::Save(
    const SaveLocation& where, const SaveFile& file, std::string data,
    std::shared_ptr<const Engine::Image> screenshot) {
    Engine::KeyValueStore* store = SaveKeyValueStore();
    if (!store)
        return std::make_unique<PendingSaveWrite>(Engine::FileResult::Failure("there is no key-value store"));
    const std::string key = KeyStoreSaveKey(where, file.saveID, file.profileID);
    store->SetString(key, data);
    store->SetString(key + "_timestamp",
                     std::to_string(Engine::SecondsSince2000Utc(std::chrono::system_clock::now())));
    // A picture that cannot be encoded does not stop the save.
    if (screenshot) {
        std::vector<std::uint8_t> jpeg;
        std::string why;
        if (Engine::EncodeImage(*screenshot, Engine::ImageFormat::Jpeg, jpeg, why))
            store->SetString(key + "_screenshot", Engine::Base64Encode(jpeg));
    }
    Engine::FileResult result = store->Save();
    if (result)
        TavoDebug::Log("Saved game to key '" + key + "'");
    // The outcome is already known, so the returned write is finished from the start and
    // SaveSystem::StartWrite can complete the save in the same call.
    return std::make_unique<PendingSaveWrite>(std::move(result));
}

SaveReadResult SaveFileHandler_KeyStore::Load(const SaveLocation& where, const SaveFile& file, bool doLog) {
    SaveReadResult result;
    Engine::KeyValueStore* store = SaveKeyValueStore();
    const std::string key = KeyStoreSaveKey(where, file.saveID, file.profileID);
    // A missing store and a missing key give the same error; an entry that exists counts as read
    // even when it is empty.
    if (!store || !store->HasKey(key)) {
        result.error = "there is no save under the key '" + key + "'";
        return result;
    }
    result.ok = true;
    result.contents = store->GetString(key);
    if (doLog)
        TavoDebug::Log("Loaded game from key '" + key + "'");
    return result;
}

bool SaveFileHandler_KeyStore::Delete(const SaveLocation& where, const SaveFile& file) {
    Engine::KeyValueStore* store = SaveKeyValueStore();
    const std::string key = KeyStoreSaveKey(where, file.saveID, file.profileID);
    if (!store || !store->HasKey(key))
        return false;
    store->DeleteKey(key);
    if (where.takeScreenshots)
        store->DeleteKey(key + "_screenshot");
    // The deletion is reported as done only after the store has been written; when that fails the
    // result is false although the keys were already removed from the store object.
    if (Engine::FileResult written = store->Save(); !written) {
        TavoDebug::LogWarning("The save '" + key + "' could not be deleted: " + written.error);
        return false;
    }
    TavoDebug::Log("Deleted save key '" + key + "'");
    return true;
}

}  // namespace Tavo
