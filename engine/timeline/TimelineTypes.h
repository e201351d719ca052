#pragma once
// The explicit registration list of timelines: the "TimelineAsset" asset, the "TimelineDirector"
// component, the track kinds "TimelineTrack" and "ActivationTrack" and the clip kind
// "TimelineClip". The framework registers its own track and clip kinds with these as bases.

namespace Engine {

class TypeRegistry;

void RegisterTimelineTypes(TypeRegistry& registry);

}  // namespace Engine
