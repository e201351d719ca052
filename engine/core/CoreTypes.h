#pragma once
// The explicit registration list of this layer: the base types other layers derive from
// ("Component", "Asset"). Call once per registry, before registering derived types.

namespace Engine {

class TypeRegistry;

void RegisterEngineCoreTypes(TypeRegistry& registry);

}  // namespace Engine
