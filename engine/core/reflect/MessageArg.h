#pragma once
// The optional argument of a named message or an authored callback: nothing, an int, a float,
// a string or a scene object.

#include <string>
#include <variant>

#include "engine/core/Handle.h"

namespace Engine {

class SceneObject;

enum class MessageArgKind : int { None = 0, Int = 1, Float = 2, String = 3, Object = 4 };

class MessageArg {
public:
    MessageArg() = default;
    MessageArg(int value) : value_(value) {}                       // NOLINT
    MessageArg(float value) : value_(value) {}                     // NOLINT
    MessageArg(std::string value) : value_(std::move(value)) {}    // NOLINT
    MessageArg(const char* value) : value_(std::string(value)) {}  // NOLINT
    // Out of line: a Handle needs the complete SceneObject type.
    MessageArg(SceneObject* value);  // NOLINT

    MessageArgKind Kind() const { return static_cast<MessageArgKind>(value_.index()); }

    // Converts where that makes sense (int <-> float); otherwise the type's empty value.
    template <class T>
    T As() const;

private:
    std::variant<std::monostate, int, float, std::string, Handle<SceneObject>> value_;
};

template <class T>
constexpr MessageArgKind MessageArgKindOf() {
    if constexpr (std::is_same_v<T, int>)
        return MessageArgKind::Int;
    else if constexpr (std::is_same_v<T, float>)
        return MessageArgKind::Float;
    else if constexpr (std::is_same_v<T, std::string>)
        return MessageArgKind::String;
    else if constexpr (std::is_same_v<T, SceneObject*>)
        return MessageArgKind::Object;
    else
        static_assert(sizeof(T) == 0, "unsupported method argument type");
}

template <class T>
T MessageArg::As() const {
    if constexpr (std::is_same_v<T, int>) {
        if (auto* i = std::get_if<int>(&value_))
            return *i;
        if (auto* f = std::get_if<float>(&value_))
            return static_cast<int>(*f);
        return 0;
    } else if constexpr (std::is_same_v<T, float>) {
        if (auto* f = std::get_if<float>(&value_))
            return *f;
        if (auto* i = std::get_if<int>(&value_))
            return static_cast<float>(*i);
        return 0.0f;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (auto* s = std::get_if<std::string>(&value_))
            return *s;
        return {};
    } else if constexpr (std::is_same_v<T, SceneObject*>) {
        if (auto* h = std::get_if<Handle<SceneObject>>(&value_))
            return h->Get();
        return nullptr;
    }
}

}  // namespace Engine
