#pragma once
// The explicit registration list of the audio subsystem.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterAudioTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
