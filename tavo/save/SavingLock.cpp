/*
 * Answers whether a save must wait by asking the state handler, the action lists and the player
 * menus in turn; the first that objects decides. A service that is not there locks nothing.
 */
#include "tavo/save/SavingLock.h"

#include "tavo/actions/ActionListManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/MenuServices.h"

namespace Tavo {

bool IsSavingLocked(const Action* actionToIgnore, bool showDebug) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (const StateHandler* state = KickStarter::stateHandler()) {
        if (state->gameState() == GameState::DialogOptions &&
            !(settings && settings->allowGameplayDuringConversations)) {
            if (showDebug)
                TavoDebug::LogWarning("Cannot save at this time - a Conversation is active.");
            return true;
        }
    }
    if (const auto* lists = KickStarter::actionListManager<ActionListManager>();
        lists && lists->IsGameplayBlocked(actionToIgnore, showDebug)) {
        return true;
    }
    // The lock is an extra interface of the menus object; the cast gives null when there are no
    // menus or they do not implement it, and then there is no manual lock.
    if (const auto* lock = dynamic_cast<const IManualSaveLock*>(KickStarter::playerMenus<IPlayerMenus>());
        lock && lock->IsSaveManuallyLocked()) {
        TavoDebug::LogWarning("Cannot save at this time - saving has been manually locked.");
        return true;
    }
    return false;
}

}  // namespace Tavo
