#pragma once
// The one saving-lock query: every save the game is about to write (the autosave owed after a
// cutscene, the save Actions, the save menus) asks it first.

namespace Tavo {

class Action;

// Saving is locked, with a warning when showDebug is set:
// - in the DialogOptions state unless the settings allow gameplay during conversations, and while
//   paused during a conversation ("Cannot save at this time - a Conversation is active.");
// - while an action list blocks gameplay, except a list that contains actionToIgnore (nullptr: any
//   blocking list counts); the blocking list is named in the warning;
// - while saving is manually locked (the menus' lockSave; "Cannot save at this time - saving has
//   been manually locked.", logged whether or not showDebug is set).
// A missing service counts as not locking.
bool IsSavingLocked(const Action* actionToIgnore, bool showDebug);

}  // namespace Tavo
