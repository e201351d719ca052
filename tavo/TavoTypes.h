#pragma once
// The framework's whole registration list: every tavo folder's list, bottom up. Call once per
// registry, after Engine::RegisterEngineCoreTypes.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterTavoTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
