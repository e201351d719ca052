#pragma once
// The active inputs (the settings' activeInputs: named buttons and axes that run action lists):
// their per-frame test and their saved text.
//
// Saved text: per input its ID + ":" + "1" (enabled) or "0" (disabled), joined by "|", e.g.
// "1:1|2:0"; "" for no inputs. Reading checks each piece: one that is not "<integer>:<0 or 1>" is
// skipped with a warning naming it, and IDs that no input has are ignored.

#include <string>
#include <vector>

#include "tavo/kernel/SettingsRecords.h"

namespace Tavo {

class IInputControl;

std::string CreateActiveInputsSaveData(const std::vector<ActiveInput>& inputs);
void LoadActiveInputsSaveData(std::vector<ActiveInput>& inputs, const std::string& text);

// Whether the enabled input fires this frame (a button's press or release as its buttonType says;
// an axis beyond its threshold) and, when the game state matches and its list asset is set and not
// already running, starts the list. True only when the list was started.
bool TestForActiveInput(ActiveInput& input, IInputControl& control, GameState state);

}  // namespace Tavo
