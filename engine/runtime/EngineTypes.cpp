#include "engine/runtime/EngineTypes.h"

#include "engine/core/CoreTypes.h"
#include "engine/scene/SceneTypes.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterEngineCoreTypes(registry);
    RegisterEngineSceneTypes(registry);
}

}  // namespace Engine
