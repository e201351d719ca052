#pragma once
// The build list and the loaded scenes: loading by build index or name (single or additive,
// at once or asynchronously with held activation), unloading, the active scene, and the
// notifications of loaded, unloaded and active-changed scenes.
//
// Every load and unload takes effect at a frame boundary: requests are queued and carried out by
// ProcessPendingLoads(), which the frame driver calls at the end of each frame after the deferred
// destroys (call it once yourself to open the first scene before the first frame). Requests are
// handled in the order made; a load held at 0.9 (activation not allowed) holds back the requests
// queued after it. Requests made while ProcessPendingLoads runs (from callbacks) wait for the
// next boundary. The scene file is read when the request is made, so a missing or unreadable file
// is refused at once.
//
// A single-mode load, step by step:
//   1. Every loaded scene (not the survivors scene), in load order: its root objects are destroyed
//      at once, root by root (OnDisable on every live component of the subtree, then OnDestroy on
//      every awoken one); onSceneUnloaded(scene) is raised (the scene is empty by then and freed
//      right after); the scene is removed. Objects that survive scene changes are untouched.
//   2. The new scene is created and becomes the active scene.
//   3. Its objects are created in file order with no callbacks; components are created and their
//      fields read; references (paths, constant IDs, assets) are resolved; OnAfterLoad runs on
//      each component in file order.
//   4. Awake + OnEnable run for every component of the scene's objects that are active in the
//      hierarchy, ordered by (type execution order, file order).
//   5. The handle (if any) becomes done; onSceneLoaded(scene, Single) is raised, then
//      onActiveSceneChanged(nullptr, scene) (the previous active scene no longer exists).
//   6. Start runs for each enabled component before its first update (in the next frame).
// An additive load does steps 2-6 without step 1; the new scene becomes active only when no other
// scene is loaded (and only then is onActiveSceneChanged raised).
//
// A request for a build index or name that is not in the build list, or whose file cannot be
// read, logs an error naming it and changes nothing (false / an empty handle).

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/SubscriberList.h"
#include "engine/core/reflect/ContentErrors.h"
#include "engine/scene/AsyncSceneLoad.h"

namespace Engine {

class ContentStore;
class Project;
class Scene;
class SceneFile;
class World;

class SceneManager {
public:
    // The store (and its project) and the world are not owned and must outlive the manager.
    explicit SceneManager(ContentStore& store, World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The manager most recently made for `world` that still exists, or nullptr. Lets components
    // (which know their scene's world) ask for scene changes.
    static SceneManager* Find(const World& world);

    ContentStore& Store() const { return store_; }
    World& GetWorld() const { return world_; }

    // --- Build list --------------------------------------------------------------------------
    int BuildSceneCount() const;
    // "" when out of range.
    const std::string& BuildSceneName(int buildIndex) const;
    // The scene file below the content folder ("scenes/Room.json"); empty when out of range.
    std::filesystem::path BuildScenePath(int buildIndex) const;
    // -1 when no build-list scene has that name.
    int BuildIndexOf(std::string_view name) const;

    // --- Loading -----------------------------------------------------------------------------
    // Queues a load that completes at the next frame boundary. Returns false (nothing queued) for
    // an unknown scene or an unreadable file.
    bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Queues a load whose progress rises over the next frame boundaries; see AsyncSceneLoad.
    // An empty handle for an unknown scene or unreadable file.
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Queues the unload of a loaded scene (its objects are destroyed at once at the boundary, then
    // onSceneUnloaded is raised; when it was active, the first remaining scene becomes active and
    // onActiveSceneChanged(nullptr, that scene) is raised). The only loaded scene cannot be
    // unloaded: refused with an error and an empty handle, as is a scene that is not loaded.
    std::shared_ptr<AsyncSceneLoad> UnloadSceneAsync(Scene* scene);
    // The first loaded scene with that build index / name.
    std::shared_ptr<AsyncSceneLoad> UnloadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncSceneLoad> UnloadSceneAsync(std::string_view name);

    // Carries out the queued requests (see the top of this file).
    void ProcessPendingLoads();
    bool HasPendingRequests() const { return !queue_.empty(); }

    // --- Loaded scenes -----------------------------------------------------------------------
    // nullptr when no scene is loaded.
    Scene* GetActiveScene() const;
    // Makes a loaded scene active and raises onActiveSceneChanged(previous, scene) when that
    // changes anything. False for nullptr, the survivors scene, or a scene that is not loaded.
    bool SetActiveScene(Scene* scene);
    // Loaded scenes in load order (the survivors scene is not among them); each has its root
    // objects in order (Scene::GetRoot).
    std::size_t LoadedSceneCount() const;
    Scene* GetLoadedScene(std::size_t index) const;
    Scene* FindLoadedScene(std::string_view name) const;
    Scene* FindLoadedScene(int buildIndex) const;

    // Every content error met by the scene loads so far.
    const ContentErrors& Errors() const { return errors_; }

    // --- Notifications -----------------------------------------------------------------------
    SubscriberList<Scene&, LoadSceneMode> onSceneLoaded{"onSceneLoaded"};
    SubscriberList<Scene&> onSceneUnloaded{"onSceneUnloaded"};
    // (previous, current); previous is nullptr when it has been unloaded or there was none.
    SubscriberList<Scene*, Scene*> onActiveSceneChanged{"onActiveSceneChanged"};

private:
    struct Request;

    std::shared_ptr<AsyncSceneLoad> QueueLoad(int buildIndex, LoadSceneMode mode, bool async);
    void Carry(Request& request);
    void CompleteLoad(Request& request);
    void CompleteUnload(Request& request);
    // Destroys the scene's objects at once, raises onSceneUnloaded and removes the scene.
    void UnloadNow(Scene& scene);

    ContentStore& store_;
    World& world_;
    std::deque<std::unique_ptr<Request>> queue_;
    ContentErrors errors_;
};

}  // namespace Engine
