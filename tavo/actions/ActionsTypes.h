#pragma once
// The explicit registration list of the action-list subsystem.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterActionsTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
