#pragma once
// How the character Actions find the character they act on: the player (isPlayer, with playerID
// when player switching names one), else a scene-object parameter, else the object with the
// constant ID, else the object field; then the Char on that object. nullptr when there is none.

#include "tavo/actions/Action.h"

namespace Tavo {

class Char;
struct PlayerData;

struct ActionCharSelection {
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    int parameterID = -1;
    int constantID = 0;
    Engine::SceneObject* field = nullptr;
};

Char* ResolveActionChar(ParameterList* parameters, const ActionCharSelection& selection);
// The current player (or the one with playerID) as a Char; nullptr when none.
Char* ResolveActionPlayer(ParameterList* parameters, int playerID, int playerParameterID);
// The saved record of the player with playerID when player switching is allowed and that player
// exists but is not the current one; nullptr otherwise (no save system, switching off, unknown ID).
PlayerData* ResolveInactivePlayerRecord(int playerID);
// A float as an integer: NaN is 0, values beyond the int range are clamped to it.
int ActionCharToInt(float value);

}  // namespace Tavo
