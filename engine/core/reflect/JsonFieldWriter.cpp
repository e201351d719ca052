/*
 * Builds JSON from the same field declarations that JsonFieldReader reads. The top of the frames_
 * stack is the value under construction, and each visitor method converts its field and hands it
 * to Put, which stores it there. Records, list elements and polymorphic objects push a frame,
 * visit their fields and pop the result before it is put into the parent. References are turned
 * into JSON by a ReferenceWriter, by default the writer's own path writer.
 */
#include "engine/core/reflect/JsonFieldWriter.h"

#include <charconv>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/serial/Json.h"

namespace Engine {
namespace {

// A float as the double of its shortest decimal form, so 0.1f is written "0.1" and reads back as 0.1f.
Json FloatJson(float value) {
    // Infinities and NaN have no decimal form to shorten, so they skip the text round trip.
    if (!std::isfinite(value))
        return Json(value);
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // Widening 0.1f directly would give 0.10000000149011612. Going through the text "0.1" gives
    // the double 0.1, which narrows back to the same float.
    double shortest = value;
    std::from_chars(text, written.ptr, shortest);
    return Json(shortest);
}

}  // namespace

Json ReferenceWriter::WriteAssetReference(const AssetRefBase& ref) {
    return ref.Name();
}

Json PathReferenceWriter::WriteObjectReference(const EngineObject& target, const ObjectReferenceSlot&) {
    const SceneObject* object = dynamic_cast<const SceneObject*>(&target);
    // A component is written as the path of the scene object that holds it. A target that is
    // neither a component nor a scene object is written as null.
    if (const auto* component = dynamic_cast<const Component*>(&target))
        object = &component->GetSceneObject();
    if (!object)
        return nullptr;
    if (!root_)
        return object->GetPath();
    // A target outside the root's subtree has no path from the root. This check also guards the
    // loop below, which climbs parents until it meets the root and would otherwise run past the
    // top.
    if (object != root_ && !object->IsDescendantOf(*root_))
        return nullptr;
    // The path from the root's parent, so it starts with the root's own name.
    std::string path = object->GetName();
    // For Wheel under Axle under the root Car, the path grows from "Wheel" to "Axle/Wheel" to
    // "Car/Axle/Wheel". When the target is the root, the loop does not run and the path is just
    // its name.
    for (const SceneObject* p = object; p != root_; p = p->GetParent())
        path = p->GetParent()->GetName() + "/" + path;
    return path;
}

// The fallback points to a member of this writer; a writer passed in is borrowed and must outlive
// this one.
JsonFieldWriter::JsonFieldWriter(ReferenceWriter* references)
    : references_(references ? references : &scenePaths_) {}

JsonFieldWriter::~JsonFieldWriter() = default;

Json JsonFieldWriter::Write(const std::function<void(FieldVisitor&)>& visitFields) {
    // Starts as an object, so a record that declares no fields is written as {} and not null.
    frames_.push_back(Json::object());
    visitFields(*this);
    Json result = std::move(frames_.back());
    frames_.pop_back();
    return result;
}

Json JsonFieldWriter::Write(const Reflectable& target) {
    // Visiting with a writer only reads the fields.
    return Write([&target](FieldVisitor& v) { const_cast<Reflectable&>(target).VisitFields(v); });
}

// Adds the registered type name that ReadNew needs to create the object again. A target without
// type information is written without "type".
Json JsonFieldWriter::WriteWithType(const Reflectable& target) {
    frames_.push_back(Json::object());
    if (const TypeInfo* type = target.GetTypeInfo())
        frames_.back()["type"] = type->Name();
    const_cast<Reflectable&>(target).VisitFields(*this);
    Json result = std::move(frames_.back());
    frames_.pop_back();
    return result;
}

void JsonFieldWriter::Put(std::string_view key, Json value) {
    Json& frame = frames_.back();
    // An empty key replaces the whole frame, so a wrapper record or a plain list element becomes
    // the bare value instead of an object.
    if (key.empty()) {
        frame = std::move(value);
    } else {
        frame[std::string(key)] = std::move(value);
    }
}

void JsonFieldWriter::Value(std::string_view key, bool& value) {
    Put(key, value);
}
void JsonFieldWriter::Value(std::string_view key, int& value) {
    Put(key, value);
}
void JsonFieldWriter::Value(std::string_view key, std::int64_t& value) {
    Put(key, value);
}
void JsonFieldWriter::Value(std::string_view key, float& value) {
    Put(key, FloatJson(value));
}
void JsonFieldWriter::Value(std::string_view key, double& value) {
    Put(key, value);
}
void JsonFieldWriter::Value(std::string_view key, std::string& value) {
    Put(key, value);
}

void JsonFieldWriter::Value(std::string_view key, Vector2& value) {
    Put(key, Json::array({FloatJson(value.x), FloatJson(value.y)}));
}

void JsonFieldWriter::Value(std::string_view key, Vector3& value) {
    Put(key, Json::array({FloatJson(value.x), FloatJson(value.y), FloatJson(value.z)}));
}

void JsonFieldWriter::Value(std::string_view key, Vector4& value) {
    Put(key, Json::array({FloatJson(value.x), FloatJson(value.y), FloatJson(value.z), FloatJson(value.w)}));
}

// Written as its four components rather than as Euler angles, which avoids a conversion. The
// reader tells the two forms apart by object against array.
void JsonFieldWriter::Value(std::string_view key, Quaternion& value) {
    Json q = Json::object();
    q["x"] = FloatJson(value.x);
    q["y"] = FloatJson(value.y);
    q["z"] = FloatJson(value.z);
    q["w"] = FloatJson(value.w);
    Put(key, std::move(q));
}

// Alpha is always included, since the reader takes a three-number colour as opaque.
void JsonFieldWriter::Value(std::string_view key, Color& value) {
    Put(key, Json::array({FloatJson(value.r), FloatJson(value.g), FloatJson(value.b), FloatJson(value.a)}));
}

void JsonFieldWriter::Value(std::string_view key, Rect& value) {
    Put(key, Json::array(
                 {FloatJson(value.x), FloatJson(value.y), FloatJson(value.width), FloatJson(value.height)}));
}

void JsonFieldWriter::Value(std::string_view key, AnimationCurve& value) {
    Json keys = Json::array();
    for (const Keyframe& k : value.Keys()) {
        Json frame = Json::object();
        frame["time"] = FloatJson(k.time);
        frame["value"] = FloatJson(k.value);
        frame["inTangent"] = FloatJson(k.inTangent);
        frame["outTangent"] = FloatJson(k.outTangent);
        keys.push_back(std::move(frame));
    }
    Put(key, std::move(keys));
}

// The first name with a matching value wins when several share it. A value without a name is
// written as the integer.
void JsonFieldWriter::EnumValue(std::string_view key, int& value, std::span<const EnumName> names) {
    for (const EnumName& name : names) {
        if (name.value == value) {
            Put(key, name.name);
            return;
        }
    }
    Put(key, value);
}

void JsonFieldWriter::Object(std::string_view key, const std::function<void(FieldVisitor&)>& visitFields) {
    // Write has popped its own frame by the time Put runs, so the top of the stack is the parent
    // again.
    Put(key, Write(visitFields));
}

void JsonFieldWriter::Array(std::string_view key, const ArrayAccess& access) {
    Json elements = Json::array();
    const std::size_t count = access.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Starts as null, not as an object, because the kind of element is not known yet: a value
        // put with an empty key replaces it, and a named key turns it into an object.
        frames_.emplace_back(nullptr);
        access.visitElement(*this, i);
        elements.push_back(std::move(frames_.back()));
        frames_.pop_back();
    }
    Put(key, std::move(elements));
}

void JsonFieldWriter::ObjectReference(std::string_view key, const ObjectReferenceSlot& slot) {
    // A slot may come without a getter; that is written as null, like an empty reference.
    const EngineObject* target = slot.get ? slot.get() : nullptr;
    Put(key, target ? references_->WriteObjectReference(*target, slot) : Json(nullptr));
}

void JsonFieldWriter::AssetReference(std::string_view key, AssetRefBase& ref) {
    Put(key, ref.IsSet() ? references_->WriteAssetReference(ref) : Json(nullptr));
}

void JsonFieldWriter::Polymorphic(std::string_view key, const PolymorphicSlot& slot) {
    const Reflectable* object = slot.get ? slot.get() : nullptr;
    // Null here makes the reader clear the slot, whereas a key left out would keep the default
    // object.
    Put(key, object ? WriteWithType(*object) : Json(nullptr));
}

}  // namespace Engine
