#pragma once
// The one field declaration per type. A type lists its fields in VisitFields:
//
//     void ActionPause::VisitFields(FieldVisitor& v) {
//         Action::VisitFields(v);
//         v.Field("timeToPause", timeToPause);
//         v.Field("pauseParameterID", pauseParameterID);
//     }
//
// and every visitor (the JSON reader and writer, the cloner, the content validator, the debug
// inspector) walks the same list. Fields a reader finds no data for keep their current values,
// so constructors give the defaults.
//
// An empty key means "the current value itself" (used for array elements).

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/reflect/Reflectable.h"

namespace Engine {

struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Color;
struct Rect;
class SceneObject;
class Component;
class AnimationCurve;

// Optional names for an enum's values. Specialise EnumTraits<E> with
//     static std::span<const EnumName> Names();
// so content can spell values by name; values are always accepted as integers too.
struct EnumName {
    int value;
    const char* name;
};
template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = requires {
    { EnumTraits<E>::Names() } -> std::convertible_to<std::span<const EnumName>>;
};

// A record that is not itself Reflectable but declares fields the same way.
template <class T>
concept FieldRecord = requires(T& t, FieldVisitor& v) {
    t.VisitFields(v);
};

// A reference to an object or component, resolved after a whole file has been read.
struct ObjectReferenceSlot {
    const std::type_info* componentType = nullptr;  // nullptr: the reference is to a SceneObject
    std::function<EngineObject*()> get;
    std::function<void(EngineObject*)> set;
};

// A reference to a loaded asset by its resource name.
class AssetRefBase {
public:
    virtual ~AssetRefBase() = default;
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool IsSet() const { return !name_.empty(); }
    // The kind of asset the reference accepts.
    virtual const std::type_info& AssetType() const = 0;
    // Sets the resolved target; returns false (and leaves the reference unresolved) when the
    // object is not of the accepted kind.
    virtual bool Bind(EngineObject* asset) = 0;
    virtual EngineObject* Bound() const = 0;

private:
    std::string name_;
};

struct PolymorphicSlot {
    const std::type_info* baseType = nullptr;
    const char* baseName = "";
    std::function<Reflectable*()> get;
    // Takes ownership; returns false when the object is not of the base type.
    std::function<bool(std::unique_ptr<Reflectable>)> set;
};

struct ArrayAccess {
    std::function<std::size_t()> size;
    std::function<void(std::size_t)> resize;
    std::function<void(FieldVisitor&, std::size_t)> visitElement;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // True for visitors that write into the object (loading, cloning into), false for those
    // that only read it (writing out, inspecting).
    virtual bool IsReading() const = 0;

    virtual void Value(std::string_view key, bool& value) = 0;
    virtual void Value(std::string_view key, int& value) = 0;
    virtual void Value(std::string_view key, std::int64_t& value) = 0;
    virtual void Value(std::string_view key, float& value) = 0;
    virtual void Value(std::string_view key, double& value) = 0;
    virtual void Value(std::string_view key, std::string& value) = 0;
    virtual void Value(std::string_view key, Vector2& value) = 0;
    virtual void Value(std::string_view key, Vector3& value) = 0;
    virtual void Value(std::string_view key, Vector4& value) = 0;
    virtual void Value(std::string_view key, Quaternion& value) = 0;
    virtual void Value(std::string_view key, Color& value) = 0;
    virtual void Value(std::string_view key, Rect& value) = 0;
    virtual void Value(std::string_view key, AnimationCurve& value) = 0;

    // names may be empty (integers only).
    virtual void EnumValue(std::string_view key, int& value, std::span<const EnumName> names) = 0;
    virtual void Object(std::string_view key, const std::function<void(FieldVisitor&)>& visitFields) = 0;
    virtual void Array(std::string_view key, const ArrayAccess& access) = 0;
    virtual void ObjectReference(std::string_view key, const ObjectReferenceSlot& slot) = 0;
    virtual void AssetReference(std::string_view key, AssetRefBase& ref) = 0;
    virtual void Polymorphic(std::string_view key, const PolymorphicSlot& slot) = 0;

    // The one entry point types use; dispatches on the field's C++ type.
    template <class T>
    void Field(std::string_view key, T& value);
};

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class T, class D>
struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};
}  // namespace detail

template <class T>
void FieldVisitor::Field(std::string_view key, T& value) {
    if constexpr (std::is_enum_v<T>) {
        int raw = static_cast<int>(value);
        if constexpr (NamedEnum<T>) {
            EnumValue(key, raw, EnumTraits<T>::Names());
        } else {
            EnumValue(key, raw, {});
        }
        if (IsReading())
            value = static_cast<T>(raw);
    } else if constexpr (detail::IsVector<T>::value) {
        using Element = typename T::value_type;
        if constexpr (std::is_same_v<Element, bool>) {
            // std::vector<bool> has no element references; visit through a temporary.
            Array(key,
                  ArrayAccess{[&value] { return value.size(); }, [&value](std::size_t n) { value.resize(n); },
                              [&value](FieldVisitor& v, std::size_t i) {
                                  bool element = value[i];
                                  v.Field({}, element);
                                  value[i] = element;
                              }});
        } else {
            Array(key,
                  ArrayAccess{[&value] { return value.size(); }, [&value](std::size_t n) { value.resize(n); },
                              [&value](FieldVisitor& v, std::size_t i) { v.Field({}, value[i]); }});
        }
    } else if constexpr (detail::IsHandle<T>::value) {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        ObjectReferenceSlot slot;
        if constexpr (!std::is_same_v<Target, SceneObject>)
            slot.componentType = &typeid(Target);
        slot.get = [&value]() -> EngineObject* { return value.Get(); };
        slot.set = [&value](EngineObject* target) { value = dynamic_cast<Target*>(target); };
        ObjectReference(key, slot);
    } else if constexpr (std::is_base_of_v<AssetRefBase, T>) {
        AssetReference(key, value);
    } else if constexpr (detail::IsUniquePtr<T>::value) {
        using Base = typename T::element_type;
        static_assert(std::is_base_of_v<Reflectable, Base>, "owned fields must point to a Reflectable type");
        PolymorphicSlot slot;
        slot.baseType = &typeid(Base);
        slot.get = [&value]() -> Reflectable* { return value.get(); };
        slot.set = [&value](std::unique_ptr<Reflectable> object) {
            auto* typed = dynamic_cast<Base*>(object.get());
            if (!typed && object)
                return false;
            object.release();
            value.reset(typed);
            return true;
        };
        Polymorphic(key, slot);
    } else if constexpr (std::is_base_of_v<Reflectable, T> || FieldRecord<T>) {
        Object(key, [&value](FieldVisitor& v) { value.VisitFields(v); });
    } else {
        Value(key, value);
    }
}

}  // namespace Engine
