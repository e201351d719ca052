/*
 * Registers the audio types and the channel methods that can be reached by name through the type
 * registry.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/reflect/TypeRegistry.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& registry) {
    // AudioChannel is registered last, so finding it means the whole set is present and a repeated
    // call does nothing.
    if (registry.Find<AudioChannel>())
        return;
    // Comes first because the types below name Asset and Component as their bases.
    RegisterEngineCoreTypes(registry);
    registry.Register<AudioClip>("AudioClip", TypeKind::Asset).Base<Asset>();
    registry.Register<AudioMixer>("AudioMixer", TypeKind::Asset).Base<Asset>();
    registry.Register<AudioChannel>("AudioChannel", TypeKind::Component)
        .Base<Component>()
        .Method("Play", &AudioChannel::Play)
        .Method("Stop", &AudioChannel::Stop)
        .Method("Pause", &AudioChannel::Pause)
        .Method("UnPause", &AudioChannel::UnPause)
        .Method("PlayClipOnce", &AudioChannel::PlayClipOnce);
}

}  // namespace Engine
