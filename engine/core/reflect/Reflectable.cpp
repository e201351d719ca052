#include "engine/core/reflect/Reflectable.h"

#include <typeindex>

#include "engine/core/reflect/TypeRegistry.h"

namespace Engine {

const TypeInfo* Reflectable::GetTypeInfo() const {
    // Not cached while unknown: the type may be registered later.
    if (!typeInfo_)
        typeInfo_ = TypeRegistry::Global().Find(std::type_index(typeid(*this)));
    return typeInfo_;
}

}  // namespace Engine
