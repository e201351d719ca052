/*
 * Registers the scene subsystem's component types with the engine's type registry, each under its
 * class name and with Component as its base.
 */
#include "tavo/scenes/ScenesTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/scenes/LoadingScreen.h"
#include "tavo/scenes/MultiSceneChecker.h"
#include "tavo/scenes/PlayerStart.h"
#include "tavo/scenes/SceneChanger.h"
#include "tavo/scenes/SubScene.h"

namespace Tavo {

void RegisterScenesTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<SceneChanger>("SceneChanger", TypeKind::Component).Base<Engine::Component>();
    registry.Register<SubScene>("SubScene", TypeKind::Component).Base<Engine::Component>();
    registry.Register<PlayerStart>("PlayerStart", TypeKind::Component).Base<Engine::Component>();
    registry.Register<LoadingScreen>("LoadingScreen", TypeKind::Component).Base<Engine::Component>();
    registry.Register<LoadingProgress>("LoadingProgress", TypeKind::Component).Base<Engine::Component>();
    // Only this type gets an explicit execution order. The number comes from the class's own
    // constant, so it is kept in one place.
    registry.Register<MultiSceneChecker>("MultiSceneChecker", TypeKind::Component)
        .Base<Engine::Component>()
        .ExecutionOrder(MultiSceneChecker::kExecutionOrder);
}

}  // namespace Tavo
