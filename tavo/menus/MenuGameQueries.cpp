/*
 * Tells menus whether loading is under way, asking the settings manager first and the scene
 * changer second; a missing one counts as not loading.
 */
#include "tavo/menus/MenuGameQueries.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/services/SaveServices.h"

namespace Tavo {

bool IsGameLoadingForMenus() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->IsInLoadingScene())
        return true;
    const auto* sceneChanger = KickStarter::sceneChanger<ISceneChanger>();
    return sceneChanger && sceneChanger->IsLoading();
}

}  // namespace Tavo
