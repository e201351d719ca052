#include "engine/animation/AnimationTypes.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/render/RenderTypes.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
    if (registry.Find<Animator>())
        return;
    RegisterRenderTypes(registry);
    registry.Register<AnimationClip>("AnimationClip", TypeKind::Asset).Base<Asset>();
    // After the other components' updates, so states set in Update show in the same frame.
    registry.Register<Animator>("Animator", TypeKind::Component).Base<Component>().ExecutionOrder(1000);
}

}  // namespace Engine
