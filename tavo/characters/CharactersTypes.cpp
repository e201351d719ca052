/*
 * Enters the character components in the type registry, each with its base class, so that NPC and
 * Player are known as kinds of Char. A new component of this subsystem needs a line here, with its
 * direct base.
 */
#include "tavo/characters/CharactersTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/characters/FollowSortingMap.h"
#include "tavo/characters/NPC.h"
#include "tavo/characters/Player.h"
#include "tavo/characters/SortingMap.h"

namespace Tavo {

void RegisterCharactersTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<Char>("Char", TypeKind::Component).Base<Engine::Component>();
    registry.Register<NPC>("NPC", TypeKind::Component).Base<Char>();
    registry.Register<Player>("Player", TypeKind::Component).Base<Char>();
    registry.Register<SortingMap>("SortingMap", TypeKind::Component).Base<Engine::Component>();
    registry.Register<FollowSortingMap>("FollowSortingMap", TypeKind::Component).Base<Engine::Component>();
}

}  // namespace Tavo
