#pragma once
// The explicit registration list of the user interface: every UI component (TypeKind::Component)
// with its fields, so they load from scene JSON, and the methods authored callbacks may call
// ("Press" on Button, "Select" on Selectable, "SetValue" on Slider, "SetText" on InputField and
// Text). "Graphic", "Selectable" and "LayoutGroup" are abstract bases. Registers the core and render types
// first when missing; a second call on the same registry does nothing.

namespace Engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& registry);

}  // namespace Engine
