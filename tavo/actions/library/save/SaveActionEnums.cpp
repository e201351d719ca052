/*
 * Holds the text names of the save Actions' enumerations, for warnings and for the reflection code
 * that reaches them through EnumTraits. Each name table pairs an integer with its enumerator's
 * name and has to agree with the values declared in the header.
 */
#include "tavo/actions/library/save/SaveActionEnums.h"

namespace Tavo {

// Gives the mode's name for log messages. The switch has no default, so a compiler can warn when a
// new enumerator is left out; a value outside the enumeration falls through to "SaveNewGame".
const char* SaveHandlingName(SaveHandling handling) {
    switch (handling) {
        case SaveHandling::LoadGame:
            return "LoadGame";
        case SaveHandling::ContinueFromLastSave:
            return "ContinueFromLastSave";
        case SaveHandling::OverwriteExistingSave:
            return "OverwriteExistingSave";
        case SaveHandling::SaveNewGame:
            return "SaveNewGame";
    }
    return "SaveNewGame";
}

}  // namespace Tavo

namespace Engine {

// The table is variadic because the commas inside the braces split it into several macro
// arguments, which __VA_ARGS__ joins again. The array is static so that the returned span stays
// valid after the call. ManageSaveType, for example, gets a two-entry table, 0 for DeleteSave and
// 1 for RenameSave.
#define TAVO_SAVE_ACTION_NAMES(E, ...)                       \
    std::span<const EnumName> EnumTraits<Tavo::E>::Names() { \
        static constexpr EnumName names[] = {__VA_ARGS__};   \
        return names;                                        \
    }

TAVO_SAVE_ACTION_NAMES(SaveHandling, {0, "LoadGame"}, {1, "ContinueFromLastSave"},
                       {2, "OverwriteExistingSave"}, {3, "SaveNewGame"})
TAVO_SAVE_ACTION_NAMES(SelectSaveType, {0, "Autosave"}, {1, "SetSlotIndex"}, {2, "SlotIndexFromVariable"},
                       {3, "SetSaveID"})
TAVO_SAVE_ACTION_NAMES(SaveCheck, {0, "NumberOfSaveGames"}, {1, "NumberOfProfiles"}, {2, "IsSavingPossible"},
                       {3, "IsSlotEmpty"}, {4, "DoesProfileExist"}, {5, "DoesProfileNameExist"})
TAVO_SAVE_ACTION_NAMES(ManageSaveType, {0, "DeleteSave"}, {1, "RenameSave"})
TAVO_SAVE_ACTION_NAMES(ManageProfileType, {0, "CreateProfile"}, {1, "DeleteProfile"}, {2, "RenameProfile"},
                       {3, "SwitchActiveProfile"})
TAVO_SAVE_ACTION_NAMES(DeleteProfileType, {0, "ActiveProfile"}, {1, "SetSlotIndex"},
                       {2, "SlotIndexFromVariable"}, {3, "SetProfileID"})
TAVO_SAVE_ACTION_NAMES(OptionSetMethod, {0, "Language"}, {1, "Subtitles"}, {2, "SFXVolume"},
                       {3, "SpeechVolume"}, {4, "MusicVolume"})
TAVO_SAVE_ACTION_NAMES(SplitLanguageType, {0, "TextAndVoice"}, {1, "TextOnly"}, {2, "VoiceOnly"})
TAVO_SAVE_ACTION_NAMES(EndGameType, {0, "QuitGame"}, {1, "LoadAutosave"}, {2, "ResetScene"},
                       {3, "RestartGame"})

#undef TAVO_SAVE_ACTION_NAMES

}  // namespace Engine
