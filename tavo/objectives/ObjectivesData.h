#pragma once
// The objective save text: each started objective as ID ":" stateID (decimal integers), joined by
// "|" in list order, no trailing separator; no objectives give "". Example: objective 3 in state 1
// and objective 5 in state 0 give "3:1|5:0".

#include <memory>
#include <string>
#include <vector>

#include "tavo/objectives/ObjectiveInstance.h"

namespace Tavo {

using ObjectiveInstances = std::vector<std::shared_ptr<ObjectiveInstance>>;

std::string CreateObjectivesData(const ObjectiveInstances& instances);

// The instances of the text, in its order, raising no events. Each piece must be exactly
// ID ":" state with the ID of a catalogue objective; any other piece is skipped with a warning
// naming the text, and a state that does not parse is 0 (with a warning).
ObjectiveInstances ReadObjectivesData(const std::string& data);

}  // namespace Tavo
