#pragma once
// Internal: calling a registered method by name on a component, shared by SendMessage and
// authored callback lists.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/reflect/MessageArg.h"
#include "engine/core/reflect/TypeRegistry.h"

namespace Engine::detail {

// The method named `name` on the component's registered type or a base; nullptr when none.
const MethodInfo* FindComponentMethod(const Component& component, std::string_view name);

// Calls the method inside the error guard. An argument of a kind the method cannot take is
// refused with a warning (returns false); otherwise returns true, even when the method threw.
bool CallComponentMethod(Component& component, const MethodInfo& method, const MessageArg& argument);

}  // namespace Engine::detail
