#pragma once
// The explicit registration list of the framework kernel: its components and configuration
// assets. Call after Engine::RegisterEngineCoreTypes; RegisterTavoTypes (tavo/TavoTypes.h) calls
// every folder's list in order.

namespace Engine {
class TypeRegistry;
}

namespace Tavo {

void RegisterKernelTypes(Engine::TypeRegistry& registry);

}  // namespace Tavo
