/*
 * Builds option records and brings their values into range. Records come from the built-in
 * defaults, from the settings or from another profile, and Clamp is the one place that holds the
 * range rules, both for generated and for loaded records. VisitFields describes a record to the
 * format handler for writing as well as for reading.
 */
#include "tavo/save/options/OptionsData.h"

#include <cmath>

#include "tavo/kernel/SettingsManager.h"
#include "tavo/save/file/SaveLocation.h"

namespace Tavo {

namespace {

float ClampOptionVolume(float value, float fallback) {
    // Tested first because comparisons with a value that is not a number are false, so it would
    // pass the line below unchanged. Infinity takes the fallback too, not 1.
    if (!std::isfinite(value))
        return fallback;
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

}  // namespace

// Labels count from 1 while IDs count from 0, so ID 0 is "Profile 1".
OptionsData::OptionsData(int id) : label("Profile " + std::to_string(id + 1)), ID(id) {}

// Fields are copied one by one: a field added to OptionsData starts at its default in a new
// profile unless it is added here too.
OptionsData OptionsData::CopyWithID(const OptionsData& other, int id) {
    OptionsData copy(id);
    copy.language = other.language;
    copy.voiceLanguage = other.voiceLanguage;
    copy.showSubtitles = other.showSubtitles;
    copy.sfxVolume = other.sfxVolume;
    copy.musicVolume = other.musicVolume;
    copy.speechVolume = other.speechVolume;
    copy.linkedVariables = other.linkedVariables;
    copy.saveFileNames = other.saveFileNames;
    return copy;
}

OptionsData OptionsData::GenerateDefault(int id, const SettingsManager* settings) {
    OptionsData data(id);
    if (settings) {
        data.language = settings->defaultLanguage;
        data.voiceLanguage = settings->defaultVoiceLanguage;
        data.showSubtitles = settings->defaultShowSubtitles;
        data.sfxVolume = settings->defaultSfxVolume;
        data.musicVolume = settings->defaultMusicVolume;
        data.speechVolume = settings->defaultSpeechVolume;
    }
    // The number of languages is not known here, so 0 leaves out the upper limit; a caller that
    // knows the number clamps again.
    data.Clamp(0);
    return data;
}

void OptionsData::Clamp(int languageCount) {
    // Supplies the fallback volumes: 0.9 for sfx, 0.6 for music and 1.0 for speech.
    const OptionsData defaults;
    if (language < 0 || (languageCount > 0 && language >= languageCount))
        language = 0;
    if (voiceLanguage < 0 || (languageCount > 0 && voiceLanguage >= languageCount))
        voiceLanguage = 0;
    sfxVolume = ClampOptionVolume(sfxVolume, defaults.sfxVolume);
    musicVolume = ClampOptionVolume(musicVolume, defaults.musicVolume);
    speechVolume = ClampOptionVolume(speechVolume, defaults.speechVolume);
    if (lastSaveID < 0 || lastSaveID >= kMaxSaveSlots)
        lastSaveID = -1;
}

// The names are the keys in the stored text, so renaming one cuts it off from the records already
// written.
void OptionsData::VisitFields(Engine::FieldVisitor& v) {
    v.Field("language", language);
    v.Field("voiceLanguage", voiceLanguage);
    v.Field("showSubtitles", showSubtitles);
    v.Field("sfxVolume", sfxVolume);
    v.Field("musicVolume", musicVolume);
    v.Field("speechVolume", speechVolume);
    v.Field("linkedVariables", linkedVariables);
    v.Field("saveFileNames", saveFileNames);
    v.Field("lastSaveID", lastSaveID);
    v.Field("label", label);
    v.Field("ID", ID);
}

}  // namespace Tavo
