// The per-frame passes of World and the pending Start calls.
#include <algorithm>

#include "engine/core/CallbackGuard.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Engine {

detail::PassList& World::PassFor(FramePass pass) {
    // The const overload holds the one switch. Casting the const away is allowed because this
    // overload is called on a non-const World.
    return const_cast<detail::PassList&>(static_cast<const World*>(this)->PassFor(pass));
}

const detail::PassList& World::PassFor(FramePass pass) const {
    switch (pass) {
        case FramePass::FixedUpdate:
            return fixedUpdate_;
        case FramePass::LateUpdate:
            return lateUpdate_;
        case FramePass::ImmediateDraw:
            return immediateDraw_;
        // Update and None both end here.
        default:
            return update_;
    }
}

std::size_t World::PassSize(FramePass pass) const {
    return PassFor(pass).LiveCount();
}

void World::RunPendingStarts() {
    struct Item {
        Handle<Component> component;
        int order;
        std::uint64_t seq;
    };
    std::vector<Item> batch;
    batch.reserve(pendingStarts_.size());
    for (const auto& handle : pendingStarts_) {
        if (Component* component = handle.Get()) {
            batch.push_back(Item{handle, component->executionOrder_, component->creationOrder_});
        }
    }
    // Emptied before the calls, so a component queued by another's Start lands in the fresh list
    // and waits for the next run.
    pendingStarts_.clear();
    std::sort(batch.begin(), batch.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    for (const Item& item : batch) {
        Component* component = item.component.Get();
        if (!component)
            continue;
        // Cleared even when Start is not called, or QueueStart would refuse the component later.
        // started_ may be set by now, since RunPass also starts components.
        component->startQueued_ = false;
        // A component disabled meanwhile is queued again when next enabled.
        if (!component->started_ && component->live_)
            StartNow(*component);
    }
}

// Calls the pass's callback on the listed components in sorted order. Given None it walks the
// Update list, starting components that need it but calling no pass callback.
void World::RunPass(FramePass pass) {
    detail::PassList& list = PassFor(pass);
    list.Begin();
    // While this lives, a nested run of the same pass cannot rebuild the list in Begin(), so the
    // index of the outer loop stays valid.
    const detail::PassList::Iteration iteration(list);
    // The list is not reallocated during the loop: additions wait for the next Begin().
    for (std::size_t i = 0; i < list.Size(); ++i) {
        Component* component = list.At(i);
        if (!component)
            continue;
        // Covers a component enabled after the pending starts ran: its Start comes right before
        // its first pass callback. The entry is read again because Start may disable or destroy
        // the component, which sets the entry to null.
        if (!component->started_) {
            StartNow(*component);
            component = list.At(i);
            if (!component)
                continue;
        }
        switch (pass) {
            case FramePass::FixedUpdate:
                GuardedCall(*component, "FixedUpdate", [component] { component->FixedUpdate(); });
                break;
            case FramePass::Update:
                GuardedCall(*component, "Update", [component] { component->Update(); });
                break;
            case FramePass::LateUpdate:
                GuardedCall(*component, "LateUpdate", [component] { component->LateUpdate(); });
                break;
            case FramePass::ImmediateDraw:
                GuardedCall(*component, "OnImmediateDraw", [component] { component->OnImmediateDraw(); });
                break;
            case FramePass::None:
                break;
        }
    }
}

void World::RunFixedUpdate() {
    RunPass(FramePass::FixedUpdate);
}
void World::RunUpdate() {
    RunPass(FramePass::Update);
}
void World::RunLateUpdate() {
    RunPass(FramePass::LateUpdate);
}
void World::RunImmediateDraw() {
    RunPass(FramePass::ImmediateDraw);
}

}  // namespace Engine
