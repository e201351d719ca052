#include "tavo/actions/ActionsTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/actions/ActionListAssetManager.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/actions/ActionsManager.h"

namespace Tavo {

void RegisterActionsTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<ActionListManager>("ActionListManager", TypeKind::Component).Base<Engine::Component>();
    registry.Register<ActionListAssetManager>("ActionListAssetManager", TypeKind::Component)
        .Base<Engine::Component>();
    registry.Register<ActionsManager>("ActionsManager", TypeKind::Asset).Base<Engine::Asset>();
}

}  // namespace Tavo
