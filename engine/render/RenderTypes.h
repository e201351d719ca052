#pragma once
// The explicit registration list of the render module: Texture, Sprite, Material (assets) and
// Renderer, SpriteRenderer, SortingGroup, Camera (components). Registers the core base types first
// when they are missing; a second call on the same registry does nothing.

namespace Engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace Engine
