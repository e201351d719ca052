#pragma once
// Options: the player's options (languages, subtitles, volumes, option-linked variables, custom
// save labels, the last save) kept per profile in the key-value store; a game-wide service on the
// persistent engine object (KickStarter::options()).
//
// Every setter stores the record at once. Profiles (with the settings' useProfiles) have IDs
// 0..49; without profiles only profile 0 is used. A record read from the store is clamped (see
// OptionsData::Clamp); one that cannot be read is rebuilt from the defaults with a warning.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tavo/kernel/EventTypes.h"
#include "tavo/kernel/services/PersistentService.h"
#include "tavo/save/options/OptionsData.h"
#include "tavo/save/options/OptionsFileHandler.h"
#include "tavo/variables/services/VariableOptions.h"

namespace Tavo {

class SaveFile;

class Options final : public Engine::Component, public IPersistentService, public IVariableOptions {
public:
    static constexpr int maxProfiles = 50;

    // The active profile's record; nullptr before LoadPrefs found or made one.
    OptionsData* optionsData() { return hasData_ ? &data_ : nullptr; }
    // The number of text languages (the language component sets it); 0 when unknown.
    int languageCount = 0;

    void OnInitPersistentEngine() override { LoadPrefs(); }

    void LoadPrefs();
    void SavePrefs(bool updateVariables = true);
    void SavePrefsToID(int id, const OptionsData* data = nullptr, bool showLog = true);
    // The record of that profile: read from the store (rebuilt from defaults when unreadable), or
    // made from the defaults when the profile does not exist (and, with doSave, made active and
    // stored).
    std::unique_ptr<OptionsData> LoadPrefsFromID(int id, bool showLog, bool doSave);

    // --- Profiles --------------------------------------------------------------------------------
    int GetActiveProfileID();
    void SetActiveProfileID(int id);
    bool SwitchProfile(int index, bool includeActive);
    bool SwitchProfileID(int id);
    // The new profile's ID; -1 (with a warning) when all 50 exist.
    int CreateProfile(const std::string& label = {});
    void RenameProfile(const std::string& newProfileLabel, int profileIndex, bool includeActive);
    void RenameProfileID(const std::string& newProfileLabel, int profileID);
    std::string GetProfileName(int index = -1, bool includeActive = true);
    std::string GetProfileIDName(int id);
    int GetNumProfiles();
    bool DoesProfileExist(int index, bool includeActive);
    bool DoesProfileNameExist(const std::string& label);
    bool DoesProfileIDExist(int id);
    int ProfileIndexToID(int index, bool includeActive);
    // The lowest unused profile ID; -1 when all exist.
    int FindFirstEmptyProfileID();
    void DeleteProfilePrefs(int id);

    // Stores ID + ":" + encoded label of every file as the custom save labels.
    void UpdateSaveLabels(const std::vector<SaveFile>& files);
    void SetLastSaveID(int id);
    int GetLastSaveID() const { return hasData_ ? data_.lastSaveID : -1; }

    // --- Volumes, languages, subtitles -----------------------------------------------------------
    // Negative values are ignored.
    void SetVolume(SoundType type, float value);
    void SetSFXVolume(float value) { SetVolume(SoundType::SFX, value); }
    void SetMusicVolume(float value) { SetVolume(SoundType::Music, value); }
    void SetSpeechVolume(float value) { SetVolume(SoundType::Speech, value); }
    void SetLanguage(int index);
    void SetVoiceLanguage(int index);
    void SetSubtitles(bool value);
    int GetLanguage() const override { return hasData_ ? data_.language : 0; }
    int GetVoiceLanguage() const { return hasData_ ? data_.voiceLanguage : 0; }
    bool AreSubtitlesOn() const { return hasData_ && data_.showSubtitles; }
    float GetSFXVolume() const { return hasData_ ? data_.sfxVolume : 1.0f; }
    float GetMusicVolume() const { return hasData_ ? data_.musicVolume : 1.0f; }
    float GetSpeechVolume() const { return hasData_ ? data_.speechVolume : 1.0f; }

    // --- IVariableOptions ------------------------------------------------------------------------
    std::string GetLinkedVariables() const override {
        return hasData_ ? data_.linkedVariables : std::string();
    }
    void SaveLinkedVariables(const std::string& linkedVariables) override;

    // The options text of a record: the options format's method name + the record.
    static std::string SerializeOptionsData(const OptionsData& data);
    // A text written by another format gives the built-in defaults; one that cannot be read gives
    // nullptr (with the reason in error).
    static std::unique_ptr<OptionsData> DeserializeOptionsData(const std::string& text, std::string& error);

    // Replaces the store handler (tests); nullptr goes back to the key-value store.
    static void SetOptionsFileHandlerOverride(IOptionsFileHandler* handler);

private:
    IOptionsFileHandler& Handler();
    void AfterProfileChange();
    // The global variables linked to the options, in the variable save text.
    void RebuildLinkedVariables();

    OptionsData data_;
    bool hasData_ = false;
    OptionsFileHandler_KeyStore keyStore_;
};

}  // namespace Tavo
