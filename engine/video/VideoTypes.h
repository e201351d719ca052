#pragma once
// The explicit registration list of video: the "VideoClip" asset and the "VideoPlayer" component.
// Registers the render types first when missing; a second call does nothing.

namespace Engine {

class TypeRegistry;

void RegisterVideoTypes(TypeRegistry& registry);

}  // namespace Engine
