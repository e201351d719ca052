#pragma once
// The set of loaded scenes, the survivors scene, the active scene, and everything that runs the
// object lifecycle: creating, instantiating, destroying, finding, and the per-frame passes.
// One thread; World::Instance() is the process-wide world.
//
// Ordering rules
// - Every pass (RunFixedUpdate, RunUpdate, RunLateUpdate, RunImmediateDraw) visits the enabled,
//   active components that declared the pass, sorted by (type execution order, creation order).
//   Lower execution order runs first (TypeBuilder::ExecutionOrder; 0 by default).
// - A pass is stable under changes made during it: components enabled or added during a pass join
//   from the next pass; components disabled or destroyed during it are skipped at once.
// - RunPendingStarts runs Start for every enabled component that has not started, in the same
//   (execution order, creation order) order. Each pass also runs a component's pending Start
//   right before its first callback, so Start always precedes the first FixedUpdate / Update /
//   LateUpdate / OnImmediateDraw.
// - Creating an object with CreateObject and adding components runs Awake + OnEnable at once.
//   Scene loads and Instantiate create a batch first (no callbacks), then activate it: Awake +
//   OnEnable for the whole batch sorted by (execution order, creation order = file order), and
//   Start later, before the first update.
// - Destroy(object) and Destroy(component) take effect in FlushDestroys (end of the frame), in the
//   order asked; Destroy(x, delay) in the first FlushDestroys at or after game time now + delay.
//   Destroying runs OnDisable on every live component of the subtree (depth-first, parent before
//   children, component order), then OnDestroy on every awoken one in the same order, then frees
//   the objects; handles to them read as empty afterwards. Right after a component's OnDestroy,
//   and after an object's components, the work each owns (WorkOwner.h) is cancelled through
//   GetOwnedWork(). A flush runs the callbacks of every
//   due object in order and frees them together at the end. Objects made under an object being
//   destroyed go with it without callbacks.
// - Game time for delays comes from SetGameTime, which the frame driver calls each frame (World
//   reads no clock itself, so tests and replays decide it).
// - Every callback runs inside an error guard: an exception is logged at Error level with the
//   object's name and the frame goes on with the next callback.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorkOwner.h"
#include "engine/core/detail/PassList.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The process-wide world.
    static World& Instance();
    // Destroys every object of every scene at once (OnDisable / OnDestroy run), unloads every
    // scene and clears the pass lists, pending starts and destroy queue; game time goes back to 0.
    void Reset();

    // --- Scenes ----------------------------------------------------------------------------
    // A new, empty, loaded scene appended to the loaded list (owned by the world). The first one
    // created becomes the active scene.
    Scene* CreateScene(std::string name, std::string path = {}, int buildIndex = -1);
    // The scene new objects go to by default; nullptr when no scene is loaded.
    Scene* GetActiveScene() const;
    // Only a loaded scene other than the survivors scene can be active; returns false otherwise.
    bool SetActiveScene(Scene* scene);
    // Loaded scenes in load order (the survivors scene is not among them).
    std::size_t GetSceneCount() const { return scenes_.size(); }
    Scene* GetSceneAt(std::size_t index) const;
    // The first loaded scene with that name, or nullptr.
    Scene* FindScene(std::string_view name) const;
    Scene& GetSurvivorsScene() const { return *survivors_; }
    // Destroys every object of the scene at once (OnDisable, then OnDestroy, root by root) and
    // removes the scene. When it was active, the first remaining loaded scene becomes active.
    // The survivors scene cannot be unloaded (refused with an error).
    void UnloadScene(Scene* scene);

    // --- Objects ---------------------------------------------------------------------------
    // A new, active, empty object named `name`: a child of `parent` when given (it then lies in
    // the parent's scene), else a root of `scene`, else of the active scene (a scene named
    // "Untitled" is created when there is none). Owned by its scene or parent.
    SceneObject* CreateObject(std::string name, Scene* scene = nullptr, SceneObject* parent = nullptr);
    // For scene loaders: like CreateObject, but neither the object nor components added to it get
    // any callback until ActivateNewObjects(scene). Children made under such an object wait too.
    SceneObject* CreateObjectForLoad(std::string name, Scene& scene, SceneObject* parent = nullptr);
    // Releases every object of `scene` made with CreateObjectForLoad: Awake + OnEnable for all of
    // their components (of objects active in the hierarchy) sorted by (execution order, creation
    // order); Start comes later, before each component's first update.
    void ActivateNewObjects(Scene& scene);

    // A deep copy of `original` and its subtree: names, activity, layers, tags, local placements,
    // and every component of a registered type, copied field by field through its VisitFields
    // (written to JSON and read into a fresh instance). References that point into the copied
    // subtree are redirected to the copies; references to anything else are kept. The copy's root
    // is named original's name + "(Clone)"; its descendants keep their names. It becomes a child
    // of `parent` or a root of `scene` (default: the active scene) with the original's local
    // placement; `position` / `rotation`, when given, set its world placement instead. The batch is then
    // activated (Awake + OnEnable as for a scene load). A component whose type is not registered
    // is left out with an error. Returns the copy, owned like any object.
    SceneObject* Instantiate(const SceneObject& original, Scene* scene = nullptr,
                             SceneObject* parent = nullptr, std::optional<Vector3> position = {},
                             std::optional<Quaternion> rotation = {});

    // Destroys the object (with its subtree) at the end of the frame, or, with a positive delay,
    // in the first flush at or after game time now + delaySeconds. Asking twice keeps the earlier
    // time. nullptr is ignored.
    void Destroy(SceneObject* object, double delaySeconds = 0);
    void Destroy(Component* component, double delaySeconds = 0);
    // Destroys at once (callbacks as described above). Safe to call from the object's own
    // callbacks; a second call while it is being destroyed does nothing.
    void DestroyImmediate(SceneObject* object);
    void DestroyImmediate(Component* component);

    // Moves a root object (with its subtree) into the survivors scene. A child object is refused
    // with a warning.
    void MarkSurvivesSceneChanges(SceneObject* object);
    // Moves a root object (with its subtree) to the end of `scene`'s roots. A child object is
    // refused with a warning.
    void MoveToScene(SceneObject* object, Scene* scene);

    // The holders of owned work (tasks, delayed calls, tweens) this world tells when an object or
    // component is destroyed. Not owned.
    OwnedWorkList& GetOwnedWork() { return ownedWork_; }

    // --- Finding ---------------------------------------------------------------------------
    // Scenes are searched in load order, then the survivors scene; objects depth-first in order.
    // Objects whose destruction has begun are not found.
    // The first object named `name` that is active in the hierarchy; nullptr when none.
    SceneObject* FindObject(std::string_view name) const;
    // "a/b/c": the first root named "a" (in the scene order above) under which the child path
    // "b/c" exists (SceneObject::FindChild). Inactive objects are found too. nullptr when none.
    SceneObject* FindByPath(std::string_view path) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    // Every component of type T (on objects active in the hierarchy unless includeInactive).
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Calls visit for each object in the order above; inactive ones (and their subtrees) are
    // skipped unless includeInactive. visit returns false to stop.
    template <class F>
    void ForEachObject(F&& visit, bool includeInactive = false) const;

    // --- Frame --------------------------------------------------------------------------
    // The game time (seconds) used by delayed destruction; the frame driver sets it each frame.
    void SetGameTime(double seconds) { gameTime_ = seconds; }
    double GetGameTime() const { return gameTime_; }

    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunImmediateDraw();
    // Destroys what Destroy asked for and whose time has come.
    void FlushDestroys();

    // Number of components currently registered for a pass (for tests and benchmarks).
    std::size_t PassSize(FramePass pass) const;

private:
    friend class SceneObject;
    friend class Component;

    struct PendingDestroy {
        Handle<SceneObject> object;
        Handle<Component> component;
        double dueTime;
        std::uint64_t order;
    };

    SceneObject* NewObject(std::string name, Scene* scene, SceneObject* parent, bool awaitActivation);
    static bool ReadyForCallbacks(const SceneObject& object);
    void AttachComponent(SceneObject& object, Component& component);
    // Brings a component's enable state in line with its object and flags (Awake, OnEnable,
    // OnDisable as needed).
    void Awaken(Component& component);
    void SyncEnabled(Component& component);
    void ActivateBatch(const std::vector<SceneObject*>& objects);
    void OnActivityChanged(const std::vector<SceneObject*>& changed);
    void Register(Component& component);
    void Unregister(Component& component);
    void QueueStart(Component& component);
    void StartNow(Component& component);
    void RunPass(FramePass pass);
    void DestroyObjectNow(SceneObject& object);
    // OnDisable, then OnDestroy, over the subtree; the objects stay in place until freed.
    void RunDestroyCallbacks(SceneObject& object);
    void FreeObjects(const std::vector<SceneObject*>& objects);
    // Ends the work of every object and component of the subtree, for those freed without destroy
    // callbacks (made beneath an object while it was being destroyed).
    void CancelWorkOfUncalled(SceneObject& object);
    // The destroy callbacks of every root, in order; the caller frees the scene's objects.
    void DestroyRoots(Scene& scene);
    void DestroyComponentNow(Component& component);
    void QueueDestroy(Handle<SceneObject> object, Handle<Component> component, double delaySeconds);
    detail::PassList& PassFor(FramePass pass);
    const detail::PassList& PassFor(FramePass pass) const;
    std::vector<Scene*> SearchOrder() const;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> survivors_;
    Scene* activeScene_ = nullptr;
    detail::PassList fixedUpdate_;
    detail::PassList update_;
    detail::PassList lateUpdate_;
    detail::PassList immediateDraw_;
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::uint64_t nextCreationOrder_ = 1;
    std::uint64_t nextDestroyOrder_ = 1;
    double gameTime_ = 0;
    OwnedWorkList ownedWork_;
};

template <class F>
void World::ForEachObject(F&& visit, bool includeInactive) const {
    // Depth-first walk; returns false when the visitor asked to stop.
    auto walk = [&](auto& self, SceneObject& object) -> bool {
        if (!includeInactive && !object.IsActiveInHierarchy())
            return true;
        if (!visit(object))
            return false;
        for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
            if (!self(self, *object.GetChild(i)))
                return false;
        }
        return true;
    };
    for (Scene* scene : SearchOrder()) {
        for (std::size_t i = 0; i < scene->GetRootCount(); ++i) {
            if (!walk(walk, *scene->GetRoot(i)))
                return;
        }
    }
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachObject(
        [&](SceneObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    ForEachObject(
        [&](SceneObject& object) {
            object.GetComponents<T>(found);
            return true;
        },
        includeInactive);
    return found;
}

}  // namespace Engine
