#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

// The scene subsystem's types: the scene changer, sub-scenes, the start-up checker and player starts.
void RegisterScenesTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
