#include "tavo/characters/CharactersTypes.h"

#include "engine/core/reflect/TypeRegistry.h"

namespace Tavo {

void RegisterCharactersTypes(Engine::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace Tavo
