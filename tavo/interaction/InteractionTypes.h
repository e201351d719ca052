#pragma once
// The explicit registration list of the interaction and input subsystem.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterInteractionTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
