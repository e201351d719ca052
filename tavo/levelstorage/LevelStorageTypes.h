#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

// Level storage and the Remember components.
void RegisterLevelStorageTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
