/*
 * Tells the engine's type registry about the level storage service and the components that
 * remember object state. The one function pairs each C++ class with a text name, a kind and a base
 * type. LevelStorage is registered directly on the engine's component type, while the remembering
 * components are registered on ConstantID.
 */
#include "tavo/levelstorage/LevelStorageTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/levelstorage/LevelStorage.h"
#include "tavo/levelstorage/Remember.h"
#include "tavo/levelstorage/RememberActionListParameters.h"
#include "tavo/levelstorage/RememberAnimator.h"
#include "tavo/levelstorage/RememberContainer.h"
#include "tavo/levelstorage/RememberConversation.h"
#include "tavo/levelstorage/RememberFootstepSounds.h"
#include "tavo/levelstorage/RememberHotspot.h"
#include "tavo/levelstorage/RememberMaterial.h"
#include "tavo/levelstorage/RememberNPC.h"
#include "tavo/levelstorage/RememberName.h"
#include "tavo/levelstorage/RememberNavMesh2D.h"
#include "tavo/levelstorage/RememberParticleSystem.h"
#include "tavo/levelstorage/RememberSound.h"
#include "tavo/levelstorage/RememberTimeline.h"
#include "tavo/levelstorage/RememberTransform.h"
#include "tavo/levelstorage/RememberTrigger.h"
#include "tavo/levelstorage/RememberVariables.h"
#include "tavo/levelstorage/RememberVideoPlayer.h"
#include "tavo/levelstorage/RememberVisibility.h"

namespace Tavo {

// Each class needs its complete definition here, which is why this source includes every component
// header while its own header only forward-declares the registry. A new remembering component in
// this folder needs both an include and a line below.
void RegisterLevelStorageTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    // The service is an ordinary component without a constant ID of its own, so its base differs
    // from all the lines that follow.
    registry.Register<LevelStorage>("LevelStorage", TypeKind::Component).Base<Engine::Component>();
    // The quoted name is what data uses to ask for the type, as in "type":
    // "RememberActionListParameters", so renaming a class must not change it by accident.
    registry.Register<RememberTransform>("RememberTransform", TypeKind::Component).Base<ConstantID>();
    registry.Register<RememberVisibility>("RememberVisibility", TypeKind::Component).Base<ConstantID>();
    registry.Register<RememberName>("RememberName", TypeKind::Component).Base<ConstantID>();
    registry.Register<RememberTrigger>("RememberTrigger", TypeKind::Component).Base<ConstantID>();
    registry.Register<RememberCollider>("RememberCollider", TypeKind::Component).Base<ConstantID>();
    registry.Register<RememberVariables>("RememberVariables", TypeKind::Component).Base<ConstantID>();
    registry.Register<RememberContainer>("RememberContainer", TypeKind::Component).Base<ConstantID>();
    registry.Register<RememberMaterial>("RememberMaterial", TypeKind::Component).Base<ConstantID>();
    registry.Register<RememberActionListParameters>("RememberActionListParameters", TypeKind::Component)
        .Base<ConstantID>();
    registry.Register<RememberVideoPlayer>("RememberVideoPlayer", TypeKind::Component).Base<ConstantID>();
    registry.Register<RememberAnimator>("RememberAnimator", TypeKind::Component).Base<ConstantID>();
    registry.Register<RememberTimeline>("RememberTimeline", TypeKind::Component).Base<ConstantID>();
    registry.Register<RememberHotspot>("RememberHotspot", TypeKind::Component).Base<ConstantID>();
    registry.Register<RememberNPC>("RememberNPC", TypeKind::Component).Base<ConstantID>();
    registry.Register<RememberConversation>("RememberConversation", TypeKind::Component).Base<ConstantID>();
    registry.Register<RememberSound>("RememberSound", TypeKind::Component).Base<ConstantID>();
    registry.Register<RememberNavMesh2D>("RememberNavMesh2D", TypeKind::Component).Base<ConstantID>();
    registry.Register<RememberFootstepSounds>("RememberFootstepSounds", TypeKind::Component)
        .Base<ConstantID>();
    // The base given is ConstantID, not Remember, because Remember itself is not registered here.
    registry.Register<RememberParticleSystem>("RememberParticleSystem", TypeKind::Component)
        .Base<ConstantID>();
}

}  // namespace Tavo
