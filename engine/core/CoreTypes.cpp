/*
 * Registers the two base types; finding Component already there stands for both, so a repeated
 * call returns at once.
 */
#include "engine/core/CoreTypes.h"

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/reflect/TypeRegistry.h"

namespace Engine {

void RegisterEngineCoreTypes(TypeRegistry& registry) {
    if (registry.Find<Component>())
        return;
    registry.Register<Component>("Component", TypeKind::Component);
    registry.Register<Asset>("Asset", TypeKind::Asset);
}

}  // namespace Engine
