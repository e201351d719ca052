#pragma once
// Finds, without running anything, action lists that would keep the game from drawing its next
// frame, so the content checker can warn about them:
// - a list that can only loop without waiting: a cycle of instant Actions (Actions that always
//   finish in the frame they start) with no wait in it and no end that could leave it. A check
//   whose outcome is fixed by a Variable: Set of the same variable just before it counts as taking
//   only that outcome; a check that jumps onto itself re-checks after a pause, which is a wait.
// - lists that start each other in a cycle (by an end that runs a list, or by ActionList: Run,
//   which starts its list as it begins even when it then waits for it) with only instant Actions on
//   the way from each start to the next.
// Actions of kinds this check does not know are taken as ones that may wait, so it only warns
// where a loop is certain.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflect/ContentErrors.h"
#include "tavo/actions/ActionSequence.h"
#include "tavo/variables/VariableEnums.h"

namespace Tavo {

class ActionList;
class ActionListAsset;

// One list to check. Exactly one of `asset` and `list` is set; it is how other lists' starts refer
// to this one.
struct CheckedList {
    std::string name;  // for messages: the asset's resource name, or "<scene>: <object path>"
    std::string file;  // the content file it came from
    const ActionSequence* actions = nullptr;
    const ActionListAsset* asset = nullptr;
    const ActionList* list = nullptr;
    bool waitsBeforeStart = false;  // a scene list with a trigger time
};

// The type of the variable with that ID in that location; nullopt when unknown.
using VariableTypeLookup = std::function<std::optional<VariableType>(VariableLocation location, int id)>;

// Adds one warning per list that can only loop without waiting and one per group of lists that
// start each other without waiting, each naming the file, the lists and the Actions concerned.
void CheckListCycles(const std::vector<CheckedList>& lists, const VariableTypeLookup& variableTypes,
                     Engine::ContentErrors& warnings);

}  // namespace Tavo
