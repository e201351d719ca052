#pragma once
// The explicit registration list of navigation.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterNavigationTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
