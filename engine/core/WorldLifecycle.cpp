// The parts of World that move components through their lifecycle: awaking, enabling,
// disabling and destroying.
#include <algorithm>
#include <unordered_set>

#include "engine/core/CallbackGuard.h"
#include "engine/core/World.h"
#include "engine/core/reflect/TypeRegistry.h"

namespace Engine {
namespace {

// Handles, since the callers run code that may add or remove components while they loop. One that
// has gone gives null and is skipped; one added meanwhile is not visited.
std::vector<Handle<Component>> ComponentHandles(const SceneObject& object) {
    std::vector<Handle<Component>> handles;
    handles.reserve(object.GetComponentCount());
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i)
        handles.emplace_back(object.GetComponentAt(i));
    return handles;
}

}  // namespace

bool World::ReadyForCallbacks(const SceneObject& object) {
    return object.IsActiveInHierarchy() && !object.awaitingActivation_ && !object.destroying_;
}

void World::AttachComponent(SceneObject& object, Component& component) {
    // Register sorts by both order values, so they are set before the component can go live.
    // Without type info the execution order is 0.
    component.creationOrder_ = nextCreationOrder_++;
    const TypeInfo* type = component.GetTypeInfo();
    component.executionOrder_ = type ? type->ExecutionOrder() : 0;
    if (ReadyForCallbacks(object)) {
        Awaken(component);
        SyncEnabled(component);
    }
}

void World::Awaken(Component& component) {
    if (component.awoken_ || component.destroyed_)
        return;
    component.awoken_ = true;
    GuardedCall(component, "Awake", [&component] { component.Awake(); });
}

// Brings live_ into line with the object's state and the component's enabled and destroyed flags,
// and runs OnEnable or OnDisable only on a change. Callers change the state first and then call
// this; calling it again with nothing changed does nothing.
void World::SyncEnabled(Component& component) {
    SceneObject& object = *component.owner_;
    const bool ready = ReadyForCallbacks(object) && !component.destroyed_;
    if (ready && !component.awoken_) {
        // Awake may destroy its own component, so the handle is checked before the reference is
        // used again. The repeated call finds awoken_ set and cannot enter this branch a second
        // time.
        const Handle<Component> handle(&component);
        Awaken(component);
        if (!handle)
            return;
        SyncEnabled(component);  // Awake may have changed the object or the flag
        return;
    }
    const bool should = ready && component.enabled_;
    if (should && !component.live_) {
        // live_ and the pass lists change before the callback, so an OnEnable that disables its
        // own component finds it live and gets a proper OnDisable.
        component.live_ = true;
        Register(component);
        if (!component.started_)
            QueueStart(component);
        GuardedCall(component, "OnEnable", [&component] { component.OnEnable(); });
    } else if (!should && component.live_) {
        component.live_ = false;
        Unregister(component);
        GuardedCall(component, "OnDisable", [&component] { component.OnDisable(); });
    }
}

// Wakes the objects in one order across the whole batch, not object by object. A component gets
// its Awake and OnEnable together, before the next in order has its turn.
void World::ActivateBatch(const std::vector<SceneObject*>& objects) {
    struct Item {
        Handle<Component> component;
        int order;
        std::uint64_t seq;
    };
    std::vector<Item> items;
    // Cleared on the whole batch before a callback runs, so an Awake that reaches a later object
    // finds it no longer held back.
    for (SceneObject* object : objects)
        object->awaitingActivation_ = false;
    for (SceneObject* object : objects) {
        if (!ReadyForCallbacks(*object))
            continue;
        for (const auto& component : object->components_) {
            items.push_back(Item{component.get(), component->executionOrder_, component->creationOrder_});
        }
    }
    // Lower execution order goes first and creation order settles ties: (0, 5), (-10, 7), (0, 3)
    // run as (-10, 7), (0, 3), (0, 5).
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    for (const Item& item : items) {
        if (Component* component = item.component.Get())
            SyncEnabled(*component);
    }
}

void World::OnActivityChanged(const std::vector<SceneObject*>& changed) {
    // Handles, because a callback may destroy objects later in the list.
    std::vector<Handle<SceneObject>> objects(changed.begin(), changed.end());
    // Goes in list order, without the sorting of ActivateBatch. SyncEnabled reads the state
    // afresh, so an object switched back by an earlier callback is left alone.
    for (const auto& handle : objects) {
        SceneObject* object = handle.Get();
        if (!object)
            continue;
        for (const auto& component : ComponentHandles(*object)) {
            if (Component* live = component.Get())
                SyncEnabled(*live);
        }
    }
}

void World::Register(Component& component) {
    const auto add = [&](FramePass pass) {
        if (HasPass(component.passes_, pass))
            PassFor(pass).Add(component, component.executionOrder_, component.creationOrder_);
    };
    add(FramePass::FixedUpdate);
    add(FramePass::Update);
    add(FramePass::LateUpdate);
    add(FramePass::ImmediateDraw);
}

// The passes and both order values must be the same as they were in Register, because
// PassList::Remove searches for the entry by its sort key.
void World::Unregister(Component& component) {
    const auto remove = [&](FramePass pass) {
        if (HasPass(component.passes_, pass))
            PassFor(pass).Remove(component, component.executionOrder_, component.creationOrder_);
    };
    remove(FramePass::FixedUpdate);
    remove(FramePass::Update);
    remove(FramePass::LateUpdate);
    remove(FramePass::ImmediateDraw);
}

void World::QueueStart(Component& component) {
    // Keeps a single entry for a component that is enabled, disabled and enabled again before
    // RunPendingStarts clears the flag.
    if (component.startQueued_)
        return;
    component.startQueued_ = true;
    pendingStarts_.emplace_back(&component);
}

void World::StartNow(Component& component) {
    // Set before the call, so a pass run from inside Start does not start the component again.
    component.started_ = true;
    GuardedCall(component, "Start", [&component] { component.Start(); });
}

// --- Destroying -----------------------------------------------------------------------------

void World::Destroy(SceneObject* object, double delaySeconds) {
    if (!object)
        return;
    object->destroyRequested_ = true;
    QueueDestroy(object, nullptr, delaySeconds);
}

void World::Destroy(Component* component, double delaySeconds) {
    if (!component)
        return;
    component->destroyRequested_ = true;
    QueueDestroy(nullptr, component, delaySeconds);
}

void World::QueueDestroy(Handle<SceneObject> object, Handle<Component> component, double delaySeconds) {
    // A negative delay counts as zero: at game time 10, a delay of 2.5 is due at 12.5 and a delay
    // of -1 at 10.
    pendingDestroys_.push_back(
        PendingDestroy{object, component, gameTime_ + std::max(0.0, delaySeconds), nextDestroyOrder_++});
}

// The limit of 16 rounds keeps callbacks that go on asking for destruction from holding the flush
// for ever; what is left stays queued for the next flush.
void World::FlushDestroys() {
    // Destroy callbacks may ask for more destruction; what is due by then goes in the same flush.
    for (int round = 0; round < 16; ++round) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (PendingDestroy& entry : pendingDestroys_) {
            (entry.dueTime <= gameTime_ ? due : later).push_back(std::move(entry));
        }
        // Put back before callbacks run, so that their new requests join the entries not yet due.
        pendingDestroys_ = std::move(later);
        if (due.empty())
            return;
        std::vector<Handle<SceneObject>> done;
        for (const PendingDestroy& entry : due) {
            SceneObject* object = entry.object.Get();
            // An object queued twice, or one below an object already handled, has destroying_ set
            // and is skipped.
            if (object && !object->destroying_) {
                RunDestroyCallbacks(*object);
                done.push_back(entry.object);
            }
            if (Component* component = entry.component.Get())
                DestroyImmediate(component);
        }
        // Queued objects are freed together after the round's callbacks; one that a callback has
        // already freed gives a null handle.
        std::vector<SceneObject*> alive;
        for (const auto& handle : done) {
            if (SceneObject* object = handle.Get())
                alive.push_back(object);
        }
        FreeObjects(alive);
    }
}

void World::DestroyImmediate(SceneObject* object) {
    if (object && !object->destroying_)
        DestroyObjectNow(*object);
}

void World::DestroyImmediate(Component* component) {
    if (component && !component->destroyed_)
        DestroyComponentNow(*component);
}

void World::DestroyObjectNow(SceneObject& object) {
    const Handle<SceneObject> handle(&object);
    RunDestroyCallbacks(object);
    if (SceneObject* alive = handle.Get())
        FreeObjects({alive});
}

// Marks the whole subtree first, then disables its live components, which SyncEnabled does because
// destroying_ makes their objects not ready, and last calls OnDestroy. Parents come before their
// children in both callback loops.
void World::RunDestroyCallbacks(SceneObject& object) {
    std::vector<Handle<SceneObject>> subtree;
    auto collect = [&subtree](auto& self, SceneObject& current) -> void {
        current.destroying_ = true;
        subtree.emplace_back(&current);
        for (const auto& child : current.children_)
            self(self, *child);
    };
    collect(collect, object);

    for (const auto& handle : subtree) {
        if (SceneObject* current = handle.Get()) {
            for (const auto& component : ComponentHandles(*current)) {
                if (Component* c = component.Get())
                    SyncEnabled(*c);
            }
        }
    }
    for (const auto& handle : subtree) {
        if (SceneObject* current = handle.Get()) {
            for (const auto& component : ComponentHandles(*current)) {
                Component* c = component.Get();
                if (!c || c->destroyed_)
                    continue;
                // Set before the call, so a DestroyImmediate of this component from its OnDestroy
                // does nothing. A component that was not awoken gets no OnDestroy, but its work is
                // still cancelled.
                c->destroyed_ = true;
                if (c->awoken_)
                    GuardedCall(*c, "OnDestroy", [c] { c->OnDestroy(); });
                ownedWork_.CancelOwnedBy(WorkOwner(*c));
            }
            ownedWork_.CancelOwnedBy(WorkOwner(*current));
        }
    }
}

// Reaches objects that joined the tree after RunDestroyCallbacks had collected it, such as a child
// added in an OnDestroy.
void World::CancelWorkOfUncalled(SceneObject& object) {
    // Those that had their callbacks own nothing any more, so telling them again costs little.
    const Handle<SceneObject> handle(&object);
    for (const auto& component : ComponentHandles(object)) {
        if (Component* c = component.Get())
            ownedWork_.CancelOwnedBy(WorkOwner(*c));
    }
    ownedWork_.CancelOwnedBy(WorkOwner(object));
    // By index and handle: a cancelled task's frame may change the tree as it goes.
    for (std::size_t i = 0; handle && i < object.children_.size(); ++i)
        CancelWorkOfUncalled(*object.children_[i]);
}

void World::FreeObjects(const std::vector<SceneObject*>& objects) {
    if (ownedWork_.Count() > 0) {
        std::vector<Handle<SceneObject>> handles(objects.begin(), objects.end());
        for (const auto& handle : handles) {
            if (SceneObject* object = handle.Get())
                CancelWorkOfUncalled(*object);
        }
    }
    // The whole set is marked first, since the test below looks for a marked parent. Freeing A and
    // its child B compacts only the list holding A; B goes with A.
    for (SceneObject* object : objects)
        object->freeing_ = true;
    // Each sibling list is compacted once, so freeing many objects is not quadratic. Objects below
    // another one being freed go with it.
    std::unordered_set<std::vector<std::unique_ptr<SceneObject>>*> lists;
    for (SceneObject* object : objects) {
        bool belowAnother = false;
        for (const SceneObject* p = object->parent_; p && !belowAnother; p = p->parent_)
            belowAnother = p->freeing_;
        if (!belowAnother)
            lists.insert(&object->SiblingList());
    }
    for (auto* list : lists) {
        std::erase_if(*list, [](const std::unique_ptr<SceneObject>& p) { return p->freeing_; });
    }
}

void World::DestroyComponentNow(Component& component) {
    const Handle<Component> handle(&component);
    // Makes SyncEnabled see the component as not ready, so a live one is unregistered and gets
    // OnDisable before OnDestroy. A nested DestroyImmediate of it also returns at once.
    component.destroyed_ = true;
    SyncEnabled(component);
    if (handle && component.awoken_)
        GuardedCall(component, "OnDestroy", [&component] { component.OnDestroy(); });
    if (!handle)
        return;  // its object went during the callbacks
    ownedWork_.CancelOwnedBy(WorkOwner(component));
    auto& components = component.owner_->components_;
    auto found = std::find_if(components.begin(), components.end(),
                              [&component](const auto& p) { return p.get() == &component; });
    if (found != components.end())
        components.erase(found);
}

}  // namespace Engine
