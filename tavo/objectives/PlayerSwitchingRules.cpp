/*
 * Answers player-switching questions from the settings and the save system, reading both afresh on
 * each call.
 */
#include "tavo/objectives/PlayerSwitchingRules.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/services/SaveServices.h"

namespace Tavo {

bool PlayerSwitchingAllowed() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->playerSwitching == PlayerSwitching::Allow;
}

int CurrentPlayerID() {
    const auto* saveSystem = KickStarter::saveSystem<ISaveSystem>();
    return saveSystem ? saveSystem->GetCurrentPlayerID() : -1;
}

bool IsOtherPlayer(int playerID) {
    // Without a save system the current ID is -1, so 0 and above then count as other players.
    return PlayerSwitchingAllowed() && playerID >= 0 && playerID != CurrentPlayerID();
}

}  // namespace Tavo
