#pragma once
// OptionsData: the player's options of one profile (languages, subtitles, volumes, the values of
// option-linked variables, custom save labels, the last save and the profile's name).

#include <string>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

class SettingsManager;

struct OptionsData {
    int language = 0;
    int voiceLanguage = 0;
    bool showSubtitles = false;
    float sfxVolume = 0.9f;
    float musicVolume = 0.6f;
    float speechVolume = 1.0f;
    std::string linkedVariables;
    std::string saveFileNames;  // ID + ":" + encoded label per save, joined by "|"
    int lastSaveID = -1;
    std::string label = "Profile 1";
    int ID = 0;

    OptionsData() = default;
    // The built-in defaults for that profile ID.
    explicit OptionsData(int id);
    // The other's languages, subtitles, volumes, linked variables and save labels with a new ID
    // (lastSaveID -1, the default label of that ID).
    static OptionsData CopyWithID(const OptionsData& other, int id);
    // The settings' option defaults for that ID; the built-in ones without settings.
    static OptionsData GenerateDefault(int id, const SettingsManager* settings);

    // Makes a record read from the store safe to use: a language index below 0 becomes 0, volumes
    // are clamped to 0..1 (not a number: the default), a lastSaveID outside the slots becomes -1.
    // Languages at or above languageCount (when it is known, > 0) become 0 as well.
    void Clamp(int languageCount);

    void VisitFields(Engine::FieldVisitor& visitor);
};

}  // namespace Tavo
