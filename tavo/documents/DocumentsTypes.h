#pragma once
// The explicit registration list of the documents subsystem.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterDocumentsTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
