/*
 * Enters the five hotspot component types in the caller's registry, each under a string name and
 * with Engine::Component as its base. Content files use such a name as a component's "type", as in
 * "Hotspot", so renaming one here also affects the content.
 */
#include "tavo/hotspots/HotspotsTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/hotspots/DetectHotspots.h"
#include "tavo/hotspots/Highlight.h"
#include "tavo/hotspots/Hotspot.h"
#include "tavo/hotspots/InteractiveBoundary.h"
#include "tavo/hotspots/Marker.h"

namespace Tavo {

void RegisterHotspotsTypes(Engine::TypeRegistry& registry) {
    using Engine::TypeKind;
    registry.Register<Hotspot>("Hotspot", TypeKind::Component).Base<Engine::Component>();
    registry.Register<Highlight>("Highlight", TypeKind::Component).Base<Engine::Component>();
    registry.Register<Marker>("Marker", TypeKind::Component).Base<Engine::Component>();
    registry.Register<InteractiveBoundary>("InteractiveBoundary", TypeKind::Component)
        .Base<Engine::Component>();
    registry.Register<DetectHotspots>("DetectHotspots", TypeKind::Component).Base<Engine::Component>();
}

}  // namespace Tavo
