/*
 * Delivers one trigger contact to the components the receiver has when the call begins: it takes
 * handles to them first and resolves each again just before its guarded callback, so callbacks may
 * add or destroy components meanwhile.
 */
#include "engine/core/TriggerDispatch.h"

#include <vector>

#include "engine/core/CallbackGuard.h"

namespace Engine {

void DispatchTrigger(TriggerPhase phase, SceneObject& receiver, Component& other) {
    std::vector<Handle<Component>> receivers;
    receivers.reserve(receiver.GetComponentCount());
    for (std::size_t i = 0; i < receiver.GetComponentCount(); ++i)
        receivers.emplace_back(receiver.GetComponentAt(i));
    const Handle<Component> otherHandle(&other);
    for (const auto& handle : receivers) {
        Component* component = handle.Get();
        Component* contact = otherHandle.Get();
        // Checked on each turn because an earlier callback may have destroyed either side; once
        // the contact is gone, the remaining receivers are skipped too.
        if (!component || !contact)
            continue;
        switch (phase) {
            case TriggerPhase::Enter:
                GuardedCall(*component, "OnTriggerEnter", [=] { component->OnTriggerEnter(*contact); });
                break;
            case TriggerPhase::Stay:
                GuardedCall(*component, "OnTriggerStay", [=] { component->OnTriggerStay(*contact); });
                break;
            case TriggerPhase::Exit:
                GuardedCall(*component, "OnTriggerExit", [=] { component->OnTriggerExit(*contact); });
                break;
        }
    }
}

}  // namespace Engine
