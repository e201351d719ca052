#pragma once
// Registering an Action kind: its type name with TypeKind::Action and the attributes "category",
// "title" and "description" taken from a default instance (the constructor is their one source).

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/actions/ActionEnums.h"

namespace Tavo {

template <class T>
Engine::TypeBuilder<T> RegisterAction(Engine::TypeRegistry& registry, const char* name) {
    const T probe;
    return registry.Register<T>(name, Engine::TypeKind::Action)
        .Attribute("category", ActionCategoryName(probe.category))
        .Attribute("title", probe.title)
        .Attribute("description", probe.description);
}

}  // namespace Tavo
