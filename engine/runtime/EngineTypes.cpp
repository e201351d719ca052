#include "engine/runtime/EngineTypes.h"

#include "engine/core/CoreTypes.h"
#include "engine/physics2d/Physics2DTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneTypes.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterEngineCoreTypes(registry);
    RegisterEngineSceneTypes(registry);
    RegisterPhysics2DTypes(registry);
    RegisterRenderTypes(registry);
}

}  // namespace Engine
