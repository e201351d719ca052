/*
 * Walks a JSON tree in step with the fields an object declares: the declaration drives the
 * reading, and the JSON is searched by key. The frames_ stack holds one frame per record or list
 * element being read. A visitor method resolves its key against the top frame through Lookup,
 * checks the JSON form, then stores the value or reports through Fail. Nested records, curve keys
 * and polymorphic objects go through ReadFrame, which afterwards reports the keys that no field
 * asked for. Well-formed references are handed to the sink together with their position.
 */
#include "engine/core/reflect/JsonFieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/serial/Json.h"

namespace Engine {

// State for one JSON value being read. The node is borrowed from the tree passed in, so that tree
// must stay alive and unchanged during the visit.
struct JsonFieldReader::Frame {
    const Json* node;
    std::string pointer;
    bool checkKeys;  // report keys no field declared
    // Without this flag, a record with five fields that finds a number in place of its object
    // would give the same error five times.
    bool reportedNotObject = false;
    // Keys asked for by name so far, present in the JSON or not.
    std::vector<std::string> declared;
};

namespace {

// Escapes a key for use as one JSON pointer token: "a/b~c" becomes "a~1b~0c". Working one
// character at a time keeps the '~' of a freshly added "~1" from being escaped again.
std::string EscapeToken(std::string_view key) {
    std::string token;
    for (char c : key) {
        if (c == '~') {
            token += "~0";
        } else if (c == '/') {
            token += "~1";
        } else {
            token += c;
        }
    }
    return token;
}

std::string Child(const std::string& pointer, std::string_view key) {
    return pointer + "/" + EscapeToken(key);
}
// An index is digits only and needs no escaping: "/keys" and 2 give "/keys/2".
std::string Child(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

// Describes a value for the second half of an error message. Arrays and objects are only named,
// not dumped, so a large one cannot flood the message; numbers reach the default case.
std::string Found(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case Json::value_t::string:
            return "the string \"" + value.get<std::string>() + "\"";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "the number " + value.dump();
    }
}

std::string Expected(std::string_view what, const Json& value) {
    return "expected " + std::string(what) + ", found " + Found(value);
}

// Whole numbers only, within the range of T.
template <class T>
bool ToInteger(const Json& value, T& out) {
    // This test holds for signed and unsigned integers alike, so the unsigned kind is split off
    // first: a value above the int64 maximum would not survive being read as signed.
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            // An unsigned value needs only the upper check. For int, 2147483647 passes and
            // 2147483648 is refused.
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return false;
            out = static_cast<T>(u);
            return true;
        }
        const auto i = value.get<std::int64_t>();
        if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max())
            return false;
        out = static_cast<T>(i);
        return true;
    }
    // A number written with a fraction or exponent still counts when its value is whole: 3.0 gives
    // 3, while 3.5 is refused.
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // T's maximum rounds up to 2^digits as a double, so the upper bound is exclusive; the
        // minimum (0 or -2^digits) is exact.
        const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
        // All of this must come before the cast, because converting a NaN or an out-of-range
        // double to an integer is undefined. For int the limit is 2147483648.0, so 2147483647.0
        // still passes.
        if (!std::isfinite(d) || std::trunc(d) != d ||
            d < static_cast<double>(std::numeric_limits<T>::min()) || d >= limit) {
            return false;
        }
        out = static_cast<T>(d);
        return true;
    }
    return false;
}

std::string NameList(std::span<const EnumName> names) {
    std::string list;
    for (const EnumName& name : names)
        list += (list.empty() ? "" : ", ") + std::string(name.name);
    return list;
}

}  // namespace

// The error list, sink and registry are borrowed and must outlive the reader. A null registry
// selects the global one; a null sink stays null and is tested wherever a reference is read.
JsonFieldReader::JsonFieldReader(std::string file, ContentErrors& errors, ReferenceSink* sink,
                                 const TypeRegistry* registry)
    : file_(std::move(file)),
      errors_(errors),
      sink_(sink),
      registry_(registry ? registry : &TypeRegistry::Global()) {}

// Defined here because Frame is complete only in this source file, and destroying the frames_
// vector needs the complete type.
JsonFieldReader::~JsonFieldReader() = default;

// Only records the error. Callers must themselves return or skip the store, which is what lets the
// remaining fields be read.
void JsonFieldReader::Fail(const std::string& pointer, std::string message) {
    errors_.Add(file_, pointer, std::move(message));
}

void JsonFieldReader::Read(const Json& source, const std::string& pointer, Reflectable& target) {
    ReadFrame(source, pointer, [&target](FieldVisitor& v) { target.VisitFields(v); });
}

void JsonFieldReader::Read(const Json& source, const std::string& pointer,
                           const std::function<void(FieldVisitor&)>& visitFields) {
    ReadFrame(source, pointer, visitFields);
}

void JsonFieldReader::ReadFrame(const Json& source, std::string pointer,
                                const std::function<void(FieldVisitor&)>& visitFields) {
    // Records check their keys, hence true; Array pushes its own frames with false.
    frames_.push_back(Frame{&source, std::move(pointer), true});
    visitFields(*this);
    // The frame is taken off the stack before its keys are checked, so the stack is back at the
    // caller's level and the local copy still holds the declared keys.
    Frame frame = std::move(frames_.back());
    frames_.pop_back();
    // A value that is not an object has no keys to compare; the first lookup of a named field has
    // already reported it.
    if (!frame.node->is_object() || !frame.checkKeys)
        return;
    for (const auto& [key, value] : frame.node->items()) {
        // "type" is read by ReadNew and Polymorphic rather than declared as a field, so it must
        // not count as unknown.
        if (key == "type")
            continue;
        if (std::find(frame.declared.begin(), frame.declared.end(), key) == frame.declared.end()) {
            Fail(Child(frame.pointer, key), "unknown field '" + key + "'");
        }
    }
}

// Every visitor method starts here. The pointer is set only when a value is returned, so callers
// must not use it after a nullptr.
const Json* JsonFieldReader::Lookup(std::string_view key, std::string& pointer) {
    Frame& frame = frames_.back();
    // An empty key means the frame's own value, at the frame's own position. This lets an element
    // of a plain list such as [1, 2] be read without a name.
    if (key.empty()) {
        pointer = frame.pointer;
        return frame.node;
    }
    if (!frame.node->is_object()) {
        if (!frame.reportedNotObject) {
            frame.reportedNotObject = true;
            Fail(frame.pointer, Expected("an object", *frame.node));
        }
        return nullptr;
    }
    std::string name(key);
    // Noted before the value is searched for or checked, so a field with a bad value gives one
    // error about that value and not a second one calling the key unknown.
    frame.declared.push_back(name);
    auto found = frame.node->find(name);
    if (found == frame.node->end())
        return nullptr;
    pointer = Child(frame.pointer, key);
    // Points into the source tree, not into frames_, so it stays valid when nested reads push
    // frames and the vector reallocates.
    return &*found;
}

template <class ReadFn>
void JsonFieldReader::ReadValue(std::string_view key, ReadFn&& read) {
    // The read function has to check before it stores: a returned message is reported, but nothing
    // it already wrote is undone.
    std::string pointer;
    const Json* json = Lookup(key, pointer);
    if (!json)
        return;
    if (std::string error = read(*json); !error.empty())
        Fail(pointer, std::move(error));
}

namespace {

// ToInteger says only yes or no, so a failure is examined again to choose the message. For an int,
// 3000000000 is reported as out of range with both limits, while 2.5 and "2" are reported as not
// being whole numbers.
template <class T>
std::string ReadWholeNumber(const Json& json, T& out) {
    if (ToInteger(json, out))
        return {};
    // Tells a whole number that is too large from one with a fraction. Finiteness is tested first
    // because trunc leaves an infinity equal to itself.
    const bool whole =
        json.is_number_integer() || (json.is_number_float() && std::isfinite(json.get<double>()) &&
                                     std::trunc(json.get<double>()) == json.get<double>());
    if (whole) {
        return "the number " + json.dump() + " is out of range: expected a whole number from " +
               std::to_string(std::numeric_limits<T>::min()) + " to " +
               std::to_string(std::numeric_limits<T>::max());
    }
    return Expected("a whole number", json);
}

// Takes integers as well as floats, so 2 is valid for a float field.
template <class T>
std::string ReadNumber(const Json& json, T& out) {
    if (!json.is_number())
        return Expected("a number", json);
    // The value goes through double so that the range can be tested before narrowing: 1e39 is
    // refused for a float but accepted for a double. An infinity or NaN passes the test and is
    // converted as it is.
    const double d = json.get<double>();
    // A finite value beyond what T holds has no conversion.
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
        return "the number " + json.dump() + " is out of range";
    out = static_cast<T>(d);
    return {};
}

// Reads [a, b, ...] (minCount..names.size() numbers) or {"name": number, ...} into out; the
// elements left out keep their values. Returns the error message, empty on success.
std::string ReadComponents(const Json& json, std::span<float* const> out, std::span<const char* const> names,
                           std::size_t minCount, bool allowObject) {
    // Builds the expected form for messages from the names; for x and y with objects allowed it
    // reads [x, y] or {"x": ..}.
    std::string form = "[";
    for (std::size_t i = 0; i < names.size(); ++i)
        form += std::string(i ? ", " : "") + names[i];
    form += "]";
    if (allowObject)
        form += " or {\"" + std::string(names[0]) + "\": ..}";
    const std::string what = "an array " + form;
    if (json.is_array()) {
        // With names x, y, z and minCount 2, two or three numbers are accepted, and one or four
        // are refused.
        if (json.size() < minCount || json.size() > names.size())
            return Expected(what, json);
        // Every element is checked before the first is stored, so a list such as [1, "a"] leaves
        // the target untouched rather than half changed.
        for (const Json& element : json) {
            if (!element.is_number())
                return Expected(what, json);
        }
        for (std::size_t i = 0; i < json.size(); ++i)
            *out[i] = json[i].get<float>();
        return {};
    }
    if (allowObject && json.is_object()) {
        // The same two passes as for arrays: unknown names and non-numbers are refused before
        // anything is written.
        for (const auto& [key, element] : json.items()) {
            auto found = std::find_if(names.begin(), names.end(),
                                      [&fieldKey = key](const char* n) { return fieldKey == n; });
            if (found == names.end())
                return "unknown field '" + key + "' (expected " + form + ")";
            if (!element.is_number())
                return Expected(what, json);
        }
        // Goes by the names, not by the JSON keys, so out[i] always belongs to names[i]. {"y": 5}
        // changes only y, and {} changes nothing.
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto found = json.find(names[i]);
            if (found != json.end())
                *out[i] = found->get<float>();
        }
        return {};
    }
    return Expected(what, json);
}

// The order must match that of the float pointers passed beside these tables, since the two are
// paired by index.
constexpr const char* kXY[] = {"x", "y"};
constexpr const char* kXYZ[] = {"x", "y", "z"};
constexpr const char* kXYZW[] = {"x", "y", "z", "w"};

}  // namespace

void JsonFieldReader::Value(std::string_view key, bool& value) {
    ReadValue(key, [&value](const Json& json) {
        if (!json.is_boolean())
            return Expected("true or false", json);
        value = json.get<bool>();
        return std::string();
    });
}

void JsonFieldReader::Value(std::string_view key, int& value) {
    ReadValue(key, [&value](const Json& json) { return ReadWholeNumber(json, value); });
}

void JsonFieldReader::Value(std::string_view key, std::int64_t& value) {
    ReadValue(key, [&value](const Json& json) { return ReadWholeNumber(json, value); });
}

void JsonFieldReader::Value(std::string_view key, float& value) {
    ReadValue(key, [&value](const Json& json) { return ReadNumber(json, value); });
}

void JsonFieldReader::Value(std::string_view key, double& value) {
    ReadValue(key, [&value](const Json& json) { return ReadNumber(json, value); });
}

void JsonFieldReader::Value(std::string_view key, std::string& value) {
    ReadValue(key, [&value](const Json& json) {
        if (!json.is_string())
            return Expected("a string", json);
        value = json.get<std::string>();
        return std::string();
    });
}

void JsonFieldReader::Value(std::string_view key, Vector2& value) {
    ReadValue(key, [&value](const Json& json) {
        float* out[] = {&value.x, &value.y};
        return ReadComponents(json, out, kXY, 2, true);
    });
}

void JsonFieldReader::Value(std::string_view key, Vector3& value) {
    // [x, y] leaves z as it was, so 2D content can omit it.
    ReadValue(key, [&value](const Json& json) {
        float* out[] = {&value.x, &value.y, &value.z};
        return ReadComponents(json, out, kXYZ, 2, true);
    });
}

void JsonFieldReader::Value(std::string_view key, Vector4& value) {
    ReadValue(key, [&value](const Json& json) {
        float* out[] = {&value.x, &value.y, &value.z, &value.w};
        return ReadComponents(json, out, kXYZW, 4, true);
    });
}

// Both forms are read into a local first, so a refused value leaves the rotation as it was. The
// detailed message from ReadComponents is dropped in favour of one naming both forms.
void JsonFieldReader::Value(std::string_view key, Quaternion& value) {
    ReadValue(key, [&value](const Json& json) {
        if (json.is_array()) {
            Vector3 euler;
            float* out[] = {&euler.x, &euler.y, &euler.z};
            if (ReadComponents(json, out, kXYZ, 3, false).empty()) {
                value = Quaternion::Euler(euler);
                return std::string();
            }
        } else if (json.is_object() && json.size() == 4) {
            Quaternion q = value;
            float* out[] = {&q.x, &q.y, &q.z, &q.w};
            if (ReadComponents(json, out, kXYZW, 4, true).empty()) {
                value = q;
                return std::string();
            }
        }
        return Expected("Euler degrees [x, y, z] or {\"x\", \"y\", \"z\", \"w\"}", json);
    });
}

void JsonFieldReader::Value(std::string_view key, Color& value) {
    ReadValue(key, [&value](const Json& json) {
        // A string that does not parse falls through to the shared error at the end, as does a bad
        // array.
        if (json.is_string()) {
            if (auto parsed = Color::FromHex(json.get<std::string>())) {
                value = *parsed;
                return std::string();
            }
        } else if (json.is_array()) {
            Color c = value;
            // Alpha is set to 1 before reading, so [r, g, b] gives an opaque colour instead of
            // keeping the field's earlier alpha.
            c.a = 1;
            float* out[] = {&c.r, &c.g, &c.b, &c.a};
            const char* names[] = {"r", "g", "b", "a"};
            if (ReadComponents(json, out, names, 3, false).empty()) {
                value = c;
                return std::string();
            }
        }
        return Expected("a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]", json);
    });
}

void JsonFieldReader::Value(std::string_view key, Rect& value) {
    ReadValue(key, [&value](const Json& json) {
        float* out[] = {&value.x, &value.y, &value.width, &value.height};
        const char* names[] = {"x", "y", "width", "height"};
        // All four numbers are required, and the object form is refused.
        return ReadComponents(json, out, names, 4, false);
    });
}

// Builds a new key list and replaces the whole curve, so [] gives a curve with no keys. A bad
// member inside a key is reported at a position such as "/curve/1/time"; that member keeps its
// default and the key is still added.
void JsonFieldReader::Value(std::string_view key, AnimationCurve& value) {
    std::string pointer;
    const Json* json = Lookup(key, pointer);
    if (!json)
        return;
    if (!json->is_array()) {
        Fail(pointer,
             Expected("an array of keys {\"time\", \"value\", \"inTangent\", \"outTangent\"}", *json));
        return;
    }
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < json->size(); ++i) {
        Keyframe frame;
        Read((*json)[i], Child(pointer, i), [&frame](FieldVisitor& v) {
            v.Field("time", frame.time);
            v.Field("value", frame.value);
            v.Field("inTangent", frame.inTangent);
            v.Field("outTangent", frame.outTangent);
        });
        keys.push_back(frame);
    }
    value = AnimationCurve(std::move(keys));
}

void JsonFieldReader::EnumValue(std::string_view key, int& value, std::span<const EnumName> names) {
    std::string pointer;
    const Json* json = Lookup(key, pointer);
    if (!json)
        return;
    // For a named enum a string must match a name exactly. Without names a string falls through
    // and is refused as not being a whole number.
    if (json->is_string() && !names.empty()) {
        const std::string text = json->get<std::string>();
        for (const EnumName& name : names) {
            if (text == name.name) {
                value = name.value;
                return;
            }
        }
        Fail(pointer, "unknown value '" + text + "' (expected one of " + NameList(names) + ")");
        return;
    }
    int number = 0;
    if (!ToInteger(*json, number)) {
        Fail(pointer,
             Expected(names.empty() ? "a whole number" : "a name (" + NameList(names) + ") or a number",
                      *json));
        return;
    }
    // A number must be the value of one of the names; with names for 0 and 1, 7 is reported and
    // the field keeps its value. An enum without names takes whatever fits an int.
    if (!names.empty() &&
        std::none_of(names.begin(), names.end(), [number](const EnumName& n) { return n.value == number; })) {
        Fail(pointer,
             "unknown value " + std::to_string(number) + " (expected one of " + NameList(names) + ")");
        return;
    }
    value = number;
}

// The nested record gets its own frame and its own key check; the parent's check covers only the
// key that leads to it.
void JsonFieldReader::Object(std::string_view key, const std::function<void(FieldVisitor&)>& visitFields) {
    std::string pointer;
    const Json* json = Lookup(key, pointer);
    if (json)
        ReadFrame(*json, pointer, visitFields);
}

void JsonFieldReader::Array(std::string_view key, const ArrayAccess& access) {
    std::string pointer;
    const Json* json = Lookup(key, pointer);
    if (!json)
        return;
    if (!json->is_array()) {
        Fail(pointer, Expected("an array", *json));
        return;
    }
    // The list gets its final size before any element is read, because references handed to the
    // sink point into the elements and a later resize could move them.
    access.resize(json->size());
    for (std::size_t i = 0; i < json->size(); ++i) {
        // The frame stands for the element itself, whatever its kind, so keys are not checked
        // here. An element that is a record gets a checked frame of its own when it is visited
        // through Object.
        frames_.push_back(Frame{&(*json)[i], Child(pointer, i), false});
        access.visitElement(*this, i);
        frames_.pop_back();
    }
}

void JsonFieldReader::ObjectReference(std::string_view key, const ObjectReferenceSlot& slot) {
    std::string pointer;
    const Json* json = Lookup(key, pointer);
    if (!json)
        return;
    if (json->is_null()) {
        slot.set(nullptr);
        return;
    }
    std::int64_t id = 0;
    // The size test makes {"id": 5} the sole object form; an extra key beside "id" falls to the
    // general error below.
    const bool idForm = json->is_object() && json->size() == 1 && json->contains("id");
    const bool byId = idForm && ToInteger((*json)["id"], id);
    if (idForm && !byId) {
        // ToInteger has just failed on this value, so the second read stores nothing and serves to
        // produce the precise message.
        Fail(pointer + "/id", ReadWholeNumber((*json)["id"], id));
        return;
    }
    if (!json->is_string() && !byId) {
        Fail(pointer, Expected("an object path \"a/b/c\" or {\"id\": <constant ID>}", *json));
        return;
    }
    // With no sink the slot is cleared as well as reported, so it does not keep an earlier target
    // that the JSON did not name.
    if (!sink_) {
        slot.set(nullptr);
        Fail(pointer, "object reference " + json->dump() + " cannot be resolved here");
        return;
    }
    sink_->OnObjectReference(pointer, *json, slot);
}

void JsonFieldReader::AssetReference(std::string_view key, AssetRefBase& ref) {
    std::string pointer;
    const Json* json = Lookup(key, pointer);
    if (!json)
        return;
    if (!json->is_null() && !json->is_string()) {
        Fail(pointer, Expected("a resource name", *json));
        return;
    }
    const std::string name = json->is_string() ? json->get<std::string>() : std::string();
    // The old binding is dropped before the new name is set, so the reference never pairs an
    // earlier asset with the new name. Null and an empty name stop after this, leaving it cleared
    // with no error.
    ref.Bind(nullptr);
    ref.SetName(name);
    if (name.empty())
        return;
    if (!sink_) {
        Fail(pointer, "asset reference '" + name + "' cannot be resolved here");
        return;
    }
    sink_->OnAssetReference(pointer, name, ref);
}

// The checks run from shape to type name, registry, base and creation, and each returns after its
// first error, so one bad object gives one message. Field errors come later and do not discard the
// object.
std::unique_ptr<Reflectable> JsonFieldReader::ReadNew(const Json& source, const std::string& pointer,
                                                      const TypeInfo* requiredBase) {
    if (!source.is_object()) {
        Fail(pointer, Expected("an object with a \"type\"", source));
        return nullptr;
    }
    auto typeField = source.find("type");
    if (typeField == source.end() || !typeField->is_string()) {
        Fail(typeField == source.end() ? pointer : Child(pointer, "type"),
             typeField == source.end() ? "missing \"type\"" : Expected("a type name", *typeField));
        return nullptr;
    }
    const std::string name = typeField->get<std::string>();
    const TypeInfo* type = registry_->Find(name);
    if (!type) {
        Fail(Child(pointer, "type"), "unknown type '" + name + "'");
        return nullptr;
    }
    if (requiredBase && !type->IsA(*requiredBase)) {
        Fail(Child(pointer, "type"), "type '" + name + "' is not a " + requiredBase->Name());
        return nullptr;
    }
    std::unique_ptr<Reflectable> created = type->Create();
    if (!created) {
        Fail(Child(pointer, "type"), "type '" + name + "' is abstract and cannot be created");
        return nullptr;
    }
    Read(source, pointer, *created);
    return created;
}

void JsonFieldReader::Polymorphic(std::string_view key, const PolymorphicSlot& slot) {
    std::string pointer;
    const Json* json = Lookup(key, pointer);
    if (!json)
        return;
    if (json->is_null()) {
        slot.set(nullptr);
        return;
    }
    // The base is null when the slot names none or the registry does not know it. ReadNew then
    // skips its base check, and slot.set below is left to refuse an unsuitable object.
    const TypeInfo* base = slot.baseType ? registry_->Find(std::type_index(*slot.baseType)) : nullptr;
    // Created without its fields first: references met while reading point into the object, so
    // it must already sit where it will stay.
    const Json withoutFields =
        json->is_object() && json->contains("type") ? Json::object({{"type", (*json)["type"]}}) : *json;
    // The copy holds at most "type", so this call creates the object with its defaults and reports
    // type errors. On failure the slot keeps what it had.
    std::unique_ptr<Reflectable> created = ReadNew(withoutFields, pointer, base);
    if (!created)
        return;
    const std::string typeName = (*json)["type"].get<std::string>();
    if (!slot.set(std::move(created))) {
        Fail(Child(pointer, "type"),
             "type '" + typeName + "' is not a " + (base ? base->Name() : std::string(slot.baseName)));
        return;
    }
    // Reads the fields into the object now held by the slot, using the original JSON, so the sink
    // is given values from the caller's tree and not from the temporary copy.
    Read(*json, pointer, *slot.get());
}

}  // namespace Engine
