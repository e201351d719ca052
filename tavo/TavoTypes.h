#pragma once
// The framework's whole registration list: every tavo folder's list, bottom up. Call after
// Engine::RegisterEngineCoreTypes; a second call on the same registry does nothing.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterTavoTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
