/*
 * Registers the types of the interaction subsystem with the registry, running the hotspot
 * registration first so that one call covers both. Each entry gives a type its name, its kind and
 * its base.
 */
#include "tavo/interaction/InteractionTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/hotspots/HotspotsTypes.h"
#include "tavo/interaction/ClickMarker.h"
#include "tavo/interaction/CursorManager.h"
#include "tavo/interaction/HotspotLabel.h"
#include "tavo/interaction/PlayerCursor.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/interaction/PlayerInteraction.h"
#include "tavo/interaction/PlayerMovement.h"
#include "tavo/interaction/PlayerQTE.h"

namespace Tavo {

void RegisterInteractionTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    RegisterHotspotsTypes(registry);
    // The name strings are what scene and asset data give as "type", as in {"type":
    // "ClickMarker"}, so renaming a class must leave its string alone. This entry is registered as
    // an asset, while the others below are components.
    registry.Register<CursorManager>("CursorManager", TypeKind::Asset).Base<Engine::Asset>();
    registry.Register<PlayerInput>("PlayerInput", TypeKind::Component).Base<Engine::Component>();
    registry.Register<PlayerInteraction>("PlayerInteraction", TypeKind::Component).Base<Engine::Component>();
    registry.Register<PlayerMovement>("PlayerMovement", TypeKind::Component).Base<Engine::Component>();
    registry.Register<PlayerCursor>("PlayerCursor", TypeKind::Component).Base<Engine::Component>();
    registry.Register<ClickMarker>("ClickMarker", TypeKind::Component).Base<Engine::Component>();
    registry.Register<HotspotLabel>("HotspotLabel", TypeKind::Component).Base<Engine::Component>();
    registry.Register<PlayerQTE>("PlayerQTE", TypeKind::Component).Base<Engine::Component>();
}

}  // namespace Tavo
