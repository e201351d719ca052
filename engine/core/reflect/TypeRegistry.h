#pragma once
// Builds components, configuration assets, Actions and menu elements from their type name.
// Each layer fills the registry from one explicit registration function (no static
// self-registration a linker could drop), e.g. RegisterEngineTypes(TypeRegistry&).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/reflect/MessageArg.h"
#include "engine/core/reflect/Reflectable.h"

namespace Engine {

enum class TypeKind : int { Component = 0, Asset = 1, Action = 2, MenuElement = 3, Record = 4 };

// A method callable by name: by SendMessage, by authored callback lists, by the UI.
struct MethodInfo {
    std::string name;
    MessageArgKind argument = MessageArgKind::None;
    std::function<void(Reflectable&, const MessageArg&)> invoke;
};

class TypeInfo {
public:
    const std::string& Name() const { return name_; }
    TypeKind Kind() const { return kind_; }
    std::type_index CppType() const { return cppType_; }
    const std::vector<std::string>& Aliases() const { return aliases_; }
    // Lower runs earlier in every callback pass; ties keep the order of creation.
    int ExecutionOrder() const { return executionOrder_; }
    const TypeInfo* Base() const { return base_; }

    // Creates a default-constructed instance, or nullptr for abstract types.
    std::unique_ptr<Reflectable> Create() const { return factory_ ? factory_() : nullptr; }
    bool IsAbstract() const { return !factory_; }

    // Finds a method on this type or its registered bases; nullptr when there is none.
    const MethodInfo* FindMethod(std::string_view name) const;
    const std::vector<MethodInfo>& Methods() const { return methods_; }

    // Free-form descriptive attributes (an Action's category, title and description, ...).
    std::string_view Attribute(std::string_view key) const;
    const std::map<std::string, std::string, std::less<>>& Attributes() const { return attributes_; }

    // True when this type is `other` or registered as derived from it.
    bool IsA(const TypeInfo& other) const;

private:
    friend class TypeRegistry;
    template <class T>
    friend class TypeBuilder;
    TypeInfo(std::string name, TypeKind kind, std::type_index cppType)
        : name_(std::move(name)), kind_(kind), cppType_(cppType) {}

    std::string name_;
    TypeKind kind_;
    std::type_index cppType_;
    std::vector<std::string> aliases_;
    int executionOrder_ = 0;
    const TypeInfo* base_ = nullptr;
    std::function<std::unique_ptr<Reflectable>()> factory_;
    std::vector<MethodInfo> methods_;
    std::map<std::string, std::string, std::less<>> attributes_;
};

class TypeRegistry;

// Returned by TypeRegistry::Register to declare aliases, order, base and methods fluently.
template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}
    TypeBuilder& Alias(std::string alias);
    TypeBuilder& ExecutionOrder(int order) {
        info_.executionOrder_ = order;
        return *this;
    }
    // The base must be registered first.
    template <class B>
    TypeBuilder& Base();
    TypeBuilder& Attribute(std::string key, std::string value) {
        info_.attributes_[std::move(key)] = std::move(value);
        return *this;
    }
    // Member functions taking nothing, or one int, float, std::string or SceneObject*.
    template <class R, class... Args>
    TypeBuilder& Method(std::string name, R (T::*method)(Args...));

private:
    TypeRegistry& registry_;
    TypeInfo& info_;
};

class TypeRegistry {
public:
    // The registry the running program uses.
    static TypeRegistry& Global();

    // Registers T under its name; a second registration of the same name or C++ type is a
    // programmer error (asserts).
    template <class T>
    TypeBuilder<T> Register(std::string name, TypeKind kind);

    // By name or alias; nullptr when unknown.
    const TypeInfo* Find(std::string_view nameOrAlias) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }

    // Creates an instance by name or alias; nullptr when unknown or abstract.
    std::unique_ptr<Reflectable> Create(std::string_view nameOrAlias) const;

    // Every registered type, in registration order.
    const std::vector<std::unique_ptr<TypeInfo>>& Types() const { return types_; }

    void AddAlias(TypeInfo& info, std::string alias);

private:
    TypeInfo& Add(std::string name, TypeKind kind, std::type_index type);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

template <class T>
TypeBuilder<T> TypeRegistry::Register(std::string name, TypeKind kind) {
    TypeInfo& info = Add(std::move(name), kind, std::type_index(typeid(T)));
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.factory_ = [] { return std::unique_ptr<Reflectable>(new T()); };
    }
    return TypeBuilder<T>(*this, info);
}

template <class T>
TypeBuilder<T>& TypeBuilder<T>::Alias(std::string alias) {
    registry_.AddAlias(info_, std::move(alias));
    return *this;
}

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    info_.base_ = registry_.template Find<B>();
    return *this;
}

template <class T>
template <class R, class... Args>
TypeBuilder<T>& TypeBuilder<T>::Method(std::string name, R (T::*method)(Args...)) {
    static_assert(sizeof...(Args) <= 1, "methods take at most one argument");
    MethodInfo info;
    info.name = std::move(name);
    if constexpr (sizeof...(Args) == 0) {
        info.argument = MessageArgKind::None;
        info.invoke = [method](Reflectable& target, const MessageArg&) {
            (static_cast<T&>(target).*method)();
        };
    } else {
        using A = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>;
        info.argument = MessageArgKindOf<A>();
        info.invoke = [method](Reflectable& target, const MessageArg& arg) {
            (static_cast<T&>(target).*method)(arg.As<A>());
        };
    }
    info_.methods_.push_back(std::move(info));
    return *this;
}

}  // namespace Engine
