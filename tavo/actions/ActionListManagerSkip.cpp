// ActionListManager: the skip queue, the player's skip and the variable backups.

#include <algorithm>

#include "engine/core/Component.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ActionListAssetManager.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/actions/PlayerLookup.h"
#include "tavo/actions/RuntimeActionList.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/services/CameraServices.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/variables/GlobalVariables.h"
#include "tavo/variables/LocalVariables.h"

namespace Tavo {

namespace {

bool IsSkippableBlocking(const ActiveList& record) {
    if (const ActionListAsset* asset = record.actionListAsset.Get())
        return asset->IsSkippable();
    const ActionList* list = record.actionList.Get();
    return list && list->IsSkippable();
}

}  // namespace

bool ActionListManager::CanAddToSkipQueue(const ActionList& list, bool addToSkipQueue) {
    if (!list.IsSkippable())
        return false;
    if (HasSkipQueue())
        return addToSkipQueue;
    if (const IPlayer* player = KickStarter::player<IPlayer>()) {
        playerIDOnStartQueue = player->GetID();
        noPlayerOnStartQueue = false;
    } else {
        noPlayerOnStartQueue = true;
    }
    // A skippable cutscene starts: the values of this moment are what its skipped increments start
    // from, whatever set them (code, a background list). A replay opening a queue must not take
    // them: they already hold the increments it is about to replay.
    if (!list.isSkipping)
        BackupAllVariables();
    return true;
}

bool ActionListManager::CanResetSkipVars(const ActionList& list) const {
    if (const auto* copy = dynamic_cast<const RuntimeActionList*>(&list)) {
        const ActionListAssetManager* assets = KickStarter::actionListAssetManager();
        return !assets || assets->CanResetSkipVars(*copy);
    }
    const std::shared_ptr<ActiveList> record = FindRecord(list);
    return !record || record->CanResetSkipVars();
}

bool ActionListManager::HasSkipQueue() const {
    auto queued = [](const std::shared_ptr<ActiveList>& record) {
        return record->IsRunning() && record->inSkipQueue;
    };
    if (std::any_of(activeLists_.begin(), activeLists_.end(), queued))
        return true;
    const ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    return assets && std::any_of(assets->ActiveLists().begin(), assets->ActiveLists().end(), queued);
}

bool ActionListManager::IsInSkippableCutscene() const {
    if (!IsGameplayBlocked())
        return false;
    if (HasSkipQueue())
        return true;
    auto skippable = [](const std::shared_ptr<ActiveList>& record) {
        return record->IsRunning() && IsSkippableBlocking(*record);
    };
    if (std::any_of(activeLists_.begin(), activeLists_.end(), skippable))
        return true;
    const ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    return assets && std::any_of(assets->ActiveLists().begin(), assets->ActiveLists().end(), skippable);
}

void ActionListManager::ResetSkipVars(bool ignoreBlockCheck) {
    if (!ignoreBlockCheck && IsGameplayBlocked())
        return;
    ignoreNextConversationSkip = false;
    for (const std::shared_ptr<ActiveList>& record : activeLists_)
        record->inSkipQueue = false;
    if (ActionListAssetManager* assets = KickStarter::actionListAssetManager()) {
        for (const std::shared_ptr<ActiveList>& record : assets->ActiveLists())
            record->inSkipQueue = false;
    }
    BackupAllVariables();
}

void ActionListManager::BackupAllVariables() {
    GlobalVariables::BackupAll();
    if (LocalVariables* locals = KickStarter::localVariables())
        locals->BackupAllValues();
}

void ActionListManager::SwitchBackToQueuePlayer() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow || noPlayerOnStartQueue ||
        playerIDOnStartQueue < 0) {
        return;
    }
    IPlayer* current = KickStarter::player<IPlayer>();
    if (current && current->GetID() == playerIDOnStartQueue)
        return;
    if (!settings->GetPlayerPrefab(playerIDOnStartQueue))
        return;
    IPlayer* queuePlayer = FindLoadedPlayer(playerIDOnStartQueue);
    if (!queuePlayer)
        return;
    if (current)
        current->EndPathAndHalt();
    KickStarter::SetPlayer(queuePlayer);
}

void ActionListManager::EndCutscene() {
    if (!IsInSkippableCutscene())
        return;
    if (const SettingsManager* settings = KickStarter::settingsManager();
        settings && settings->blackOutWhenSkipping) {
        if (IMainCamera* camera = KickStarter::mainCamera<IMainCamera>())
            camera->ForceOverlayForFrames(4);
    }
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnSkipCutscene();
    SwitchBackToQueuePlayer();

    // The skippable blocking lists outside the queue end; everything else is replayed (only queued
    // records act on it).
    std::vector<std::shared_ptr<ActiveList>> toReset;
    std::vector<std::shared_ptr<ActiveList>> toSkip;
    auto split = [&toReset, &toSkip](const std::vector<std::shared_ptr<ActiveList>>& records) {
        for (const std::shared_ptr<ActiveList>& record : records) {
            if (!record->inSkipQueue && IsSkippableBlocking(*record))
                toReset.push_back(record);
            else
                toSkip.push_back(record);
        }
    };
    split(activeLists_.All());
    if (ActionListAssetManager* assets = KickStarter::actionListAssetManager())
        split(assets->ActiveLists());
    for (const std::shared_ptr<ActiveList>& record : toReset)
        record->Reset(true);
    for (const std::shared_ptr<ActiveList>& record : toSkip)
        record->Skip();
}

}  // namespace Tavo
