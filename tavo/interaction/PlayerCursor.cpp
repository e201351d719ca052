/*
 * Holds the chosen interaction icon and decides whether the cursor is shown. The choice is stored
 * as an icon ID and turned into a list index when needed, so it survives a reordering of the
 * icons. UpdateCursor reads the input and steps the choice through Cycle, while SetCursorFromID
 * sets it directly.
 */
#include "tavo/interaction/PlayerCursor.h"

#include "tavo/interaction/CursorManager.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

// Returns a position in cursorIcons, not an ID. -1 stands for no choice, no cursor manager, or a
// chosen ID that is no longer in the list.
int PlayerCursor::GetSelectedCursor() const {
    const auto* cursors = KickStarter::cursorManager<CursorManager>();
    if (!cursors || selectedCursorID_ < 0)
        return -1;
    for (std::size_t i = 0; i < cursors->cursorIcons.size(); ++i) {
        if (cursors->cursorIcons[i].id == selectedCursorID_)
            return static_cast<int>(i);
    }
    return -1;
}

// A negative ID clears the choice and counts as success. An unknown ID leaves the earlier choice
// in place and returns false.
bool PlayerCursor::SetCursorFromID(int id) {
    if (id < 0) {
        ResetSelectedCursor();
        return true;
    }
    const auto* cursors = KickStarter::cursorManager<CursorManager>();
    if (!cursors || !cursors->GetCursorIconFromID(id)) {
        TavoDebug::LogWarning("Cannot choose cursor icon " + std::to_string(id) +
                              ": the Cursor Manager has no icon with that ID.");
        return false;
    }
    selectedCursorID_ = id;
    return true;
}

bool PlayerCursor::IsCursorShown() const {
    if (!visible_ || ForceOffCursor)
        return false;
    const auto* cursors = KickStarter::cursorManager<CursorManager>();
    const auto* input = KickStarter::playerInput<PlayerInput>();
    if (cursors && cursors->hideCursorWhenDraggingMoveables && input &&
        input->GetDragState() == DragState::Moveable)
        return false;
    // With no cursor manager there is no display setting to hide the cursor, so it counts as
    // shown.
    return !cursors || cursors->cursorDisplay != CursorDisplay::Never;
}

void PlayerCursor::Cycle(int step) {
    const auto* cursors = KickStarter::cursorManager<CursorManager>();
    if (!cursors || cursors->cursorIcons.empty())
        return;
    const int count = static_cast<int>(cursors->cursorIcons.size());
    int index = GetSelectedCursor();
    for (int tries = 0; tries < count; ++tries) {
        // Adding count keeps the remainder from going negative: with 3 icons, stepping -1 from
        // index 0 gives (0 - 1 + 3) % 3 = 2. With nothing chosen, a forward step begins at the
        // first icon and a backward step at the last.
        index = index < 0 ? (step > 0 ? 0 : count - 1) : (index + step + count) % count;
        // Icons marked dontCycle are stepped over. The loop makes at most count tries, so if all
        // are marked it ends with the choice unchanged.
        if (!cursors->cursorIcons[static_cast<std::size_t>(index)].dontCycle) {
            selectedCursorID_ = cursors->cursorIcons[static_cast<std::size_t>(index)].id;
            return;
        }
    }
}

void PlayerCursor::UpdateCursor() {
    const SettingsManager* settings = KickStarter::settingsManager();
    const StateHandler* stateHandler = KickStarter::stateHandler();
    auto* input = KickStarter::playerInput<PlayerInput>();
    if (!settings || !stateHandler || !input || !stateHandler->IsInGameplay())
        return;
    if (settings->interactionMethod != Tavo_InteractionMethod::ChooseInteractionThenHotspot)
        return;
    const auto* cursors = KickStarter::cursorManager<CursorManager>();
    if (!cursors || !cursors->cycleCursors)
        return;
    // A right click cycles forward like the button, and forward wins if both directions are
    // pressed in the same frame.
    if (input->InputGetButtonDown("CycleCursors") || input->GetMouseState() == MouseState::RightClick)
        Cycle(1);
    else if (input->InputGetButtonDown("CycleCursorsBack"))
        Cycle(-1);
}

}  // namespace Tavo
