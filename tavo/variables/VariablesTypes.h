#pragma once
// The explicit registration list of the variables subsystem.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterVariablesTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
