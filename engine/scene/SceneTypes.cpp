/*
 * Adds three scene types to a registry, each with its kind and base class, and leaves a registry
 * that already has them unchanged.
 */
#include "engine/scene/SceneTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "engine/scene/LoadSceneAfter.h"
#include "engine/scene/LogOnStart.h"
#include "engine/scene/TextAsset.h"

namespace Engine {

void RegisterEngineSceneTypes(TypeRegistry& registry) {
    // Finding LogOnStart alone is taken to mean that all three are present.
    if (registry.Find<LogOnStart>())
        return;
    registry.Register<TextAsset>("TextAsset", TypeKind::Asset).Base<Asset>();
    registry.Register<LogOnStart>("LogOnStart", TypeKind::Component).Base<Component>();
    registry.Register<LoadSceneAfter>("LoadSceneAfter", TypeKind::Component).Base<Component>();
}

}  // namespace Engine
