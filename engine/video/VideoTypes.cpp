/*
 * Registers the video clip asset and its player, after the render types.
 */
#include "engine/video/VideoTypes.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

void RegisterVideoTypes(TypeRegistry& registry) {
    // The player is registered last, so finding it means the whole list has run.
    if (registry.Find<VideoPlayer>())
        return;
    RegisterRenderTypes(registry);
    registry.Register<VideoClip>("VideoClip", TypeKind::Asset).Base<Asset>();
    // Only these three methods are registered by name; Prepare and SetTime are not.
    registry.Register<VideoPlayer>("VideoPlayer", TypeKind::Component)
        .Base<Component>()
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}

}  // namespace Engine
