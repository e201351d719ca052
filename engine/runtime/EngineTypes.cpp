/*
 * Fills a type registry by calling the registration function of each engine module in turn, then
 * adds the one diagnostic component that this layer owns itself.
 */
#include "engine/runtime/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/physics2d/Physics2DTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/runtime/diagnostics/LogOnTap.h"
#include "engine/scene/SceneTypes.h"
#include "engine/timeline/TimelineTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoTypes.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterEngineCoreTypes(registry);
    RegisterEngineSceneTypes(registry);
    RegisterPhysics2DTypes(registry);
    RegisterRenderTypes(registry);
    RegisterUiTypes(registry);
    RegisterTweenTypes(registry);
    RegisterAnimationTypes(registry);
    RegisterTimelineTypes(registry);
    RegisterVideoTypes(registry);
    RegisterAudioTypes(registry);
    // The lookup comes first so that a second call with the same registry leaves the existing
    // LogOnTap entry alone instead of registering it again.
    if (!registry.Find<LogOnTap>()) {
        registry.Register<LogOnTap>("LogOnTap", TypeKind::Component).Base<Component>();
    }
}

}  // namespace Engine
