#include "tavo/characters/CharactersTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/characters/NavigationManager.h"

namespace Tavo {

void RegisterCharactersTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<NavigationManager>("NavigationManager", TypeKind::Component).Base<Engine::Component>();
}

}  // namespace Tavo
