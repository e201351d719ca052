/*
 * Keeps the list of build scenes and passes scene changes on to the engine's scene manager,
 * letting one change run at a time. ChangeScene sets isLoading once the engine has accepted a
 * request, and the two handlers subscribed in OnEnable clear it again, so further changes are
 * refused until one of those events arrives.
 */
#include "tavo/save/SceneChanger.h"

#include <filesystem>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

namespace {

Engine::SceneManager* EngineScenes() {
    return Engine::SceneManager::Find(Engine::World::Instance());
}

int ActiveSceneIndex() {
    const Engine::Scene* scene = Engine::World::Instance().GetActiveScene();
    return scene ? scene->GetBuildIndex() : -1;
}

}  // namespace

void SceneChanger::OnInitPersistentEngine() {
    previousGlobalSceneIndex = -1;
    preloadSceneIndex = -1;
    buildScenes.clear();
    if (const Engine::SceneManager* scenes = EngineScenes()) {
        for (int i = 0; i < scenes->BuildSceneCount(); ++i) {
            // Only the bare file name is kept, so "Levels/Town.scene" becomes "Town". Unnamed
            // scenes are skipped, so an entry's buildIndex can differ from its position in the
            // list.
            const std::string name = std::filesystem::path(scenes->BuildSceneName(i)).stem().string();
            if (!name.empty())
                buildScenes.push_back(SceneInfo{i, name});
        }
    }
    // The list is never left empty: a nameless entry for index 0 stands in.
    if (buildScenes.empty())
        buildScenes.push_back(SceneInfo{0, ""});
}

void SceneChanger::ChangeScene(int nextSceneIndex, bool saveRoomData, bool forceReload, bool doOverlay) {
    (void)saveRoomData;
    (void)doOverlay;
    if (nextSceneIndex < 0)
        return;
    if (isLoading) {
        TavoDebug::LogWarning("Cannot switch scene while another scene-loading operation is underway.");
        return;
    }
    if (!forceReload && nextSceneIndex == ActiveSceneIndex())
        return;
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnBeforeChangeScene();
    // Set after the event, so listeners to it still see the older previous scene. It becomes -1
    // when no scene is active.
    previousGlobalSceneIndex = ActiveSceneIndex();
    Engine::SceneManager* scenes = EngineScenes();
    if (scenes && scenes->LoadScene(nextSceneIndex))
        isLoading = true;
}

void SceneChanger::OnEnable() {
    EventManager::OnAfterChangeScene.Subscribe(this, &SceneChanger::OnAfterChangeScene);
    if (Engine::SceneManager* scenes = EngineScenes()) {
        activeSceneSubscription_ =
            scenes->onActiveSceneChanged.Subscribe([this](Engine::Scene* previous, Engine::Scene* current) {
                OnActiveSceneChanged(previous, current);
            });
    }
}

void SceneChanger::OnDisable() {
    EventManager::OnAfterChangeScene.Unsubscribe(this, &SceneChanger::OnAfterChangeScene);
    // 0 means there is no subscription; it is set again below so that a second OnDisable does not
    // unsubscribe twice.
    if (Engine::SceneManager* scenes = EngineScenes(); scenes && activeSceneSubscription_ != 0) {
        scenes->onActiveSceneChanged.Unsubscribe(activeSceneSubscription_);
    }
    activeSceneSubscription_ = 0;
}

void SceneChanger::OnAfterChangeScene(LoadingGame loadingGame) {
    (void)loadingGame;
    loadingProgress = 0.0f;
    isLoading = false;
}

void SceneChanger::OnActiveSceneChanged(Engine::Scene* previous, Engine::Scene* current) {
    (void)previous;
    (void)current;
    loadingProgress = 0.0f;
    isLoading = false;
}

}  // namespace Tavo
