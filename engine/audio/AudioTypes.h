#pragma once
// Registers the audio module's types (AudioClip, AudioMixer, AudioChannel) with a type registry.

namespace Engine {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace Engine
