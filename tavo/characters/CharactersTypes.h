#pragma once
// The explicit registration list of the character and navigation subsystem.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterCharactersTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
