#include "tavo/levelstorage/LevelStorageTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/levelstorage/LevelStorage.h"

namespace Tavo {

void RegisterLevelStorageTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<LevelStorage>("LevelStorage", TypeKind::Component).Base<Engine::Component>();
}

}  // namespace Tavo
