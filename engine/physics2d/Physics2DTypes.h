#pragma once
// The explicit registration list of the 2D physics layer: "Collider2D" (abstract), "BoxCollider2D",
// "CircleCollider2D" and "PolygonCollider2D", all components. Registers the core types first if
// needed; a second call on the same registry does nothing.

namespace Engine {

class TypeRegistry;

void RegisterPhysics2DTypes(TypeRegistry& registry);

}  // namespace Engine
