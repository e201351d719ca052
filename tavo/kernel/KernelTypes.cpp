/*
 * Enters the kernel's configuration assets and components in the type registry, each under its
 * class name and with its engine base.
 */
#include "tavo/kernel/KernelTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/References.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"

namespace Tavo {

void RegisterKernelTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<SettingsManager>("SettingsManager", TypeKind::Asset).Base<Engine::Asset>();
    registry.Register<References>("References", TypeKind::Asset).Base<Engine::Asset>();
    registry.Register<ManagerPackage>("ManagerPackage", TypeKind::Asset).Base<Engine::Asset>();

    // The order number is read from StateHandler itself, so the class and its registration cannot
    // drift apart.
    registry.Register<StateHandler>("StateHandler", TypeKind::Component)
        .Base<Engine::Component>()
        .ExecutionOrder(StateHandler::kExecutionOrder);
    // The names of StateHandler and of these components also stand in the
    // KickStarter::FindSlotService table, which looks components up by type name, so a rename has
    // to be made in both places.
    registry.Register<KickStarter>("KickStarter", TypeKind::Component).Base<Engine::Component>();
    registry.Register<EventManager>("EventManager", TypeKind::Component).Base<Engine::Component>();
    registry.Register<SceneSettings>("SceneSettings", TypeKind::Component).Base<Engine::Component>();
    registry.Register<ConstantID>("ConstantID", TypeKind::Component).Base<Engine::Component>();
}

}  // namespace Tavo
