#pragma once
// The explicit registration list of the localisation subsystem.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterLocalisationTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
