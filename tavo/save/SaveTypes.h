#pragma once
// The explicit registration list of the scene and save subsystem.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterSaveTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
