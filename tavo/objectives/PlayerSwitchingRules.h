#pragma once
// The two facts about player characters that objectives and inventory share.

namespace Tavo {

// True when the settings allow player switching.
bool PlayerSwitchingAllowed();
// The save system's current player ID; -1 without a save system.
int CurrentPlayerID();
// True when `playerID` names a player other than the current one while switching is allowed.
bool IsOtherPlayer(int playerID);

}  // namespace Tavo
