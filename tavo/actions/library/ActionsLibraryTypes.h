#pragma once
// The registration list of the library of Action kinds.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterActionsLibraryTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
