// The frame-stepped load routines of the scene changer and the preload.
#include <algorithm>

#include "engine/core/World.h"
#include "engine/scene/AsyncSceneLoad.h"
#include "engine/tasks/Awaitables.h"
#include "engine/time/Time.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/scenes/SceneChanger.h"

namespace Tavo {

namespace {

// The wait loops stop at this progress instead of waiting for IsDone, because OpenAsync starts its
// loads with activation held back and the permission comes from code that runs after the wait.
constexpr float kLoadedProgress = 0.9f;

// Moves the player 10000 units down from where it stands, so it stays active but out of sight. The
// shift is relative and adds up if called twice. A player service that is not an engine component
// is left where it is.
void HidePlayerBelowLoadingScene() {
    auto* component = dynamic_cast<Engine::Component*>(KickStarter::player<IPlayer>());
    if (!component)
        return;
    Engine::Transform& transform = component->GetSceneObject().GetTransform();
    transform.SetPosition(transform.GetPosition() + Engine::Vector3(0, -10000, 0));
}

// A delay of zero or less finishes at once, without giving up even one frame.
Engine::Task WaitRealTime(double seconds) {
    if (seconds > 0)
        co_await Engine::WaitRealSeconds(seconds);
}

}  // namespace

// Waits for the end of the frame first, so that the overlay captures a finished picture. On
// success isLoading stays true when this routine ends. It is cleared here only if the index has no
// scene info or Open refuses, for example for the active scene without a forced reload.
Engine::Task SceneChanger::LoadLevelCo(int nextSceneIndex, bool forceReload, bool doOverlay) {
    isLoading = true;
    co_await Engine::EndOfFrame();
    if (doOverlay)
        CaptureOverlay();
    const SceneInfo* info = GetSceneInfo(nextSceneIndex);
    if (!info || !info->Open(forceReload))
        isLoading = false;
}

// Returns at once unless the settings ask for manual activation. Otherwise it announces the scene
// and waits, with no time limit, until other code sets completeSceneActivation.
Engine::Task SceneChanger::AwaitActivation(int nextSceneIndex) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || !settings->manualSceneActivation)
        co_return;
    // The flag must be cleared before the event goes out: a listener may set it during the call,
    // and clearing it afterwards would lose that answer and wait forever.
    completeSceneActivation = false;
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnAwaitSceneActivation(nextSceneIndex);
    while (!completeSceneActivation)
        co_await Engine::NextFrame();
    completeSceneActivation = false;
}

Engine::Task SceneChanger::LoadLevelAsync(int nextSceneIndex, bool doOverlay) {
    if (nextSceneIndex < 0)
        co_return;
    isLoading = true;
    loadingProgress = 0.0f;
    // A preload of this very scene is taken over instead of starting a second load, even if it has
    // not reached the ready mark yet.
    if (nextSceneIndex == preloadSceneIndex && preloadAsync) {
        // The local copy keeps the operation alive across the awaited frames, whatever happens to
        // the member meanwhile.
        std::shared_ptr<Engine::AsyncSceneLoad> held = preloadAsync;
        held->SetAllowSceneActivation(true);
        while (!held->IsDone()) {
            loadingProgress = held->Progress();
            co_await Engine::NextFrame();
        }
        loadingProgress = 1.0f;
        ReapplyNavMeshCollisions();
        ForgetPreload();
        co_return;
    }
    const SceneInfo* info = GetSceneInfo(nextSceneIndex);
    std::shared_ptr<Engine::AsyncSceneLoad> operation = info ? info->OpenAsync() : nullptr;
    if (!operation) {
        isLoading = false;
        co_return;
    }
    while (operation->Progress() < kLoadedProgress) {
        loadingProgress = operation->Progress();
        co_await Engine::NextFrame();
    }
    // The operation itself may stand at only 0.9 here. Reporting 1 shows a full bar, since what
    // remains is the activation and not more loading.
    loadingProgress = 1.0f;
    if (doOverlay) {
        // The picture is taken while the old scene is still shown, so it has to come before
        // activation is allowed.
        co_await Engine::EndOfFrame();
        CaptureOverlay();
    }
    co_await AwaitActivation(nextSceneIndex);
    co_await Engine::EndOfFrame();
    operation->SetAllowSceneActivation(true);
    ReapplyNavMeshCollisions();
    ForgetPreload();
}

Engine::Task SceneChanger::LoadLoadingScreen(int nextSceneIndex, int loadingSceneIndex,
                                             bool loadAsynchronously, bool doOverlay) {
    if (preloadSceneIndex >= 0) {
        TavoDebug::LogWarning("Cannot use preloaded scene " + std::to_string(preloadSceneIndex) +
                              " because the loading scene overrides it - discarding preloaded data.");
        if (preloadAsync)
            preloadAsync->SetAllowSceneActivation(true);
    }
    ForgetPreload();
    isLoading = true;
    loadingProgress = 0.0f;
    // Marks the time in the loading scene. Each way out of this routine clears it again, on
    // success just before the target scene is opened or activated.
    inLoadingScreen_ = true;
    if (const SceneInfo* loading = GetSceneInfo(loadingSceneIndex))
        loading->Open(false);
    // Opening takes effect at the next frame boundary, so the player is moved only after this
    // wait.
    co_await Engine::NextFrame();
    HidePlayerBelowLoadingScene();

    const SceneInfo* info = GetSceneInfo(nextSceneIndex);
    if (!loadAsynchronously) {
        inLoadingScreen_ = false;
        // The reload is forced so that Open cannot refuse the target for being the active scene.
        if (!info || !info->Open(true))
            isLoading = false;
        co_return;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    const double delay = settings ? settings->loadingDelay : 0.0;
    // The same delay is waited twice, here and again before activation. With a loadingDelay of 0.5
    // the loading scene stays for at least one second, plus the load itself.
    co_await WaitRealTime(delay);
    std::shared_ptr<Engine::AsyncSceneLoad> operation = info ? info->OpenAsync() : nullptr;
    if (!operation) {
        inLoadingScreen_ = false;
        isLoading = false;
        co_return;
    }
    while (operation->Progress() < kLoadedProgress) {
        loadingProgress = operation->Progress();
        co_await Engine::NextFrame();
    }
    loadingProgress = 1.0f;
    if (doOverlay) {
        co_await Engine::EndOfFrame();
        CaptureOverlay();
    }
    co_await AwaitActivation(nextSceneIndex);
    co_await WaitRealTime(delay);
    inLoadingScreen_ = false;
    operation->SetAllowSceneActivation(true);
    ReapplyNavMeshCollisions();
}

void SceneChanger::PreloadScene(int nextSceneIndex) {
    if (nextSceneIndex < 0)
        return;
    if (nextSceneIndex == preloadSceneIndex) {
        TavoDebug::Log("Skipping preload of scene '" + std::to_string(nextSceneIndex) +
                       "' - already preloaded.");
        return;
    }
    StartRoutine(PreloadLevelAsync(nextSceneIndex));
}

// Waits until no other load is running, then starts its own and leaves it held back for
// LoadLevelAsync to activate.
Engine::Task SceneChanger::PreloadLevelAsync(int nextSceneIndex) {
    while (isLoading)
        co_await Engine::NextFrame();
    loadingProgress = 0.0f;
    const SceneInfo* info = GetSceneInfo(nextSceneIndex);
    std::shared_ptr<Engine::AsyncSceneLoad> operation = info ? info->OpenAsync() : nullptr;
    if (!operation)
        co_return;
    // Operation and index are stored together and before the waiting starts, so that a level
    // change to this scene can pick up a preload that is still running.
    preloadAsync = operation;
    preloadSceneIndex = nextSceneIndex;
    // IsDone is tested as well because LoadLevelAsync may allow activation while this loop is
    // still waiting.
    while (!operation->IsDone() && operation->Progress() < kLoadedProgress) {
        loadingProgress = operation->Progress();
        co_await Engine::NextFrame();
    }
    loadingProgress = 1.0f;
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnCompleteScenePreload(nextSceneIndex);
}

}  // namespace Tavo
