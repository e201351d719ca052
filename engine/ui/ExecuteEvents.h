#pragma once
// Delivery of user-interface events to the components that implement a handler interface.
//
// Handlers are the enabled components of an active object that implement H. They are collected
// before the first is called, so a handler that adds or removes components changes the next
// delivery only; a handler destroyed by an earlier one is skipped. Each call runs inside an error
// guard.

#include <string_view>
#include <vector>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace Engine::ExecuteEvents {

template <class H>
bool CanHandle(const SceneObject& object) {
    if (!object.IsActiveInHierarchy())
        return false;
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (component->IsActiveAndEnabled() && dynamic_cast<H*>(component))
            return true;
    }
    return false;
}

// The first of `start` and its ancestors that can handle H; nullptr when none (or start is null).
template <class H>
SceneObject* GetEventHandler(SceneObject* start) {
    for (SceneObject* object = start; object; object = object->GetParent()) {
        if (CanHandle<H>(*object))
            return object;
    }
    return nullptr;
}

// Calls call(H&) on every handler of `target`; `what` names the event in error messages. Returns
// true when the object had a handler. A null target has none.
template <class H, class F>
bool Execute(SceneObject* target, std::string_view what, F&& call) {
    if (!target || !target->IsActiveInHierarchy())
        return false;
    std::vector<Handle<Component>> handlers;
    for (std::size_t i = 0; i < target->GetComponentCount(); ++i) {
        Component* component = target->GetComponentAt(i);
        if (component->IsActiveAndEnabled() && dynamic_cast<H*>(component))
            handlers.emplace_back(component);
    }
    for (const Handle<Component>& handle : handlers) {
        Component* component = handle.Get();
        if (!component || !component->IsActiveAndEnabled())
            continue;
        H* handler = dynamic_cast<H*>(component);
        GuardedCall(*component, what, [&] { call(*handler); });
    }
    return !handlers.empty();
}

// Execute on the first of `start` and its ancestors that can handle H; returns that object, or
// nullptr when none could.
template <class H, class F>
SceneObject* ExecuteHierarchy(SceneObject* start, std::string_view what, F&& call) {
    SceneObject* handlerObject = GetEventHandler<H>(start);
    if (handlerObject)
        Execute<H>(handlerObject, what, call);
    return handlerObject;
}

}  // namespace Engine::ExecuteEvents
