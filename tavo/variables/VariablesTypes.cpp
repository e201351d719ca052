/*
 * Registers three component types and one asset type by name in the registry it is given, each
 * with its engine base class.
 */
#include "tavo/variables/VariablesTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/variables/LocalVariables.h"
#include "tavo/variables/RuntimeVariables.h"
#include "tavo/variables/Variables.h"
#include "tavo/variables/VariablesManager.h"

namespace Tavo {

void RegisterVariablesTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    // Kind and base go together in these calls: Component with Engine::Component, Asset with
    // Engine::Asset.
    registry.Register<RuntimeVariables>("RuntimeVariables", TypeKind::Component).Base<Engine::Component>();
    registry.Register<LocalVariables>("LocalVariables", TypeKind::Component).Base<Engine::Component>();
    registry.Register<Variables>("Variables", TypeKind::Component).Base<Engine::Component>();
    registry.Register<VariablesManager>("VariablesManager", TypeKind::Asset).Base<Engine::Asset>();
}

}  // namespace Tavo
