/*
 * Adds the tween component to a type registry, using that component's own entry as the sign that
 * registration has already run.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "engine/tween/TweenOnEnable.h"
#include "engine/ui/UiTypes.h"

namespace Engine {

void RegisterTweenTypes(TypeRegistry& registry) {
    if (registry.Find<TweenOnEnable>())
        return;
    RegisterUiTypes(registry);
    registry.Register<TweenOnEnable>("TweenOnEnable", TypeKind::Component).Base<Component>();
}

}  // namespace Engine
