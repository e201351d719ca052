/*
 * Registers the timeline types under the names that content uses, with the base types they can
 * stand in for.
 */
#include "engine/timeline/TimelineTypes.h"

#include "engine/core/CoreTypes.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineDirector.h"

namespace Engine {

void RegisterTimelineTypes(TypeRegistry& registry) {
    // The director is registered last, so finding it means the whole list is done and a repeated
    // call changes nothing.
    if (registry.Find<TimelineDirector>())
        return;
    // Comes first because the entries below build on core types such as Asset and Component.
    RegisterEngineCoreTypes(registry);
    registry.Register<TimelineClip>("TimelineClip", TypeKind::Record);
    registry.Register<TimelineTrack>("TimelineTrack", TypeKind::Record);
    registry.Register<ActivationTrack>("ActivationTrack", TypeKind::Record).Base<TimelineTrack>();
    registry.Register<TimelineAsset>("TimelineAsset", TypeKind::Asset).Base<Asset>();
    registry.Register<TimelineDirector>("TimelineDirector", TypeKind::Component).Base<Component>();
}

}  // namespace Engine
