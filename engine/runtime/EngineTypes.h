#pragma once
// The engine layer's registration list: every engine type that content can name.

namespace Engine {

class TypeRegistry;

// Registers the types of every engine module; safe to call more than once.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace Engine
