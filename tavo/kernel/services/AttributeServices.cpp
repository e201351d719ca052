/*
 * Builds an attribute list by its registered name.
 */
#include "tavo/kernel/services/AttributeServices.h"

#include "engine/core/reflect/TypeRegistry.h"

namespace Tavo {

std::unique_ptr<IAttributeList> IAttributeList::Create() {
    std::unique_ptr<Engine::Reflectable> created = Engine::TypeRegistry::Global().Create(kTypeName);
    auto* list = dynamic_cast<IAttributeList*>(created.get());
    if (!list)
        return nullptr;
    // Ownership is released only after the cast succeeds; on failure, created still deletes the
    // object.
    created.release();
    return std::unique_ptr<IAttributeList>(list);
}

}  // namespace Tavo
