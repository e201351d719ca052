#pragma once
// The explicit registration list of the speech subsystem.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterSpeechTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
