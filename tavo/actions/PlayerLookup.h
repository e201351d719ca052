#pragma once
// Finding player characters for Actions and skipping.

namespace Tavo {

class IPlayer;

// The player character in the loaded scenes (among the registered characters) whose ID is `id`;
// nullptr when none.
IPlayer* FindLoadedPlayer(int id);

}  // namespace Tavo
