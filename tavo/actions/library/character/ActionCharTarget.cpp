/*
 * Turns an Action's target settings into the Char or saved player record to work on, and brings
 * floats into int range. With isPlayer set, the parameter, constant ID and object field of the
 * selection are not looked at. A target that cannot be found comes back as nullptr, so callers
 * have to test the result.
 */
#include "tavo/actions/library/character/ActionCharTarget.h"

#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "tavo/characters/Char.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/save/PlayerData.h"
#include "tavo/save/SaveSystem.h"

namespace Tavo {

Char* ResolveActionPlayer(ParameterList* parameters, int playerID, int playerParameterID) {
    // The player class derives from Char; the cross-cast finds it through the interface.
    return dynamic_cast<Char*>(Action::AssignPlayer(playerID, parameters, playerParameterID));
}

Char* ResolveActionChar(ParameterList* parameters, const ActionCharSelection& selection) {
    if (selection.isPlayer)
        return ResolveActionPlayer(parameters, selection.playerID, selection.playerParameterID);
    Engine::SceneObject* object =
        Action::AssignFile(parameters, selection.parameterID, selection.constantID, selection.field);
    return object ? object->GetComponent<Char>() : nullptr;
}

PlayerData* ResolveInactivePlayerRecord(int playerID) {
    const SettingsManager* settings = KickStarter::settingsManager();
    SaveSystem* saves = KickStarter::saveSystem();
    // The negative-ID test stands before the prefab lookup, so that lookup never gets such an ID.
    // With player 0 current and switching allowed, a listed ID 1 gives its record, while 0 and -1
    // give nullptr.
    if (!settings || !saves || playerID < 0 || settings->playerSwitching != PlayerSwitching::Allow ||
        !settings->GetPlayerPrefab(playerID) || playerID == saves->GetCurrentPlayerID())
        return nullptr;
    return saves->GetPlayerData(playerID);
}

int ActionCharToInt(float value) {
    if (std::isnan(value))
        return 0;
    // The largest int, 2147483647, has no exact float and rounds up to 2147483648, which no longer
    // fits an int. Hence >= below: with > that very value would reach the cast, which is undefined
    // for it.
    constexpr float kHigh = static_cast<float>(std::numeric_limits<int>::max());
    constexpr float kLow = static_cast<float>(std::numeric_limits<int>::min());
    if (value >= kHigh)
        return std::numeric_limits<int>::max();
    if (value <= kLow)
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace Tavo
