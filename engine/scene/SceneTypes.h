#pragma once
// The explicit registration list of engine/scene: the diagnostic types the sample content uses,
// "LogOnStart", "LoadSceneAfter" (components) and "TextAsset" (a configuration asset). Call after
// RegisterEngineCoreTypes; a second call on the same registry does nothing.

namespace Engine {

class TypeRegistry;

void RegisterEngineSceneTypes(TypeRegistry& registry);

}  // namespace Engine
