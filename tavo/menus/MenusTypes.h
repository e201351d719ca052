#pragma once
// The explicit registration list of the menu subsystem.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterMenusTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
