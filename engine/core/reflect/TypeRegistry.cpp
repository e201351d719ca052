/*
 * Keeps the descriptions of registered types and finds them by name, alias or C++ type. Add puts
 * each TypeInfo into types_, which owns it, while byName_ and byType_ hold plain pointers to the
 * same object. Method and kinship queries then follow the base_ links upwards from a type.
 */
#include "engine/core/reflect/TypeRegistry.h"

#include <cassert>

namespace Engine {

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* type = this; type; type = type->base_) {
        // The nearest type wins, so a method here hides one of the same name on a base.
        for (const MethodInfo& method : type->methods_) {
            if (method.name == name)
                return &method;
        }
    }
    return nullptr;
}

std::string_view TypeInfo::Attribute(std::string_view key) const {
    auto found = attributes_.find(key);
    // A missing key and an empty value look the same to the caller; a found value is a view into
    // the stored string.
    return found == attributes_.end() ? std::string_view{} : std::string_view{found->second};
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->base_) {
        if (type == &other)
            return true;
    }
    return false;
}

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(std::string name, TypeKind kind, std::type_index type) {
    assert(!byName_.contains(name) && "type name registered twice");
    assert(!byType_.contains(type) && "C++ type registered twice");
    auto info = std::unique_ptr<TypeInfo>(new TypeInfo(std::move(name), kind, type));
    // The TypeInfo lives on the heap, so this reference and the map pointers stay valid when
    // types_ grows.
    TypeInfo& added = *info;
    byName_[added.name_] = &added;
    byType_.emplace(type, &added);
    types_.push_back(std::move(info));
    return added;
}

void TypeRegistry::AddAlias(TypeInfo& info, std::string alias) {
    assert(!byName_.contains(alias) && "alias clashes with a registered name");
    // Aliases share one map with the names, so an alias may not equal another type's name.
    byName_[alias] = &info;
    info.aliases_.push_back(std::move(alias));
}

const TypeInfo* TypeRegistry::Find(std::string_view nameOrAlias) const {
    auto found = byName_.find(std::string(nameOrAlias));
    return found == byName_.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

std::unique_ptr<Reflectable> TypeRegistry::Create(std::string_view nameOrAlias) const {
    const TypeInfo* info = Find(nameOrAlias);
    return info ? info->Create() : nullptr;
}

}  // namespace Engine
