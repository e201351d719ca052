#pragma once
// What the save Actions share: the save system and options (with a warning when missing), the text
// of a global variable in the current language, and a slot index with a saves-list offset.

#include <optional>
#include <string>

namespace Tavo {

class Action;
class Options;
class SaveSystem;

SaveSystem* SaveActionSaveSystem(const Action& action);
Options* SaveActionOptions(const Action& action);
// The global variable's text (its value in the options' language); nullopt when there is none.
std::optional<std::string> SaveActionVariableText(int varID);
// The global integer variable's value; nullopt when there is none.
std::optional<int> SaveActionVariableInt(int varID);
// The slot index as the player sees it: index plus the named saves-list element's scroll offset.
// The menus' saves list has no offset to give yet, so a named element adds 0.
int SaveActionSlotWithOffset(int index, const std::string& menuName, const std::string& elementName);

}  // namespace Tavo
