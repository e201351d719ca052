/*
 * Registers the render module's asset and component types, each with its base type, in a type
 * registry.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/CoreTypes.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace Engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    // SpriteRenderer stands for the whole list: once it is found, the rest is taken as registered.
    if (registry.Find<SpriteRenderer>())
        return;
    // The core types come first because Asset and Component are named as bases below; likewise
    // Renderer precedes SpriteRenderer.
    RegisterEngineCoreTypes(registry);
    registry.Register<Texture>("Texture", TypeKind::Asset).Base<Asset>();
    registry.Register<Sprite>("Sprite", TypeKind::Asset).Base<Asset>();
    registry.Register<Material>("Material", TypeKind::Asset).Base<Asset>();
    registry.Register<Renderer>("Renderer", TypeKind::Component).Base<Component>();
    registry.Register<SpriteRenderer>("SpriteRenderer", TypeKind::Component).Base<Renderer>();
    registry.Register<SortingGroup>("SortingGroup", TypeKind::Component).Base<Component>();
    registry.Register<Camera>("Camera", TypeKind::Component).Base<Component>();
}

}  // namespace Engine
