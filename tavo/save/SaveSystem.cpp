#include "tavo/save/SaveSystem.h"

#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/services/SaveServices.h"
#include "tavo/scenes/PlayerStart.h"

namespace Tavo {

void SaveSystem::InitAfterLoad() {
    if (const SettingsManager* settings = KickStarter::settingsManager();
        settings && settings->IsInLoadingScene()) {
        return;
    }
    if (loadingGame == LoadingGame::No)
        PlayerStart::PlacePlayerInActiveScene(currentPlayerID_);
    if (ILevelStorage* storage = KickStarter::levelStorage<ILevelStorage>())
        storage->ReturnCurrentLevelData();
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnInitialiseScene();
    if (loadingGame == LoadingGame::No) {
        if (SceneSettings* scene = KickStarter::sceneSettings())
            scene->OnStart();
    }
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnAfterChangeScene(loadingGame);
    loadingGame = LoadingGame::No;
}

void SaveSystem::SetInitialPlayerID() {
    const SettingsManager* settings = KickStarter::settingsManager();
    currentPlayerID_ = settings ? settings->GetDefaultPlayerID() : 0;
}

}  // namespace Tavo
