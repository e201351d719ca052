/*
 * Defines the choices the save Actions offer and declares an EnumTraits specialization for each,
 * so that fields of these types can be visited by name. A new enumerator needs a matching entry in
 * the name tables, and a new enumeration needs both macros.
 */
#pragma once
// The enumerations of the save Actions; the integer values are stored in content.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/kernel/SettingsEnums.h"  // ChooseSceneBy

namespace Tavo {

enum class SaveHandling : int {
    LoadGame = 0,
    ContinueFromLastSave = 1,
    OverwriteExistingSave = 2,
    SaveNewGame = 3
};
// SetSaveID matches a save by its ID, while the two slot choices match by position in the list.
// ActionSaveHandle ignores the choice when it makes a new save, except that Autosave then drops
// the custom label.
enum class SelectSaveType : int { Autosave = 0, SetSlotIndex = 1, SlotIndexFromVariable = 2, SetSaveID = 3 };
// The two NumberOf checks compare a count using intCondition; the others give a plain yes or no.
enum class SaveCheck : int {
    NumberOfSaveGames = 0,
    NumberOfProfiles = 1,
    IsSavingPossible = 2,
    IsSlotEmpty = 3,
    DoesProfileExist = 4,
    DoesProfileNameExist = 5
};
enum class ManageSaveType : int { DeleteSave = 0, RenameSave = 1 };
enum class ManageProfileType : int {
    CreateProfile = 0,
    DeleteProfile = 1,
    RenameProfile = 2,
    SwitchActiveProfile = 3
};
enum class DeleteProfileType : int {
    ActiveProfile = 0,
    SetSlotIndex = 1,
    SlotIndexFromVariable = 2,
    SetProfileID = 3
};
// Language and Subtitles take their value from the Action's index, the three volumes from its
// volume.
enum class OptionSetMethod : int {
    Language = 0,
    Subtitles = 1,
    SFXVolume = 2,
    SpeechVolume = 3,
    MusicVolume = 4
};
enum class SplitLanguageType : int { TextAndVoice = 0, TextOnly = 1, VoiceOnly = 2 };
enum class EndGameType : int { QuitGame = 0, LoadAutosave = 1, ResetScene = 2, RestartGame = 3 };

const char* SaveHandlingName(SaveHandling handling);

}  // namespace Tavo

namespace Engine {
// Only declares Names; the specialization must be seen before EnumTraits is first used with the
// type, which is why it sits beside the enumerations.
#define TAVO_SAVE_ACTION_ENUM(E)                  \
    template <>                                   \
    struct EnumTraits<Tavo::E> {                  \
        static std::span<const EnumName> Names(); \
    };
TAVO_SAVE_ACTION_ENUM(SaveHandling)
TAVO_SAVE_ACTION_ENUM(SelectSaveType)
TAVO_SAVE_ACTION_ENUM(SaveCheck)
TAVO_SAVE_ACTION_ENUM(ManageSaveType)
TAVO_SAVE_ACTION_ENUM(ManageProfileType)
TAVO_SAVE_ACTION_ENUM(DeleteProfileType)
TAVO_SAVE_ACTION_ENUM(OptionSetMethod)
TAVO_SAVE_ACTION_ENUM(SplitLanguageType)
TAVO_SAVE_ACTION_ENUM(EndGameType)
#undef TAVO_SAVE_ACTION_ENUM
}  // namespace Engine
