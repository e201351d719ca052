/*
 * Tells the engine's type registry about the scene and save types by name: SceneManager as an
 * asset, SaveSystem and Options as components, each with its engine base class.
 */
#include "tavo/save/SaveTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/save/Options.h"
#include "tavo/save/SaveSystem.h"
#include "tavo/save/SceneManager.h"

namespace Tavo {

void RegisterSaveTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<SceneManager>("SceneManager", TypeKind::Asset).Base<Engine::Asset>();
    registry.Register<SaveSystem>("SaveSystem", TypeKind::Component).Base<Engine::Component>();
    registry.Register<Options>("Options", TypeKind::Component).Base<Engine::Component>();
}

}  // namespace Tavo
