/*
 * Queues scene loads and unloads and carries them out in order when ProcessPendingLoads is called.
 * A load request reads its file at once, so a bad index or unreadable file fails in the call
 * itself, while objects are created only in CompleteLoad. Both completions go through UnloadNow to
 * remove scenes and raise the scene events. Those events and the object callbacks can change the
 * scenes or the queue, which is why scenes are held by Handle and tested again after such calls.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneFile.h"

namespace Engine {
namespace {

// Registry behind Find. It holds plain pointers; the constructor adds an entry and the destructor
// removes it.
std::vector<std::pair<const World*, SceneManager*>>& Attached() {
    static std::vector<std::pair<const World*, SceneManager*>> managers;
    return managers;
}

}  // namespace

struct SceneManager::Request {
    std::shared_ptr<AsyncSceneLoad> operation;
    std::unique_ptr<SceneFile> file;  // loads only
    Handle<Scene> target;             // unloads only
    // Stays false for unloads, which therefore skip the staged wait and are carried as soon as
    // they reach the front.
    bool async = false;
};

SceneManager::SceneManager(ContentStore& store, World& world) : store_(store), world_(world) {
    Attached().emplace_back(&world, this);
}

SceneManager::~SceneManager() {
    auto& managers = Attached();
    std::erase_if(managers, [this](const auto& entry) { return entry.second == this; });
}

SceneManager* SceneManager::Find(const World& world) {
    const auto& managers = Attached();
    // Searched from the back, so with several managers on one world the latest wins, and an
    // earlier one is found again once that one is destroyed.
    for (auto it = managers.rbegin(); it != managers.rend(); ++it) {
        if (it->first == &world)
            return it->second;
    }
    return nullptr;
}

int SceneManager::BuildSceneCount() const {
    return store_.GetProject().SceneCount();
}

const std::string& SceneManager::BuildSceneName(int buildIndex) const {
    return store_.GetProject().SceneName(buildIndex);
}

std::filesystem::path SceneManager::BuildScenePath(int buildIndex) const {
    return store_.GetProject().ScenePath(buildIndex);
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    return store_.GetProject().SceneIndex(name);
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    // True means the load was queued, not that the scene exists yet.
    return QueueLoad(buildIndex, mode, false) != nullptr;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Cannot load the scene '" + std::string(name) + "': it is not in the build list");
        return false;
    }
    return LoadScene(index, mode);
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return QueueLoad(buildIndex, mode, true);
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Cannot load the scene '" + std::string(name) + "': it is not in the build list");
        return nullptr;
    }
    return LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncSceneLoad> SceneManager::QueueLoad(int buildIndex, LoadSceneMode mode, bool async) {
    const std::string& name = BuildSceneName(buildIndex);
    // An index outside the build list gives an empty name, so this is also the range check.
    if (name.empty()) {
        Log::Error("Cannot load the scene with build index " + std::to_string(buildIndex) +
                   ": it is not in the build list");
        return nullptr;
    }
    auto file = SceneFile::Read(store_.GetProject().ContentFolder() / BuildScenePath(buildIndex), errors_);
    if (!file) {
        Log::Error("Cannot load the scene '" + name + "' (build index " + std::to_string(buildIndex) +
                   "): its file cannot be read");
        return nullptr;
    }
    auto request = std::make_unique<Request>();
    request->operation = std::shared_ptr<AsyncSceneLoad>(new AsyncSceneLoad(buildIndex, name, mode, false));
    request->file = std::move(file);
    request->async = async;
    auto operation = request->operation;
    queue_.push_back(std::move(request));
    return operation;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::UnloadSceneAsync(Scene* scene) {
    bool loaded = false;
    // Looks for the pointer among the world's scenes; a null scene skips the loop and leaves
    // loaded false.
    for (std::size_t i = 0; scene && i < world_.GetSceneCount(); ++i)
        loaded = loaded || world_.GetSceneAt(i) == scene;
    if (!loaded) {
        Log::Error(scene ? "Cannot unload the scene '" + scene->GetName() + "': it is not a loaded scene"
                         : std::string("Cannot unload a scene that does not exist"));
        return nullptr;
    }
    // Counts the scenes loaded now, not the loads still queued. CompleteUnload tests again, since
    // the count can drop before the request is carried.
    if (world_.GetSceneCount() == 1) {
        Log::Error("Cannot unload the scene '" + scene->GetName() + "': it is the only loaded scene");
        return nullptr;
    }
    auto request = std::make_unique<Request>();
    // The mode has no meaning for an unload; the final true is what makes Carry choose
    // CompleteUnload.
    request->operation = std::shared_ptr<AsyncSceneLoad>(
        new AsyncSceneLoad(scene->GetBuildIndex(), scene->GetName(), LoadSceneMode::Single, true));
    request->target = scene;
    auto operation = request->operation;
    queue_.push_back(std::move(request));
    return operation;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::UnloadSceneAsync(int buildIndex) {
    if (Scene* scene = FindLoadedScene(buildIndex))
        return UnloadSceneAsync(scene);
    Log::Error("Cannot unload the scene with build index " + std::to_string(buildIndex) +
               ": it is not loaded");
    return nullptr;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::UnloadSceneAsync(std::string_view name) {
    if (Scene* scene = FindLoadedScene(name))
        return UnloadSceneAsync(scene);
    Log::Error("Cannot unload the scene '" + std::string(name) + "': it is not loaded");
    return nullptr;
}

void SceneManager::ProcessPendingLoads() {
    // Only what was asked before this boundary; requests made by the callbacks below wait.
    std::size_t remaining = queue_.size();
    // The empty test guards front() in case a callback calls this method again and drains the
    // queue below remaining.
    while (remaining > 0 && !queue_.empty()) {
        Request& front = *queue_.front();
        if (front.async) {
            AsyncSceneLoad& operation = *front.operation;
            // Only the front request advances, by one stage per call. Starting at 0 with
            // kStagesToReady at 2, the first call returns and the second may carry it.
            if (operation.stage_ < AsyncSceneLoad::kStagesToReady)
                ++operation.stage_;
            if (operation.stage_ < AsyncSceneLoad::kStagesToReady || !operation.allowSceneActivation_)
                return;
        }
        // Taken off the queue before it is carried, so callbacks can queue more requests, and the
        // local pointer keeps the request and its file alive meanwhile.
        std::unique_ptr<Request> request = std::move(queue_.front());
        queue_.pop_front();
        --remaining;
        Carry(*request);
    }
}

void SceneManager::Carry(Request& request) {
    if (request.operation->IsUnload()) {
        CompleteUnload(request);
    } else {
        CompleteLoad(request);
    }
}

void SceneManager::CompleteLoad(Request& request) {
    AsyncSceneLoad& operation = *request.operation;
    const bool single = operation.Mode() == LoadSceneMode::Single;
    if (single) {
        // Collected first because unloading changes the world's list: with A and B loaded,
        // removing A moves B to index 0 and a direct loop would miss it. The handles also skip
        // scenes that a callback has already unloaded.
        std::vector<Handle<Scene>> old;
        for (std::size_t i = 0; i < world_.GetSceneCount(); ++i)
            old.emplace_back(world_.GetSceneAt(i));
        for (const Handle<Scene>& scene : old) {
            if (scene)
                UnloadNow(*scene);
        }
    }
    // Evaluated after the unloads above, so an additive load becomes active only when no scene is
    // active.
    const bool becomesActive = single || world_.GetActiveScene() == nullptr;
    Scene* scene = world_.CreateScene(operation.SceneName(), request.file->File(), operation.BuildIndex());
    // Set before the objects are activated, so their callbacks already see the new scene as the
    // active one.
    if (becomesActive)
        world_.SetActiveScene(scene);
    const Handle<Scene> handle(scene);
    request.file->Build(*scene, store_, errors_);
    world_.ActivateNewObjects(*scene);

    operation.scene_ = handle;
    // Set before the event, so listeners find the operation finished.
    operation.done_ = true;
    // A callback of the new objects may have unloaded the scene already.
    if (handle)
        onSceneLoaded.Raise(*handle, operation.Mode());
    // A listener of onSceneLoaded may have unloaded the scene or made another one active; then
    // this change is no longer announced. The previous scene is passed as null because it was
    // unloaded above or there was none.
    if (becomesActive && handle && world_.GetActiveScene() == handle.Get())
        onActiveSceneChanged.Raise(nullptr, handle.Get());
}

void SceneManager::CompleteUnload(Request& request) {
    AsyncSceneLoad& operation = *request.operation;
    // Set on every path, so an operation whose scene has gone or whose unload is refused does not
    // stay pending.
    operation.done_ = true;
    Scene* scene = request.target.Get();
    if (!scene)
        return;
    if (world_.GetSceneCount() == 1) {
        Log::Error("Cannot unload the scene '" + scene->GetName() + "': it is the only loaded scene");
        return;
    }
    // Read before UnloadNow, after which the scene pointer must not be used; hence also the null
    // for the previous scene.
    const bool wasActive = world_.GetActiveScene() == scene;
    UnloadNow(*scene);
    if (wasActive)
        onActiveSceneChanged.Raise(nullptr, world_.GetActiveScene());
}

void SceneManager::UnloadNow(Scene& scene) {
    const Handle<Scene> handle(&scene);
    for (SceneObject* root : scene.GetRootObjects()) {
        world_.DestroyImmediate(root);
    }
    // Destroying the objects can run callbacks that unload the scene themselves.
    if (!handle)
        return;
    // Listeners still get an existing Scene, but its root objects have been destroyed. The handle
    // is tested once more because a listener may unload it too.
    onSceneUnloaded.Raise(scene);
    if (handle)
        world_.UnloadScene(handle.Get());
}

Scene* SceneManager::GetActiveScene() const {
    return world_.GetActiveScene();
}

bool SceneManager::SetActiveScene(Scene* scene) {
    Scene* previous = world_.GetActiveScene();
    // Choosing the scene that is already active succeeds without raising the event. A null scene
    // is left to the world to accept or refuse.
    if (scene && scene == previous)
        return true;
    if (!world_.SetActiveScene(scene))
        return false;
    onActiveSceneChanged.Raise(previous, scene);
    return true;
}

std::size_t SceneManager::LoadedSceneCount() const {
    return world_.GetSceneCount();
}

Scene* SceneManager::GetLoadedScene(std::size_t index) const {
    return world_.GetSceneAt(index);
}

Scene* SceneManager::FindLoadedScene(std::string_view name) const {
    return world_.FindScene(name);
}

Scene* SceneManager::FindLoadedScene(int buildIndex) const {
    // Scenes can share a build index when one is loaded twice additively; the first in the world's
    // order is returned.
    for (std::size_t i = 0; i < world_.GetSceneCount(); ++i) {
        if (world_.GetSceneAt(i)->GetBuildIndex() == buildIndex)
            return world_.GetSceneAt(i);
    }
    return nullptr;
}

}  // namespace Engine
