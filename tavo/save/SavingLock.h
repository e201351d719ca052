#pragma once
// The one question "may the game be saved now?", asked before every save (the autosave after a
// cutscene included). Saving is locked while a conversation shows its options (unless gameplay is
// allowed during conversations), while action lists block gameplay (the list running
// actionToIgnore does not count), and while the menus' manual save lock is set.

namespace Tavo {

class Action;

// With showDebug the reason is logged; the manual lock is always logged.
bool IsSavingLocked(const Action* actionToIgnore = nullptr, bool showDebug = false);

}  // namespace Tavo
