#pragma once
// Reads content JSON into objects through their VisitFields declaration.
//
// - A key that is left out keeps the field's current (default) value.
// - A value of the wrong JSON type, an unknown key in an object (one not declared by VisitFields,
//   other than "type"), an unknown enum name or polymorphic type is reported to ContentErrors with
//   the file, the JSON pointer of the value and what was expected; the field keeps its value and
//   reading goes on with the rest.
// - Value forms: bool, numbers (an int field takes only whole numbers), strings; Vector2/3/4 as
//   [x, y(, z(, w))] (a Vector3 also takes [x, y] and keeps z) or {"x": .., "y": ..}; Quaternion as
//   Euler degrees [x, y, z] or {"x", "y", "z", "w"}; Color as "#RRGGBB", "#RRGGBBAA" or
//   [r, g, b(, a)] in 0..1; Rect as [x, y, width, height]; AnimationCurve as
//   [{"time", "value", "inTangent", "outTangent"}, ...] (tangents default to 0); enums as the
//   integer or, for named enums, the name; lists as arrays; records as objects; polymorphic
//   fields as {"type": "<registered name or alias>", fields...} or null.
// - A record whose VisitFields declares only the empty key reads the value itself (a wrapper).
// - Object references (a "a/b/c" path string or {"id": <constant ID>}) and asset references (a
//   resource name) are not resolved here: they are handed to the ReferenceSink, which binds them
//   once everything is read. With no sink they stay empty and are reported.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflect/ContentErrors.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/serial/JsonFwd.h"

namespace Engine {

// Receives the references met while reading; implemented by the scene loader and the cloner.
// The slot and the reference stay valid as long as the object read into lives and its lists are
// not resized.
class ReferenceSink {
public:
    virtual ~ReferenceSink() = default;
    // `value` is the JSON of the reference (string path or {"id": n}); `pointer` where it was.
    virtual void OnObjectReference(const std::string& pointer, const Json& value,
                                   const ObjectReferenceSlot& slot) = 0;
    // The reference already carries `name`; the sink binds it.
    virtual void OnAssetReference(const std::string& pointer, const std::string& name, AssetRefBase& ref) = 0;
};

class JsonFieldReader final : public FieldVisitor {
public:
    // Errors are reported as being in `file`. The registry builds polymorphic values (default:
    // the global one). sink may be nullptr.
    JsonFieldReader(std::string file, ContentErrors& errors, ReferenceSink* sink = nullptr,
                    const TypeRegistry* registry = nullptr);
    ~JsonFieldReader() override;

    // Reads `source` (found at `pointer` in the file, "" for the root) into target's fields.
    void Read(const Json& source, const std::string& pointer, Reflectable& target);
    void Read(const Json& source, const std::string& pointer,
              const std::function<void(FieldVisitor&)>& visitFields);
    template <FieldRecord T>
    void Read(const Json& source, const std::string& pointer, T& target) {
        Read(source, pointer, [&target](FieldVisitor& v) { target.VisitFields(v); });
    }
    // Creates the object named by source's "type" (which must be `requiredBase` or derive from it,
    // when given) and reads its fields. nullptr, with the error reported, when "type" is missing,
    // unknown, abstract or of the wrong kind.
    std::unique_ptr<Reflectable> ReadNew(const Json& source, const std::string& pointer,
                                         const TypeInfo* requiredBase = nullptr);

    const std::string& File() const { return file_; }
    ContentErrors& Errors() const { return errors_; }

    bool IsReading() const override { return true; }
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
    struct Frame;
    // The value for `key` in the current frame (the frame's value itself for an empty key), with
    // its pointer; nullptr when absent.
    const Json* Lookup(std::string_view key, std::string& pointer);
    // Looks `key` up and, when present, hands its value to `read`, which stores it and returns the
    // error message (empty on success) reported at the field's pointer.
    template <class ReadFn>
    void ReadValue(std::string_view key, ReadFn&& read);
    void Fail(const std::string& pointer, std::string message);
    void ReadFrame(const Json& source, std::string pointer,
                   const std::function<void(FieldVisitor&)>& visitFields);

    std::string file_;
    ContentErrors& errors_;
    ReferenceSink* sink_;
    const TypeRegistry* registry_;
    std::vector<Frame> frames_;
};

}  // namespace Engine
