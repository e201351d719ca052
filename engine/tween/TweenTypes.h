#pragma once
// The explicit registration list of the tween module: the "TweenOnEnable" component. Registers the
// user-interface types first when missing; a second call on the same registry does nothing.

namespace Engine {

class TypeRegistry;

void RegisterTweenTypes(TypeRegistry& registry);

}  // namespace Engine
