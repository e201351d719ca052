/*
 * Decides whether a save may be written now by asking three sources in turn: the conversation
 * state, the running action lists and the manual lock. The first one that locks ends the query, so
 * a later reason is neither checked nor logged. Nothing is stored here; each call reads the live
 * services through KickStarter.
 */
#include "tavo/kernel/SavingLock.h"

#include "tavo/kernel/GameState.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/ActionServices.h"
#include "tavo/kernel/services/InteractionServices.h"
#include "tavo/kernel/services/MenuServices.h"
#include "tavo/kernel/services/SpeechServices.h"

namespace Tavo {

namespace {

bool IsConversationLockingSaves() {
    const StateHandler* stateHandler = KickStarter::stateHandler();
    if (!stateHandler)
        return false;
    const GameState state = stateHandler->gameState();
    // Without a settings asset, dialogue options lock saving, as if gameplay during conversations
    // were not allowed.
    if (state == GameState::DialogOptions) {
        const SettingsManager* settings = KickStarter::settingsManager();
        return !settings || !settings->allowGameplayDuringConversations;
    }
    // Pausing replaces the dialogue state, so the conversation has to be found through the input
    // and dialog services; either one reporting it is enough.
    if (state == GameState::Paused) {
        const auto* input = KickStarter::playerInput<IPlayerInput>();
        const auto* dialog = KickStarter::dialog<IDialog>();
        return (input && input->IsInConversation(true)) || (dialog && dialog->IsInConversation(true));
    }
    return false;
}

}  // namespace

bool IsSavingLocked(const Action* actionToIgnore, bool showDebug) {
    if (IsConversationLockingSaves()) {
        if (showDebug)
            TavoDebug::LogWarning("Cannot save at this time - a Conversation is active.");
        return true;
    }
    // showDebug is handed on because the action list manager knows which list blocks and words
    // that warning itself.
    if (const auto* actionLists = KickStarter::actionListManager<IActionListManager>();
        actionLists && actionLists->IsGameplayBlocked(actionToIgnore, showDebug)) {
        return true;
    }
    if (const auto* lock = KickStarter::playerMenus<IManualSaveLock>();
        lock && lock->IsSaveManuallyLocked()) {
        TavoDebug::LogWarning("Cannot save at this time - saving has been manually locked.");
        return true;
    }
    return false;
}

}  // namespace Tavo
