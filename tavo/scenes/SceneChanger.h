#pragma once
// SceneChanger: moves the game from one scene to another; a game-wide service on the persistent
// engine object (found with KickStarter::sceneChanger()).
//
// ChangeScene is the one entry for a normal change. In order: the scene being left is prepared
// (for an instant change the screen is covered at once and the player halts; all speech is ended;
// idle sounds that survive scene changes are removed; the menus let go of scene parents; level
// storage and the save system store the open scenes when saveRoomData; the sub-scene list is
// cleared; OnBeforeChangeScene is raised), the active scene becomes the
// previous one, and one of three frame-stepped routines loads the next scene: through the loading
// scene (settings' useLoadingScreen), at once (no asynchronous loading, or forceReload), or
// asynchronously with progress (useAsyncLoading; manualSceneActivation holds it at progress 1 until
// ActivateLoadedScene, after OnAwaitSceneActivation). Only one load runs at a time (isLoading); a
// preload may run beside idle time and is used or scrapped by the next change.
//
// The new scene's own start-up (its MultiSceneChecker, then the save system's InitAfterLoad)
// places the player at its PlayerStart, restores its remembered state and raises
// OnAfterChangeScene, which ends the load.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SubscriberList.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"
#include "tavo/kernel/EventTypes.h"
#include "tavo/kernel/services/SaveServices.h"
#include "tavo/scenes/SceneInfo.h"

namespace Engine {
class AsyncSceneLoad;
class Texture;
class Scene;
class SceneObject;
}  // namespace Engine

namespace Tavo {

class SubScene;

class SceneChanger final : public Engine::Component, public ISceneChanger {
public:
    std::vector<SceneInfo> buildScenes;
    int previousGlobalSceneIndex = -1;
    // The additively open scenes; the active scene is never among them.
    std::vector<Engine::Handle<SubScene>> subScenes;
    // Added to the next player placement only, then reset.
    Engine::Vector3 relativePosition{0, 0, 0};
    std::shared_ptr<Engine::AsyncSceneLoad> preloadAsync;
    int preloadSceneIndex = -1;
    bool isLoading = false;
    float loadingProgress = 0.0f;
    // The cursor's position when the last scene was left; a keyboard or controller cursor is put
    // back there when the next scene starts. (-1, -1) until a scene has been left.
    Engine::Vector2 simulatedCursorPositionOnExit{-1, -1};
    bool completeSceneActivation = false;
    // The last frame of the scene left, shown over the next one (one-shot).
    std::shared_ptr<Engine::Texture> textureOnTransition;

    // Builds the scene list and forgets the previous scene and any preload.
    void OnInitPersistentEngine() override;
    void OnEnable() override;
    void OnDisable() override;

    // --- Changing scene ----------------------------------------------------------------------------
    // Nothing for a negative index; refused with a warning while another load runs; a request for
    // the active scene does nothing unless forceReload. An index not in the build list is refused
    // with a warning before anything is stored or raised.
    void ChangeScene(int nextSceneIndex, bool saveRoomData, bool forceReload = false,
                     bool doOverlay = false) override;
    // Starts loading a scene in the background, held unactivated until a change uses or scraps it.
    void PreloadScene(int nextSceneIndex);
    // Lets a load held by manualSceneActivation complete.
    void ActivateLoadedScene() { completeSceneActivation = true; }
    float GetLoadingProgress() const { return loadingProgress; }
    bool IsLoading() const override { return isLoading; }
    // Storage of the scene being left; see the top of this file.
    void PrepareSceneForExit() { PrepareSceneForExit(false, true); }
    void PrepareSceneForExit(bool isInstant, bool saveRoomData);
    // doOverlay: at the end of the frame before the new scene opens, the main camera captures the
    // screen as the transition overlay (TakeOverlayScreenshot), which it hands back here.
    void SetTransitionTexture(std::shared_ptr<Engine::Texture> texture) override {
        textureOnTransition = std::move(texture);
    }
    std::shared_ptr<Engine::Texture> GetAndResetTransitionTexture() override;
    // Forgets the active scene's stored state, destroys the player and reloads the scene afresh.
    void ResetCurrentScene();

    // --- Build list ---------------------------------------------------------------------------------
    // Text tokens are expanded first. The first scene with exactly that file name; when none, the
    // warning "The scene named '…' was not found in the Build settings." and 0 (the first scene).
    int NameToIndex(const std::string& sceneName) const;
    // The checked form for callers that build names: -1 (with the same warning) when the name is not
    // in the build list, so nothing goes to scene 0 by mistake.
    int FindSceneIndex(const std::string& sceneName) const;
    // "" when the index is not in the list.
    std::string IndexToName(int sceneIndex) const;
    // nullptr (with a warning) when the index is not in the list.
    const SceneInfo* GetSceneInfo(int sceneIndex) const;
    // The same without the warning.
    const SceneInfo* FindSceneInfo(int sceneIndex) const;
    static int CurrentSceneIndex();
    static Engine::Scene* CurrentScene();
    int PreviousSceneIndex() const { return previousGlobalSceneIndex; }
    // forPlayer: the current player's previous scene when the save system keeps player records;
    // without them (or otherwise) the global previous scene.
    int GetPreviousSceneIndex(bool forPlayer) const;

    // --- Player placement -----------------------------------------------------------------------------
    // Without a player or marker the offset becomes zero; otherwise player position - marker position,
    // z zeroed in 2D scenes, y zeroed in top-down scenes.
    void SetRelativePosition(const Engine::SceneObject* marker);
    // playerStartPosition + the offset; the offset is then reset, so it applies once.
    Engine::Vector3 GetStartPosition(const Engine::Vector3& playerStartPosition);

    // --- Sub-scenes -------------------------------------------------------------------------------
    // False for the active scene or one already open; otherwise opens it additively (when known).
    bool AddSubScene(int subSceneIndex);
    // Kills that scene's lists, stores its state and closes it; see the source for the cases.
    bool RemoveScene(int sceneIndex);
    void RegisterSubScene(SubScene* subScene);
    // Drops a sub-scene from the list without closing it (it has become the main scene).
    void ForgetSubScene(SubScene* subScene);
    SubScene* GetSubScene(int sceneIndex) const;
    std::vector<SubScene*> SubScenes() const;
    bool SubScenesAreOpen() const override;
    // The open sub-scenes' build indices joined by "|" ("" when none), for a player record.
    std::string GetOpenSubScenesText() const;
    // Closes every sub-scene, then (when loadSubScenes) opens the ones the text names; a piece may be
    // written "a:b", the last part being the index; a piece that is not a number is skipped with a
    // warning naming the text.
    void LoadOpenSubScenesText(const std::string& openSubScenes, bool loadSubScenes);

    // --- Objects ------------------------------------------------------------------------------------
    // Kills a running ActionList on the object (with a warning) and destroys the object at the end of
    // the frame. Tasks of the object's components die with it (they are owned by their handles).
    void ScheduleForDeletion(Engine::SceneObject* object);

private:
    void LoadLevel(int nextSceneIndex, bool useLoadingScreen, bool useAsyncLoading, bool forceReload,
                   bool doOverlay);
    Engine::Task LoadLevelCo(int nextSceneIndex, bool forceReload, bool doOverlay);
    Engine::Task LoadLevelAsync(int nextSceneIndex, bool doOverlay);
    Engine::Task LoadLoadingScreen(int nextSceneIndex, int loadingSceneIndex, bool loadAsynchronously,
                                   bool doOverlay);
    Engine::Task PreloadLevelAsync(int nextSceneIndex);
    Engine::Task AwaitActivation(int nextSceneIndex);
    Engine::Task CloseAfterFrame(int sceneIndex);
    void StartRoutine(Engine::Task task);
    void ForgetPreload();
    void ReapplyNavMeshCollisions();
    // Asks the main camera for the transition overlay (at the end of a frame).
    static void CaptureOverlay();

    void OnInitialiseScene();
    void OnAfterChangeScene(LoadingGame loadingGame);
    void OnActiveSceneChanged(Engine::Scene* previous, Engine::Scene* current);
    // An additively loaded scene: its SubScene is registered now that all its objects are enabled.
    void OnSceneLoaded(Engine::Scene& scene);

    Engine::SubscriptionId activeSceneSubscription_ = 0;
    Engine::SubscriptionId loadedSubscription_ = 0;
    // A loading screen is showing: the loading scene becoming active does not end the load.
    bool inLoadingScreen_ = false;
};

}  // namespace Tavo
