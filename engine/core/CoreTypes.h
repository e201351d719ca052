#pragma once
// The explicit registration list of this layer: the base types other layers derive from
// ("Component", "Asset"). Call before registering derived types; a second call on the same
// registry does nothing.

namespace Engine {

class TypeRegistry;

void RegisterEngineCoreTypes(TypeRegistry& registry);

}  // namespace Engine
