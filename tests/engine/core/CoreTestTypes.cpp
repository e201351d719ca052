/*
 * Enters the engine's core types, the lifecycle recorder's types and then the test types into the
 * global registry, with their bases, aliases and methods callable by name.
 */
#include "tests/engine/core/CoreTestTypes.h"

#include "engine/core/CoreTypes.h"
#include "engine/core/reflect/TypeRegistry.h"

namespace Engine::Testing {

void RegisterCoreTestTypes() {
    TypeRegistry& registry = TypeRegistry::Global();
    // Mover stands for the whole list: once it is found, everything has been registered, and a
    // repeated call adds nothing twice.
    if (registry.Find<Mover>())
        return;
    RegisterEngineCoreTypes(registry);
    RegisterLifecycleRecorderTypes(registry);
    registry.Register<Behaviour>("Behaviour", TypeKind::Record);
    registry.Register<Wander>("Wander", TypeKind::Record).Base<Behaviour>().Alias("Roam");
    registry.Register<Chase>("Chase", TypeKind::Record).Base<Behaviour>();
    registry.Register<TestAsset>("TestAsset", TypeKind::Asset).Base<Asset>();
    registry.Register<Mover>("Mover", TypeKind::Component).Base<Component>().Alias("OldMover");
    registry.Register<Receiver>("Receiver", TypeKind::Component)
        .Base<Component>()
        .Method("TurnOn", &Receiver::TurnOn)
        .Method("SetCount", &Receiver::SetCount)
        .Method("Hit", &Receiver::Hit)
        .Method("Say", &Receiver::Say)
        .Method("Link", &Receiver::Link)
        .Method("Fail", &Receiver::Fail);
    // Only Shout is listed; the other methods belong to Receiver, named here as the base.
    registry.Register<LoudReceiver>("LoudReceiver", TypeKind::Component)
        .Base<Receiver>()
        .Method("Shout", &LoudReceiver::Shout);
}

}  // namespace Engine::Testing
