#include "tavo/camera/CameraTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/camera/MainCamera.h"

namespace Tavo {

void RegisterCameraTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<MainCamera>("MainCamera", TypeKind::Component).Base<Engine::Component>();
}

}  // namespace Tavo
