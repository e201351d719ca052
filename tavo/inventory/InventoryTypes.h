#pragma once
// The explicit registration list of the inventory, objectives and documents subsystem.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterInventoryTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
