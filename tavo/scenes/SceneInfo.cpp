/*
 * Turns requests on a build-list entry into calls to the engine's scene manager, after comparing
 * the entry with the active scene where that matters. The manager is looked up for each call, and
 * without one the requests fail with false or null.
 */
#include "tavo/scenes/SceneInfo.h"

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"

namespace Tavo {

namespace {

Engine::SceneManager* SceneInfoEngineScenes() {
    return Engine::SceneManager::Find(Engine::World::Instance());
}

}  // namespace

bool SceneInfo::IsCurrentActive() const {
    const Engine::Scene* active = Engine::World::Instance().GetActiveScene();
    return active && active->GetBuildIndex() == buildIndex;
}

bool SceneInfo::Open(bool forceReload, Engine::LoadSceneMode mode) const {
    const SettingsManager* settings = KickStarter::settingsManager();
    const bool reload = forceReload || (settings && settings->reloadSceneWhenLoading);
    // The active scene is refused before the engine is asked, unless a reload was forced by the
    // caller or the settings.
    if (!reload && IsCurrentActive())
        return false;
    Engine::SceneManager* scenes = SceneInfoEngineScenes();
    return scenes && scenes->LoadScene(buildIndex, mode);
}

bool SceneInfo::Add() const {
    Engine::SceneManager* scenes = SceneInfoEngineScenes();
    return scenes && scenes->LoadScene(buildIndex, Engine::LoadSceneMode::Additive);
}

std::shared_ptr<Engine::AsyncSceneLoad> SceneInfo::OpenAsync(Engine::LoadSceneMode mode) const {
    Engine::SceneManager* scenes = SceneInfoEngineScenes();
    if (!scenes)
        return nullptr;
    auto operation = scenes->LoadSceneAsync(buildIndex, mode);
    // The load may get ready but not switch scenes until the caller allows activation on the
    // returned operation.
    if (operation)
        operation->SetAllowSceneActivation(false);
    return operation;
}

bool SceneInfo::Close(bool evenIfCurrent) const {
    if (!evenIfCurrent && IsCurrentActive())
        return false;
    Engine::SceneManager* scenes = SceneInfoEngineScenes();
    // True means that unloading has started, not that it has finished.
    return scenes && scenes->UnloadSceneAsync(buildIndex) != nullptr;
}

}  // namespace Tavo
