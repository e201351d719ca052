#pragma once
// The explicit registration list of the camera subsystem.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterCameraTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
