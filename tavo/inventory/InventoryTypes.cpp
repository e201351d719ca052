/*
 * Ties the inventory and objectives classes to the names and kinds by which the engine's
 * TypeRegistry knows them, all in one explicit call.
 */
#include "tavo/inventory/InventoryTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/inventory/Container.h"
#include "tavo/inventory/InvVarList.h"
#include "tavo/inventory/InventoryManager.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/objectives/RuntimeObjectives.h"

namespace Tavo {

void RegisterInventoryTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<RuntimeInventory>("RuntimeInventory", TypeKind::Component).Base<Engine::Component>();
    registry.Register<RuntimeObjectives>("RuntimeObjectives", TypeKind::Component).Base<Engine::Component>();
    registry.Register<Container>("Container", TypeKind::Component).Base<Engine::Component>();
    registry.Register<InventoryManager>("InventoryManager", TypeKind::Asset).Base<Engine::Asset>();
    // Takes its name from the IAttributeList constant instead of a literal, and unlike the entries
    // above it declares no base.
    registry.Register<InvVarList>(IAttributeList::kTypeName, TypeKind::Record);
}

}  // namespace Tavo
