/*
 * Answers a yes-or-no question about saves, profiles or the saving lock on behalf of the
 * ActionCheck base. AssignValues settles the number to work with, then CheckCondition puts the
 * question picked by saveCheck to the SaveSystem or the Options. When the system a question needs
 * is missing, the answer is false.
 */
#include "tavo/actions/library/save/ActionSaveCheck.h"

#include "tavo/actions/library/save/SaveActionTargets.h"
#include "tavo/kernel/SavingLock.h"
#include "tavo/save/Options.h"
#include "tavo/save/SaveSystem.h"

namespace Tavo {

ActionSaveCheck::ActionSaveCheck() {
    category = ActionCategory::Save;
    title = "Check";
    description =
        "Queries the number of save files or profiles, whether saving is possible, or whether a slot or "
        "profile exists.";
}

// Has to run before CheckCondition, which reads runtimeIntValue_ and not intValue. Depending on
// saveCheck, this one number is the count to compare with, a slot or save ID, or a profile index
// or ID.
void ActionSaveCheck::AssignValues(ParameterList* parameters) {
    runtimeIntValue_ = AssignInteger(parameters, intValueParameterID, intValue);
}

bool ActionSaveCheck::CheckCondition() {
    switch (saveCheck) {
        case SaveCheck::IsSavingPossible:
            return !IsSavingLocked(this, false);
        // The count is the left operand: with three saves, MoreThan and a value of 0 the test is 3
        // > 0, so true.
        case SaveCheck::NumberOfSaveGames: {
            const SaveSystem* saves = SaveActionSaveSystem(*this);
            return saves && CompareInts(saves->GetNumSaves(includeAutoSaves), intCondition, runtimeIntValue_);
        }
        // The third argument selects matching by save ID. With the value 2 and checkByElementIndex
        // off, the slot counts as empty when no save has ID 2; with it on, 2 is a position in the
        // list. Without a SaveSystem the slot is not reported as empty.
        case SaveCheck::IsSlotEmpty: {
            const SaveSystem* saves = SaveActionSaveSystem(*this);
            if (!saves)
                return false;
            const int slot = checkByElementIndex
                                 ? SaveActionSlotWithOffset(runtimeIntValue_, menuName, elementName)
                                 : runtimeIntValue_;
            return !saves->DoesSaveExist(slot, slot, !checkByElementIndex);
        }
        case SaveCheck::NumberOfProfiles: {
            Options* options = SaveActionOptions(*this);
            return options && CompareInts(options->GetNumProfiles(), intCondition, runtimeIntValue_);
        }
        case SaveCheck::DoesProfileExist: {
            Options* options = SaveActionOptions(*this);
            if (!options)
                return false;
            if (checkByElementIndex)
                return options->DoesProfileExist(
                    SaveActionSlotWithOffset(runtimeIntValue_, menuName, elementName), true);
            return options->DoesProfileIDExist(runtimeIntValue_);
        }
        // The name comes from a global variable, so an unknown profileVarID gives a warning and
        // false, whatever profiles exist.
        case SaveCheck::DoesProfileNameExist: {
            Options* options = SaveActionOptions(*this);
            const std::optional<std::string> name = SaveActionVariableText(profileVarID);
            if (!name) {
                LogWarning("Could not check for profile name - no variable found.");
                return false;
            }
            return options && options->DoesProfileNameExist(*name);
        }
    }
    return false;
}

void ActionSaveCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    v.Field("saveCheck", saveCheck);
    v.Field("includeAutoSaves", includeAutoSaves);
    v.Field("checkByElementIndex", checkByElementIndex);
    v.Field("checkByName", checkByName);
    v.Field("intValue", intValue);
    v.Field("intValueParameterID", intValueParameterID);
    v.Field("intCondition", intCondition);
    v.Field("menuName", menuName);
    v.Field("elementName", elementName);
    v.Field("profileVarID", profileVarID);
}

}  // namespace Tavo
