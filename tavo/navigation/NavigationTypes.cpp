/*
 * Enters the navigation components in the type registry, each under its string name and with its
 * base class. NavMeshBase comes before NavigationMesh, which names it as its base, so the registry
 * learns that chain in order.
 */
#include "tavo/navigation/NavigationTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/navigation/NavigationManager.h"
#include "tavo/navigation/NavigationMesh.h"
#include "tavo/navigation/Paths.h"

namespace Tavo {

void RegisterNavigationTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<NavigationManager>("NavigationManager", TypeKind::Component).Base<Engine::Component>();
    registry.Register<NavMeshBase>("NavMeshBase", TypeKind::Component).Base<Engine::Component>();
    registry.Register<NavigationMesh>("NavigationMesh", TypeKind::Component).Base<NavMeshBase>();
    registry.Register<Paths>("Paths", TypeKind::Component).Base<Engine::Component>();
}

}  // namespace Tavo
