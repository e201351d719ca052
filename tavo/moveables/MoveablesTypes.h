#pragma once
// Registers the moveables subsystem's types (moveables, draggables, tracks, their remember
// component) in the type registry.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterMoveablesTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
