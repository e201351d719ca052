#pragma once
// Writes objects to JSON through their VisitFields declaration: keys in declaration order, the
// value forms the reader accepts (vectors, colours and rects as arrays, quaternions as
// {"x", "y", "z", "w"} so they read back exactly, enums by name when named, records as objects,
// polymorphic values as {"type": <registered name>, fields...}, asset references as their
// resource name, object references through a ReferenceWriter).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/serial/JsonFwd.h"

namespace Engine {

// Turns references into JSON.
class ReferenceWriter {
public:
    virtual ~ReferenceWriter() = default;
    // Called for set references only (empty ones are written as null without asking).
    virtual Json WriteObjectReference(const EngineObject& target, const ObjectReferenceSlot& slot) = 0;
    // By default the resource name.
    virtual Json WriteAssetReference(const AssetRefBase& ref);
};

// References as "a/b/c" paths to the referenced object (for a component: to its object). With a
// root, only targets inside root's subtree can be written, as a path starting with the root's
// name; without one, the path within the target's scene. Anything else is written as null.
class PathReferenceWriter final : public ReferenceWriter {
public:
    explicit PathReferenceWriter(const SceneObject* root = nullptr) : root_(root) {}
    Json WriteObjectReference(const EngineObject& target, const ObjectReferenceSlot& slot) override;

private:
    const SceneObject* root_;
};

class JsonFieldWriter final : public FieldVisitor {
public:
    // references: how object references are written; nullptr writes scene paths.
    explicit JsonFieldWriter(ReferenceWriter* references = nullptr);
    ~JsonFieldWriter() override;

    // The fields of target as a JSON object (writing only reads the object).
    Json Write(const Reflectable& target);
    // The same with "type": target's registered name first; "type" is left out for an
    // unregistered type.
    Json WriteWithType(const Reflectable& target);
    // For records that are not Reflectable: Write([&](FieldVisitor& v) { record.VisitFields(v); }).
    Json Write(const std::function<void(FieldVisitor&)>& visitFields);

    bool IsReading() const override { return false; }
    void Value(std::string_view key, bool& value) override;
    void Value(std::string_view key, int& value) override;
    void Value(std::string_view key, std::int64_t& value) override;
    void Value(std::string_view key, float& value) override;
    void Value(std::string_view key, double& value) override;
    void Value(std::string_view key, std::string& value) override;
    void Value(std::string_view key, Vector2& value) override;
    void Value(std::string_view key, Vector3& value) override;
    void Value(std::string_view key, Vector4& value) override;
    void Value(std::string_view key, Quaternion& value) override;
    void Value(std::string_view key, Color& value) override;
    void Value(std::string_view key, Rect& value) override;
    void Value(std::string_view key, AnimationCurve& value) override;
    void EnumValue(std::string_view key, int& value, std::span<const EnumName> names) override;
    void Object(std::string_view key, const std::function<void(FieldVisitor&)>& visitFields) override;
    void Array(std::string_view key, const ArrayAccess& access) override;
    void ObjectReference(std::string_view key, const ObjectReferenceSlot& slot) override;
    void AssetReference(std::string_view key, AssetRefBase& ref) override;
    void Polymorphic(std::string_view key, const PolymorphicSlot& slot) override;

private:
    void Put(std::string_view key, Json value);

    ReferenceWriter* references_;
    PathReferenceWriter scenePaths_;
    std::vector<Json> frames_;
};

}  // namespace Engine
