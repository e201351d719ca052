/*
 * Adds the 2D collider components to a type registry, the shared base ahead of the three concrete
 * colliders that name it as their base.
 */
#include "engine/physics2d/Physics2DTypes.h"

#include "engine/core/CoreTypes.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"

namespace Engine {

void RegisterPhysics2DTypes(TypeRegistry& registry) {
    // Collider2D is the first collider registered below, so finding it is taken to mean the whole
    // list is present.
    if (registry.Find<Collider2D>())
        return;
    RegisterEngineCoreTypes(registry);
    registry.Register<Collider2D>("Collider2D", TypeKind::Component).Base<Component>();
    registry.Register<BoxCollider2D>("BoxCollider2D", TypeKind::Component).Base<Collider2D>();
    registry.Register<CircleCollider2D>("CircleCollider2D", TypeKind::Component).Base<Collider2D>();
    registry.Register<PolygonCollider2D>("PolygonCollider2D", TypeKind::Component).Base<Collider2D>();
}

}  // namespace Engine
