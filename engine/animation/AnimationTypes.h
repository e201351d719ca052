#pragma once
// The explicit registration list of sprite animation: the "AnimationClip" asset and the "Animator"
// component. Registers the render types first when missing; a second call does nothing.

namespace Engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace Engine
