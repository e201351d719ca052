/*
 * Keeps the list of scenes that can be opened and carries a scene change from request to
 * hand-over. ChangeScene checks the request, settles any preload, then calls PrepareSceneForExit
 * and LoadLevel, which picks one routine and gives it to StartRoutine. Events subscribed in
 * OnEnable report the end of a load; their handlers clear isLoading and promote a sub-scene that
 * has become active. The previous scene index, the cursor position and the player's relative
 * offset are held in members across the change. OnInitPersistentEngine must fill the build list
 * first, because ChangeScene refuses an index it cannot find there.
 */
#include "tavo/scenes/SceneChanger.h"

#include <filesystem>
#include <utility>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Tasks.h"
#include "tavo/actions/ActionList.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/CameraServices.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/kernel/services/InteractionServices.h"
#include "tavo/kernel/services/MenuServices.h"
#include "tavo/scenes/SceneExitSounds.h"
#include "tavo/scenes/SubScene.h"
#include "tavo/speech/Dialog.h"
#include "tavo/variables/Tokens.h"

namespace Tavo {

namespace {

Engine::SceneManager* ChangerEngineScenes() {
    return Engine::SceneManager::Find(Engine::World::Instance());
}

// The player's scene object; nullptr without a player.
Engine::SceneObject* ChangerPlayerObject() {
    // IPlayer is a service interface, so the cast goes across to the engine component that owns
    // the scene object. A null player casts to null.
    auto* component = dynamic_cast<Engine::Component*>(KickStarter::player<IPlayer>());
    return component ? &component->GetSceneObject() : nullptr;
}

}  // namespace

void SceneChanger::OnInitPersistentEngine() {
    previousGlobalSceneIndex = -1;
    preloadSceneIndex = -1;
    preloadAsync.reset();
    buildScenes.clear();
    if (const Engine::SceneManager* scenes = ChangerEngineScenes()) {
        for (int i = 0; i < scenes->BuildSceneCount(); ++i) {
            // Only the file name without folder and extension is kept, so "Levels/Hall.scene" is
            // listed as "Hall". Two scenes with the same file name in different folders cannot be
            // told apart by name.
            const std::string name = std::filesystem::path(scenes->BuildSceneName(i)).stem().string();
            // Nameless entries are skipped but i is still stored as the build index, so a position
            // in buildScenes may differ from the build index. Look scenes up by buildIndex, not by
            // position.
            if (!name.empty())
                buildScenes.push_back(SceneInfo{i, name});
        }
    }
    // The placeholder keeps the list from being empty. Its empty file name makes GetSceneInfo
    // treat it as not found.
    if (buildScenes.empty())
        buildScenes.push_back(SceneInfo{0, ""});
}

void SceneChanger::OnEnable() {
    EventManager::OnAfterChangeScene.Subscribe(this, &SceneChanger::OnAfterChangeScene);
    EventManager::OnInitialiseScene.Subscribe(this, &SceneChanger::OnInitialiseScene);
    if (Engine::SceneManager* scenes = ChangerEngineScenes()) {
        // The identifiers are kept because the lambdas capture this and must be removed in
        // OnDisable, before the component goes away.
        activeSceneSubscription_ =
            scenes->onActiveSceneChanged.Subscribe([this](Engine::Scene* previous, Engine::Scene* current) {
                OnActiveSceneChanged(previous, current);
            });
        loadedSubscription_ =
            scenes->onSceneLoaded.Subscribe([this](Engine::Scene& scene, Engine::LoadSceneMode mode) {
                // A scene loaded in another mode replaces the open ones rather than joining them,
                // so it is not searched for a SubScene.
                if (mode == Engine::LoadSceneMode::Additive)
                    OnSceneLoaded(scene);
            });
    }
}

void SceneChanger::OnSceneLoaded(Engine::Scene& scene) {
    for (Engine::SceneObject* root : scene.GetRootObjects()) {
        // Only components directly on root objects are looked at; a SubScene placed on a child
        // object would not be registered.
        if (SubScene* sub = root->GetComponent<SubScene>())
            RegisterSubScene(sub);
    }
}

void SceneChanger::OnDisable() {
    EventManager::OnAfterChangeScene.Unsubscribe(this, &SceneChanger::OnAfterChangeScene);
    EventManager::OnInitialiseScene.Unsubscribe(this, &SceneChanger::OnInitialiseScene);
    if (Engine::SceneManager* scenes = ChangerEngineScenes()) {
        // Zero stands for no subscription, which is the case when no scene manager was found in
        // OnEnable.
        if (activeSceneSubscription_ != 0)
            scenes->onActiveSceneChanged.Unsubscribe(activeSceneSubscription_);
        if (loadedSubscription_ != 0)
            scenes->onSceneLoaded.Unsubscribe(loadedSubscription_);
    }
    activeSceneSubscription_ = 0;
    loadedSubscription_ = 0;
}

void SceneChanger::StartRoutine(Engine::Task task) {
    Engine::TaskScheduler* scheduler = Engine::Tasks::Current();
    if (!scheduler) {
        TavoDebug::LogError("Cannot change scene because no task scheduler is running.", this);
        // The routine will not run, so nothing later would clear the flag, and ChangeScene refuses
        // requests while it is set.
        isLoading = false;
        return;
    }
    // The routines belong to the scene changer and end with it.
    scheduler->Start(std::move(task), Engine::WorkOwner(*this), "SceneChanger");
}

// --- Changing scene --------------------------------------------------------------------------------

void SceneChanger::ChangeScene(int nextSceneIndex, bool saveRoomData, bool forceReload, bool doOverlay) {
    if (nextSceneIndex < 0)
        return;
    if (isLoading) {
        TavoDebug::LogWarning("Cannot switch scene while another scene-loading operation is underway.");
        return;
    }
    // Without an active scene the current index is -1, which no accepted request can equal, so the
    // change goes ahead.
    if (!forceReload && nextSceneIndex == CurrentSceneIndex())
        return;
    // Refused before anything is stored or announced, so a bad index changes nothing.
    if (!GetSceneInfo(nextSceneIndex))
        return;
    const SettingsManager* settings = KickStarter::settingsManager();
    const bool useAsync = settings && settings->useAsyncLoading;
    const bool useLoadingScreen = settings && settings->useLoadingScreen;
    if (preloadSceneIndex >= 0 && preloadSceneIndex != nextSceneIndex) {
        TavoDebug::LogWarning("Opening scene " + std::to_string(nextSceneIndex) +
                              ", but have preloaded scene " + std::to_string(preloadSceneIndex) +
                              ".  Preloaded data will be scrapped.");
        // Activation is allowed before the pointer is dropped, because afterwards the held load
        // can no longer be reached from here. With scene 4 preloaded and scene 7 requested, the
        // load of 4 is released and forgotten, then 7 is loaded.
        if (preloadAsync)
            preloadAsync->SetAllowSceneActivation(true);
        // A preload of the requested scene itself skips this branch and stays held if neither
        // condition of the next one applies, ready for the routine to use.
        ForgetPreload();
    } else if (preloadSceneIndex >= 0 && !useLoadingScreen && (!useAsync || forceReload)) {
        // Only the asynchronous routine uses a held preload; a held load would otherwise keep every
        // later load waiting behind it.
        if (preloadAsync)
            preloadAsync->SetAllowSceneActivation(true);
        ForgetPreload();
    }
    // Preparation runs while the old scene is still active, so its data can be stored and its
    // cursor position read before a routine replaces it.
    PrepareSceneForExit(!useAsync, saveRoomData);
    LoadLevel(nextSceneIndex, useLoadingScreen, useAsync, forceReload, doOverlay);
}

void SceneChanger::PrepareSceneForExit(bool isInstant, bool saveRoomData) {
    // An asynchronous change skips this block, so the screen stays visible and the player is not
    // halted here.
    if (isInstant) {
        if (auto* camera = KickStarter::mainCamera<IMainCamera>())
            camera->FadeOutInstantly();
        if (IPlayer* player = KickStarter::player<IPlayer>())
            player->EndPathAndHalt();
    }
    if (Dialog* dialog = KickStarter::dialog<Dialog>())
        dialog->KillDialog(true, true);
    RemoveIdleSurvivingSounds();
    if (auto* menus = KickStarter::playerMenus<IPlayerMenus>())
        menus->ClearParents();
    // ResetCurrentScene passes false so that the state it has just cleared is not written back.
    if (saveRoomData) {
        if (ILevelStorage* storage = KickStarter::levelStorage<ILevelStorage>())
            storage->StoreAllOpenLevelData();
        if (ISaveSystem* saveSystem = KickStarter::saveSystem<ISaveSystem>()) {
            saveSystem->SaveNonPlayerData(true);
            saveSystem->SaveCurrentPlayerData();
        }
    }
    // This empties the list of handles and does not close the scenes. It comes after the storing
    // step above, which covers all the open levels.
    subScenes.clear();
    // OnInitialiseScene puts the cursor back here in the next scene. Without an input service the
    // earlier value stays.
    if (const auto* input = KickStarter::playerInput<IPlayerInput>())
        simulatedCursorPositionOnExit = input->GetCursorPosition();
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnBeforeChangeScene();
}

void SceneChanger::LoadLevel(int nextSceneIndex, bool useLoadingScreen, bool useAsyncLoading,
                             bool forceReload, bool doOverlay) {
    // Recorded before a routine starts, while the scene being left is still active. Going from
    // scene 2 through a loading scene to scene 5 thus records 2, which is what PlayerStart
    // compares against.
    previousGlobalSceneIndex = CurrentSceneIndex();
    if (useLoadingScreen) {
        // Settings must exist when useLoadingScreen is true. ChangeScene keeps to this by deriving
        // the flag from them.
        const SettingsManager* settings = KickStarter::settingsManager();
        const int loadingIndex = settings->loadingSceneIs == ChooseSceneBy::Name
                                     ? NameToIndex(settings->loadingSceneName)
                                     : settings->loadingScene;
        // The loading screen takes precedence over the other two routes, and forceReload is not
        // passed on to it.
        StartRoutine(LoadLoadingScreen(nextSceneIndex, loadingIndex, useAsyncLoading, doOverlay));
    } else if (!useAsyncLoading || forceReload) {
        // A forced reload takes this route even when asynchronous loading is on.
        StartRoutine(LoadLevelCo(nextSceneIndex, forceReload, doOverlay));
    } else {
        StartRoutine(LoadLevelAsync(nextSceneIndex, doOverlay));
    }
}

void SceneChanger::ResetCurrentScene() {
    Engine::SceneObject* player = ChangerPlayerObject();
    // The player is destroyed at once rather than at the end of the frame, and the registry entry
    // is cleared next so that later lookups do not return the destroyed object.
    if (player)
        Engine::World::Instance().DestroyImmediate(player);
    KickStarter::SetPlayer(nullptr);
    if (ILevelStorage* storage = KickStarter::levelStorage<ILevelStorage>())
        storage->ClearCurrentLevelData();
    // The reload must be forced, because the target is the active scene and ChangeScene would
    // otherwise ignore the request.
    ChangeScene(CurrentSceneIndex(), false, true);
}

void SceneChanger::OnInitialiseScene() {
    // The cursor is restored only once a scene has been left; until then its stored x is -1 and
    // the test below fails.
    loadingProgress = 0.0f;
    const SettingsManager* settings = KickStarter::settingsManager();
    auto* input = KickStarter::playerInput<IPlayerInput>();
    // A keyboard or controller cursor would otherwise jump back to where it was at start-up.
    if (input && settings && settings->inputMethod == InputMethod::KeyboardOrController &&
        simulatedCursorPositionOnExit.x >= 0)
        input->SetSimulatedCursorPosition(simulatedCursorPositionOnExit);
}

void SceneChanger::OnAfterChangeScene(LoadingGame loadingGame) {
    (void)loadingGame;
    // This is the end of the load even when a loading screen was used, so inLoadingScreen_ is
    // cleared here, whereas OnActiveSceneChanged only reads it.
    loadingProgress = 0.0f;
    isLoading = false;
    inLoadingScreen_ = false;
}

void SceneChanger::OnActiveSceneChanged(Engine::Scene* previous, Engine::Scene* current) {
    (void)previous;
    loadingProgress = 0.0f;
    // The loading scene showing is part of the load, not its end.
    if (!inLoadingScreen_)
        isLoading = false;
    if (current) {
        // SubScenes returns its own vector, so MakeMain may change the subScenes member without
        // disturbing this loop.
        for (SubScene* sub : SubScenes()) {
            if (sub->GetScene() == current) {
                sub->MakeMain();
                break;
            }
        }
    }
}

std::shared_ptr<Engine::Texture> SceneChanger::GetAndResetTransitionTexture() {
    // The exchange empties the member as it returns the texture, so a second call gives null and
    // the overlay is used for one transition.
    return std::exchange(textureOnTransition, nullptr);
}

void SceneChanger::CaptureOverlay() {
    if (auto* camera = KickStarter::mainCamera<IMainCamera>())
        camera->TakeOverlayScreenshot();
}

void SceneChanger::ReapplyNavMeshCollisions() {
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->IgnoreNavMeshCollisions();
}

void SceneChanger::ForgetPreload() {
    // This only lets go of the shared pointer. Callers that abandon a held load must allow its
    // activation first.
    preloadAsync.reset();
    preloadSceneIndex = -1;
}

// --- Build list ------------------------------------------------------------------------------------

int SceneChanger::NameToIndex(const std::string& sceneName) const {
    const int index = FindSceneIndex(sceneName);
    return index < 0 ? 0 : index;
}

int SceneChanger::FindSceneIndex(const std::string& sceneName) const {
    const std::string name = ConvertTokens(sceneName);
    for (const SceneInfo& info : buildScenes) {
        // The comparison is exact, including upper and lower case, and the first entry with the
        // name wins.
        if (info.filename == name)
            return info.buildIndex;
    }
    TavoDebug::LogWarning("The scene named '" + name + "' was not found in the Build settings.");
    return -1;
}

std::string SceneChanger::IndexToName(int sceneIndex) const {
    const SceneInfo* info = FindSceneInfo(sceneIndex);
    return info ? info->filename : std::string();
}

// The result points into buildScenes, so it must not be kept after the list is rebuilt or changed.
const SceneInfo* SceneChanger::FindSceneInfo(int sceneIndex) const {
    for (const SceneInfo& info : buildScenes) {
        if (info.buildIndex == sceneIndex)
            return &info;
    }
    return nullptr;
}

const SceneInfo* SceneChanger::GetSceneInfo(int sceneIndex) const {
    const SceneInfo* info = FindSceneInfo(sceneIndex);
    // Unlike FindSceneInfo, this also rejects an entry without a file name. With only the
    // placeholder listed, FindSceneInfo(0) finds it while this returns null, so ChangeScene(0)
    // stops before leaving the scene.
    if (!info || info->filename.empty()) {
        TavoDebug::LogWarning("The scene with build index " + std::to_string(sceneIndex) +
                              " was not found in the Build settings.");
        return nullptr;
    }
    return info;
}

int SceneChanger::CurrentSceneIndex() {
    const Engine::Scene* scene = CurrentScene();
    return scene ? scene->GetBuildIndex() : -1;
}

Engine::Scene* SceneChanger::CurrentScene() {
    return Engine::World::Instance().GetActiveScene();
}

int SceneChanger::GetPreviousSceneIndex(bool forPlayer) const {
    // Player records (and so a per-player previous scene) are kept by the save system; until it
    // keeps them every player shares the global previous scene.
    (void)forPlayer;
    return previousGlobalSceneIndex;
}

// --- Player placement --------------------------------------------------------------------------------

void SceneChanger::SetRelativePosition(const Engine::SceneObject* marker) {
    const Engine::SceneObject* player = ChangerPlayerObject();
    if (!player || !marker) {
        relativePosition = Engine::Vector3(0, 0, 0);
        return;
    }
    // A player at (5, 1, 0) beside a marker at (4, 1, 0) gives (1, 0, 0); a start at (10, 2, 0)
    // then places the player at (11, 2, 0).
    relativePosition = player->GetTransform().GetPosition() - marker->GetTransform().GetPosition();
    // The axis dropped is the one for height or depth, so that coordinate comes from the new start
    // alone. Top-down is tested first and takes precedence over the 2D case.
    if (SceneSettings::IsTopDown())
        relativePosition.y = 0;
    else if (SceneSettings::CameraPerspective() == CameraPerspective::TwoD)
        relativePosition.z = 0;
}

Engine::Vector3 SceneChanger::GetStartPosition(const Engine::Vector3& playerStartPosition) {
    // The sum is taken before the reset so that this placement still gets the offset.
    const Engine::Vector3 position = playerStartPosition + relativePosition;
    relativePosition = Engine::Vector3(0, 0, 0);
    return position;
}

// --- Objects -------------------------------------------------------------------------------------------

void SceneChanger::ScheduleForDeletion(Engine::SceneObject* object) {
    if (!object)
        return;
    // Only a list on the object itself is checked, not one on its children. It is killed while the
    // object still exists, since the destruction below is deferred.
    if (ActionList* own = object->GetComponent<ActionList>(); own && own->AreActionsRunning()) {
        TavoDebug::LogWarning(
            "The ActionList '" + object->GetName() +
            "' is being removed from the scene while running!  Killing it now to prevent hanging.");
        own->Kill();
    }
    Engine::World::Instance().Destroy(object);
}

}  // namespace Tavo
