#pragma once
// The explicit registration list of the scene display components.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterDisplayTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
