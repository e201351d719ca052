/*
 * Keeps the options of the active profile in memory and stores each profile as one text through a
 * replaceable handler. LoadPrefs fills data_ and sets hasData_; the setters change data_, write it
 * back and then tell the listeners. Until something has been loaded or created, most setters do
 * nothing. Writing through SavePrefs goes to whichever profile is active at that moment, so code
 * that changes profile must set the active ID before it loads or saves. Profiles are addressed by
 * a fixed ID or by an index that counts only the existing ones.
 */
#include "tavo/save/Options.h"

#include "tavo/audio/SoundVolumes.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/save/SaveFile.h"
#include "tavo/save/SaveSystem.h"
#include "tavo/save/format/FileFormatHandler.h"
#include "tavo/variables/GlobalVariables.h"
#include "tavo/variables/RuntimeVariables.h"
#include "tavo/variables/VariablesData.h"

namespace Tavo {

namespace {

// Not owned: whoever sets it must keep the handler alive until the override is replaced or set
// back to null. It is shared by all Options objects.
IOptionsFileHandler* gOptionsFileHandlerOverride = nullptr;

// Without a settings manager, profiles count as switched off.
bool OptionsUseProfiles() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->useProfiles;
}

}  // namespace

void Options::SetOptionsFileHandlerOverride(IOptionsFileHandler* handler) {
    gOptionsFileHandlerOverride = handler;
}

// Looked up on each call, so a changed override takes effect at once, even between two steps of
// one operation.
IOptionsFileHandler& Options::Handler() {
    return gOptionsFileHandlerOverride ? *gOptionsFileHandlerOverride : keyStore_;
}

std::string Options::SerializeOptionsData(const OptionsData& data) {
    const IFileFormatHandler& handler = SaveFormatHandler();
    // VisitFields takes its fields by reference and is not const, so a const record has to be
    // copied before it can be visited.
    OptionsData copy = data;
    const std::string text = handler.Serialize([&copy](Engine::FieldVisitor& v) { copy.VisitFields(v); });
    // The method name goes in front so that DeserializeOptionsData can tell which format wrote the
    // text. An empty result stays empty, without the prefix, because the callers take empty as "do
    // not store".
    return text.empty() ? text : std::string(handler.GetSaveMethod()) + text;
}

std::unique_ptr<OptionsData> Options::DeserializeOptionsData(const std::string& text, std::string& error) {
    const IFileFormatHandler& handler = SaveFormatHandler();
    std::string_view body = text;
    // If the current method is "Json", then "Json{...}" is read as "{...}", and text starting with
    // "XML" gives default options with no error. The current method is tested first, as its own
    // prefix may be among those listed below. Text with no known prefix is handed to the reader
    // whole.
    if (body.starts_with(handler.GetSaveMethod())) {
        body.remove_prefix(handler.GetSaveMethod().size());
    } else if (body.starts_with("XML") || body.starts_with("Json") || body.starts_with("Binary")) {
        return std::make_unique<OptionsData>();
    }
    auto data = std::make_unique<OptionsData>();
    if (!handler.Deserialize(
            body, [&data](Engine::FieldVisitor& v) { data->VisitFields(v); }, error))
        return nullptr;
    return data;
}

// --- Loading and storing ---------------------------------------------------------------------------------

void Options::LoadPrefs() {
    // Passing true lets a profile with nothing stored be created from the settings' defaults. Null
    // comes back only when there are no settings to build from, and data_ then keeps what it had.
    std::unique_ptr<OptionsData> loaded = LoadPrefsFromID(GetActiveProfileID(), false, true);
    if (!loaded) {
        TavoDebug::LogWarning("No Options Data found!");
        return;
    }
    data_ = *loaded;
    // Must be set before the SavePrefs call below, which does nothing without it.
    hasData_ = true;
    const OptionsData before = data_;
    // Defaults built from the settings were clamped without a language count, so an index that is
    // too high is caught here: a default language of 5 with 3 languages becomes 0, is reported and
    // saved. With languageCount 0 only negative indices change.
    data_.Clamp(languageCount);
    if (data_.language != before.language && languageCount > 0)
        TavoDebug::LogWarning("Language set to an invalid index - reverting to original language.");
    if (data_.voiceLanguage != before.voiceLanguage && languageCount > 0)
        TavoDebug::LogWarning("Voice language set to an invalid index - reverting to original language.");
    if (data_.language != before.language || data_.voiceLanguage != before.voiceLanguage)
        SavePrefs(false);
    SoundVolumes::ApplyOptionVolumes(data_.musicVolume, data_.sfxVolume, data_.speechVolume);
}

// A stored text that can be read is clamped and returned. One that cannot be read is replaced by
// defaults, which are written back even if doSave is false. A missing or empty text gives
// defaults, or null without settings, and these are stored only with doSave.
std::unique_ptr<OptionsData> Options::LoadPrefsFromID(int id, bool showLog, bool doSave) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (Handler().DoesProfileExist(id)) {
        const std::string text = Handler().LoadOptions(id, showLog);
        if (!text.empty()) {
            std::string error;
            if (std::unique_ptr<OptionsData> data = DeserializeOptionsData(text, error)) {
                data->Clamp(languageCount);
                return data;
            }
            TavoDebug::LogWarning("Error retrieving OptionsData for profile #" + std::to_string(id) +
                                  " - rebuilding..\nException: " + error);
            auto rebuilt = std::make_unique<OptionsData>(OptionsData::GenerateDefault(id, settings));
            SavePrefsToID(id, rebuilt.get(), showLog);
            return rebuilt;
        }
    }
    if (!settings)
        return nullptr;
    auto data = std::make_unique<OptionsData>(OptionsData::GenerateDefault(id, settings));
    // SavePrefs writes data_ to the active profile, not to id, so doSave is meant for a call with
    // the active ID. With another ID this would replace the active profile's options.
    if (doSave) {
        data_ = *data;
        hasData_ = true;
        SavePrefs(true);
    }
    return data;
}

// Pass true to collect the linked variables afresh before writing, false to store data_ exactly as
// it stands.
void Options::SavePrefs(bool updateVariables) {
    if (!hasData_)
        return;
    if (updateVariables)
        RebuildLinkedVariables();
    // An empty text means that serializing gave nothing, and skipping the write keeps the record
    // stored before.
    const std::string text = SerializeOptionsData(data_);
    if (!text.empty())
        Handler().SaveOptions(GetActiveProfileID(), text, false);
}

// Unlike SavePrefs, this writes to the given ID and leaves the linked variables alone. A null
// record stands for the options in memory; if there are none, nothing is written.
void Options::SavePrefsToID(int id, const OptionsData* data, bool showLog) {
    const OptionsData* record = data ? data : (hasData_ ? &data_ : nullptr);
    if (!record)
        return;
    const std::string text = SerializeOptionsData(*record);
    if (!text.empty())
        Handler().SaveOptions(id, text, showLog);
}

// Without runtime variables the stored string is kept, so saving early does not wipe the linked
// values of the profile.
void Options::RebuildLinkedVariables() {
    if (!KickStarter::runtimeVariables())
        return;
    GlobalVariables::DownloadAll();
    data_.linkedVariables =
        CreateVariablesData(GlobalVariables::GetAllVars(), true, VariableLocation::Global);
}

void Options::SaveLinkedVariables(const std::string& linkedVariables) {
    if (!hasData_)
        return;
    data_.linkedVariables = linkedVariables;
    // False matters here: true would rebuild the string and overwrite the one just given.
    SavePrefs(false);
}

// Joins ID and label pairs: saves 0 and 3 labelled x and y give "0:x|3:y". An empty list clears
// the stored labels.
void Options::UpdateSaveLabels(const std::vector<SaveFile>& files) {
    if (!hasData_)
        return;
    std::string labels;
    for (const SaveFile& file : files) {
        if (!labels.empty())
            labels += '|';
        labels += std::to_string(file.saveID) + ":" + file.GetSafeLabel();
    }
    data_.saveFileNames = labels;
    SavePrefs(true);
}

// The ID is stored as given; the range is enforced by Clamp when the record is next read.
void Options::SetLastSaveID(int id) {
    if (!hasData_)
        return;
    data_.lastSaveID = id;
    SavePrefs(false);
}

// --- Profiles --------------------------------------------------------------------------------------------

int Options::GetActiveProfileID() {
    if (!OptionsUseProfiles())
        return 0;
    const int id = Handler().GetActiveProfile();
    return id >= 0 && id < maxProfiles ? id : 0;
}

// Changes only the stored ID. data_ still belongs to the former profile until LoadPrefs runs or
// the caller replaces it.
void Options::SetActiveProfileID(int id) {
    Handler().SetActiveProfile(id);
}

bool Options::DoesProfileIDExist(int id) {
    return Handler().DoesProfileExist(OptionsUseProfiles() ? id : 0);
}

// Counts the existing profiles in ID order and returns the ID at that place, or -1. With IDs 0, 2
// and 5 in use and 2 active, index 1 gives 2 when the active one is included and 5 when it is not.
// Indices shift when a profile is created or deleted, so keep IDs rather than indices.
int Options::ProfileIndexToID(int index, bool includeActive) {
    const int active = GetActiveProfileID();
    for (int id = 0; id < maxProfiles; ++id) {
        if (!Handler().DoesProfileExist(id) || (!includeActive && id == active))
            continue;
        if (--index < 0)
            return id;
    }
    return -1;
}

int Options::GetNumProfiles() {
    if (!OptionsUseProfiles())
        return 1;
    int count = 0;
    for (int id = 0; id < maxProfiles; ++id)
        count += Handler().DoesProfileExist(id) ? 1 : 0;
    // Never below 1, so a player with nothing stored yet still counts as having one profile.
    return count < 1 ? 1 : count;
}

int Options::FindFirstEmptyProfileID() {
    for (int id = 0; id < maxProfiles; ++id) {
        if (!Handler().DoesProfileExist(id))
            return id;
    }
    return -1;
}

bool Options::DoesProfileExist(int index, bool includeActive) {
    return ProfileIndexToID(index, includeActive) >= 0;
}

// Compares exactly, including case. Profiles other than the loaded one are read and decoded one by
// one, so this costs more than a lookup.
bool Options::DoesProfileNameExist(const std::string& label) {
    for (int id = 0; id < maxProfiles; ++id) {
        if (Handler().DoesProfileExist(id) && GetProfileIDName(id) == label)
            return true;
    }
    return false;
}

std::string Options::GetProfileIDName(int id) {
    // The active profile is answered from memory. Both ID tests are needed, because data_ can
    // still hold the former profile after the active ID has changed.
    if (hasData_ && id == data_.ID && id == GetActiveProfileID())
        return data_.label;
    if (!Handler().DoesProfileExist(id))
        return {};
    std::unique_ptr<OptionsData> data = LoadPrefsFromID(id, false, false);
    return data ? data->label : std::string();
}

std::string Options::GetProfileName(int index, bool includeActive) {
    // Index -1 asks for the current profile. With profiles off there is only that one, so the
    // index is ignored. Options not loaded yet are loaded first.
    if (index == -1 || !OptionsUseProfiles()) {
        if (!hasData_)
            LoadPrefs();
        return hasData_ ? data_.label : std::string();
    }
    const int id = ProfileIndexToID(index, includeActive);
    return id >= 0 ? GetProfileIDName(id) : std::string();
}

bool Options::SwitchProfile(int index, bool includeActive) {
    if (!OptionsUseProfiles())
        return false;
    const int id = ProfileIndexToID(index, includeActive);
    if (id < 0) {
        TavoDebug::LogWarning("Profile switch failed - " + std::to_string(index) + " doesn't exist");
        return false;
    }
    return SwitchProfileID(id);
}

bool Options::SwitchProfileID(int id) {
    if (!OptionsUseProfiles())
        return false;
    if (!Handler().DoesProfileExist(id)) {
        TavoDebug::LogWarning("Cannot switch to profile ID " + std::to_string(id) +
                              ", as it has not been created.");
        return false;
    }
    // The order matters: LoadPrefs reads the profile that is active, and the event goes out last,
    // when the new options are loaded and AfterProfileChange has run.
    SetActiveProfileID(id);
    LoadPrefs();
    TavoDebug::Log("Switched to profile " + std::to_string(id) + ": '" + GetProfileIDName(id) + "'");
    AfterProfileChange();
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnSwitchProfile(id);
    return true;
}

int Options::CreateProfile(const std::string& label) {
    const int id = FindFirstEmptyProfileID();
    if (id < 0) {
        TavoDebug::LogWarning("Cannot create a profile: all " + std::to_string(maxProfiles) +
                              " profiles are in use.");
        return -1;
    }
    // The new profile starts from the options in use, or from the built-in ones if none are
    // loaded. With IDs 0 and 1 taken it gets ID 2 and the label "Profile 3", unless a label was
    // given.
    OptionsData record = hasData_ ? OptionsData::CopyWithID(data_, id) : OptionsData(id);
    if (!label.empty())
        record.label = label;
    data_ = record;
    hasData_ = true;
    // Must come before SavePrefs, which writes to the active profile; the other way round the new
    // record would overwrite the former profile.
    SetActiveProfileID(id);
    SavePrefs(true);
    AfterProfileChange();
    return id;
}

void Options::RenameProfile(const std::string& newProfileLabel, int profileIndex, bool includeActive) {
    if (!OptionsUseProfiles() || newProfileLabel.empty())
        return;
    // Index -2 stands for the active profile; other values are looked up by ProfileIndexToID.
    const int id = profileIndex == -2 ? GetActiveProfileID() : ProfileIndexToID(profileIndex, includeActive);
    if (id < 0) {
        TavoDebug::LogWarning("Invalid profile index: " + std::to_string(profileIndex) +
                              " - nothing to delete!");
        return;
    }
    RenameProfileID(newProfileLabel, id);
}

void Options::RenameProfileID(const std::string& newProfileLabel, int profileID) {
    if (!Handler().DoesProfileExist(profileID)) {
        TavoDebug::LogWarning("Cannot rename profile " + std::to_string(profileID) +
                              " as it does not exist!");
        return;
    }
    // The active profile is renamed in memory and then saved. Changing only the stored text would
    // be undone by the next SavePrefs, which writes the label held in data_.
    if (hasData_ && profileID == GetActiveProfileID()) {
        data_.label = newProfileLabel;
        SavePrefs(false);
        return;
    }
    std::unique_ptr<OptionsData> data = LoadPrefsFromID(profileID, false, false);
    if (!data)
        return;
    data->label = newProfileLabel;
    SavePrefsToID(profileID, data.get(), false);
}

void Options::DeleteProfilePrefs(int id) {
    const bool wasActive = id == GetActiveProfileID();
    Handler().DeleteOptions(id);
    if (!wasActive)
        return;
    // If the active profile was deleted, the lowest existing ID takes over: with 0 and 3 left,
    // that is 0. If none is left, 0 is used and LoadPrefs builds it from the settings' defaults.
    int next = 0;
    for (int other = 0; other < maxProfiles; ++other) {
        if (Handler().DoesProfileExist(other)) {
            next = other;
            break;
        }
    }
    SetActiveProfileID(next);
    LoadPrefs();
}

// Call this only once the new profile is active and data_ holds its options. The save system or
// the runtime variables may be absent, and that step is then skipped.
void Options::AfterProfileChange() {
    if (SaveSystem* saves = KickStarter::saveSystem<SaveSystem>())
        saves->GatherSaveFiles();
    if (RuntimeVariables* variables = KickStarter::runtimeVariables<RuntimeVariables>())
        variables->AssignOptionsLinkedVariabes();
}

// --- Volumes, languages, subtitles -------------------------------------------------------------------------

void Options::SetVolume(SoundType type, float value) {
    // Written as a negated test so that a value that is not a number is refused together with the
    // negative ones. Values above 1 are lowered to 1 further down, so 1.4 is stored and applied as
    // 1.0.
    if (!(value >= 0.0f))
        return;
    if (!hasData_) {
        TavoDebug::LogWarning("Could not find Options data!");
        return;
    }
    value = value > 1.0f ? 1.0f : value;
    if (type == SoundType::SFX)
        data_.sfxVolume = value;
    else if (type == SoundType::Speech)
        data_.speechVolume = value;
    else
        data_.musicVolume = value;
    SavePrefs(true);
    SoundVolumes::ApplyOptionVolume(type, value);
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnChangeVolume(type, value);
}

// The options are saved before the event, so a listener that reads them finds the new index.
void Options::SetLanguage(int index) {
    if (!hasData_)
        return;
    data_.language = index;
    SavePrefs(true);
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnChangeLanguage(index);
}

void Options::SetVoiceLanguage(int index) {
    if (!hasData_)
        return;
    data_.voiceLanguage = index;
    SavePrefs(true);
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnChangeVoiceLanguage(index);
}

void Options::SetSubtitles(bool value) {
    if (!hasData_)
        return;
    data_.showSubtitles = value;
    SavePrefs(true);
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnChangeSubtitles(value);
}

}  // namespace Tavo
