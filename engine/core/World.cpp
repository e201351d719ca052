/*
 * Creates, clones, moves, finds and tears down trees of objects across the scenes. Scenes own
 * their roots and parents own their children, so an object changes place by moving its unique_ptr
 * between those lists. Objects made for a scene load or by Instantiate are built first and handed
 * to ActivateBatch afterwards. Unloading runs destroy callbacks first, then cancels the work of
 * objects left in the scene, and only then frees them. Callbacks may call back into the world, so
 * the loops around them work on copies or handles.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/reflect/ObjectCloner.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

LogContext ContextOf(const SceneObject& object) {
    return LogContext{object.GetName(), object.GetInstanceId()};
}

}  // namespace

// The survivors scene is held apart from scenes_, so the scene count, FindScene and SetActiveScene
// do not see it, while SearchOrder appends it for object searches.
World::World() : survivors_(new Scene(*this, "SurvivesSceneChanges", {}, -1, true)) {}

// Frees without callbacks: at process exit, game code must not run any more.
World::~World() = default;

World& World::Instance() {
    static World world;
    return world;
}

// SearchOrder returns a separate list, which lets UnloadScene erase from scenes_ during the loop.
// The survivors scene comes last and only loses its roots; the Scene itself stays in use. The
// order counters and the registered work holders are kept.
void World::Reset() {
    for (Scene* scene : std::vector<Scene*>(SearchOrder())) {
        if (scene->IsSurvivorsScene()) {
            DestroyRoots(*scene);
            for (std::size_t i = 0; i < scene->roots_.size(); ++i)
                CancelWorkOfUncalled(*scene->roots_[i]);
            scene->roots_.clear();
        } else {
            UnloadScene(scene);
        }
    }
    scenes_.clear();
    activeScene_ = nullptr;
    fixedUpdate_.Clear();
    update_.Clear();
    lateUpdate_.Clear();
    immediateDraw_.Clear();
    pendingStarts_.clear();
    pendingDestroys_.clear();
    gameTime_ = 0;
}

Scene* World::CreateScene(std::string name, std::string path, int buildIndex) {
    scenes_.push_back(
        std::unique_ptr<Scene>(new Scene(*this, std::move(name), std::move(path), buildIndex, false)));
    Scene* scene = scenes_.back().get();
    // Also holds after the last loaded scene was unloaded, so the next one created becomes active
    // again.
    if (!activeScene_)
        activeScene_ = scene;
    return scene;
}

Scene* World::GetActiveScene() const {
    return activeScene_;
}

bool World::SetActiveScene(Scene* scene) {
    // The pointer is only compared by address until it is found in scenes_, so nullptr or a scene
    // already removed gives false without being dereferenced.
    const bool loaded =
        std::any_of(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    if (!loaded || !scene->IsLoaded())
        return false;
    activeScene_ = scene;
    return true;
}

Scene* World::GetSceneAt(std::size_t index) const {
    return index < scenes_.size() ? scenes_[index].get() : nullptr;
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->GetName() == name)
            return scene.get();
    }
    return nullptr;
}

void World::UnloadScene(Scene* scene) {
    if (!scene || !scene->IsLoaded())
        return;
    if (scene->IsSurvivorsScene()) {
        Log::Error("The scene of objects that survive scene changes cannot be unloaded");
        return;
    }
    // Cleared before any callback runs, so a nested UnloadScene of this scene returns at once and
    // SetActiveScene refuses it. activeScene_ is not changed yet: if it names this scene, objects
    // that callbacks create without giving a scene still land here.
    scene->loaded_ = false;
    DestroyRoots(*scene);
    // Looked up only after the callbacks, because they may create or unload other scenes and so
    // invalidate an iterator taken earlier.
    auto found =
        std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    // Objects created in the scene by the destroy callbacks go with it, without callbacks; their
    // work ends all the same.
    for (std::size_t i = 0; i < scene->roots_.size(); ++i)
        CancelWorkOfUncalled(*scene->roots_[i]);
    // Keeps the scene alive until the function returns, so its objects are freed after scenes_ and
    // activeScene_ have stopped naming it.
    std::unique_ptr<Scene> removed = std::move(*found);
    scenes_.erase(found);
    if (activeScene_ == scene)
        activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

// Runs callbacks and leaves freeing to the caller. Each round takes the roots not yet being
// destroyed, so a root made by a callback in round 1 is picked up in round 2. The limit of 16
// rounds ends the loop even if callbacks keep making new roots.
void World::DestroyRoots(Scene& scene) {
    // Objects made in the scene by these callbacks get theirs too, so none is freed while live.
    for (int round = 0; round < 16; ++round) {
        // Handles rather than a walk over roots_, since a callback may add roots or destroy
        // another one from this round; the check before each call skips those already dealt with.
        std::vector<Handle<SceneObject>> roots;
        for (const auto& root : scene.roots_) {
            if (!root->destroying_)
                roots.emplace_back(root.get());
        }
        if (roots.empty())
            return;
        for (const auto& handle : roots) {
            SceneObject* root = handle.Get();
            if (root && !root->destroying_)
                RunDestroyCallbacks(*root);
        }
    }
}

std::vector<Scene*> World::SearchOrder() const {
    std::vector<Scene*> order;
    order.reserve(scenes_.size() + 1);
    for (const auto& scene : scenes_)
        order.push_back(scene.get());
    order.push_back(survivors_.get());
    return order;
}

SceneObject* World::NewObject(std::string name, Scene* scene, SceneObject* parent, bool awaitActivation) {
    if (parent) {
        scene = parent->scene_;
    } else if (!scene) {
        scene = activeScene_ ? activeScene_ : CreateScene("Untitled");
    }
    auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    SceneObject* created = object.get();
    created->scene_ = scene;
    created->parent_ = parent;
    created->awaitingActivation_ = awaitActivation || (parent && parent->awaitingActivation_);
    // Made under an object being destroyed: it goes with it, without callbacks.
    created->destroying_ = parent && parent->destroying_;
    // A new object is itself active, so its state in the hierarchy is simply the parent's: false
    // under an inactive parent, true for a root.
    created->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    (parent ? parent->children_ : scene->roots_).push_back(std::move(object));
    return created;
}

SceneObject* World::CreateObject(std::string name, Scene* scene, SceneObject* parent) {
    return NewObject(std::move(name), scene, parent, false);
}

SceneObject* World::CreateObjectForLoad(std::string name, Scene& scene, SceneObject* parent) {
    return NewObject(std::move(name), &scene, parent, true);
}

// Gathers the waiting objects depth-first, each parent before its children, and finishes the walk
// before activation, because callbacks may change the trees being walked. Objects that are not
// waiting are left out, but their children are still visited.
void World::ActivateNewObjects(Scene& scene) {
    std::vector<SceneObject*> waiting;
    auto collect = [&waiting](auto& self, SceneObject& object) -> void {
        if (object.awaitingActivation_)
            waiting.push_back(&object);
        for (const auto& child : object.children_)
            self(self, *child);
    };
    for (const auto& root : scene.roots_)
        collect(collect, *root);
    ActivateBatch(waiting);
}

SceneObject* World::Instantiate(const SceneObject& original, Scene* scene, SceneObject* parent,
                                std::optional<Vector3> position, std::optional<Quaternion> rotation) {
    // A parent decides the scene even when a different one is passed.
    Scene* target = parent         ? parent->scene_
                    : scene        ? scene
                    : activeScene_ ? activeScene_
                                   : CreateScene("Untitled");
    ObjectCloner cloner(*this);
    SceneObject* copy = cloner.Clone(original, *target, parent);
    copy->SetName(original.GetName() + "(Clone)");
    if (rotation)
        copy->transform_.SetRotation(*rotation);
    if (position)
        copy->transform_.SetPosition(*position);
    // Activation comes last so that Awake and OnEnable already see the copy's final name and world
    // placement.
    ActivateBatch(cloner.Copies());
    return copy;
}

void World::MarkSurvivesSceneChanges(SceneObject* object) {
    if (!object)
        return;
    // Checked here as well as in MoveToScene, which returns silently for an object already in the
    // target scene; a child lying in the survivors scene thus still gets this warning.
    if (object->parent_) {
        Log::Warning("Only root objects can survive scene changes; '" + object->GetPath() + "' has a parent",
                     ContextOf(*object));
        return;
    }
    MoveToScene(object, survivors_.get());
}

void World::MoveToScene(SceneObject* object, Scene* scene) {
    if (!object || !scene || object->scene_ == scene)
        return;
    if (object->parent_) {
        Log::Warning(
            "Only root objects can be moved to another scene; '" + object->GetPath() + "' has a parent",
            ContextOf(*object));
        return;
    }
    // Ownership rests in this local between the two root lists; the object keeps its address, so
    // pointers to it stay valid.
    std::unique_ptr<SceneObject> moved = object->DetachFromSiblings();
    object->SetSceneRecursive(scene);
    scene->roots_.push_back(std::move(moved));
}

SceneObject* World::FindObject(std::string_view name) const {
    SceneObject* found = nullptr;
    ForEachObject([&](SceneObject& object) {
        if (object.GetName() == name)
            found = &object;
        // Returning false stops the walk, so the first match is kept and later objects with the
        // same name are not visited.
        return found == nullptr;
    });
    return found;
}

// One leading slash is optional. For "/a/b/c" the slash is dropped, the root name is "a" and "b/c"
// goes to FindChild. Several roots may be named "a", so a failed child search moves on to the next
// root instead of giving up.
SceneObject* World::FindByPath(std::string_view path) const {
    if (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    if (path.empty())
        return nullptr;
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (Scene* scene : SearchOrder()) {
        for (const auto& root : scene->roots_) {
            if (root->GetName() != rootName)
                continue;
            if (slash == std::string_view::npos)
                return root.get();
            if (SceneObject* found = root->FindChild(path.substr(slash + 1)))
                return found;
        }
    }
    return nullptr;
}

}  // namespace Engine
