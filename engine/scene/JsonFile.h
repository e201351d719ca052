#pragma once
// Reading whole JSON content files for the loaders of this folder. Internal: it pulls in the full
// JSON library, so only .cpp files include it.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/reflect/ContentErrors.h"
#include "engine/serial/Json.h"

namespace Engine {

// The path as it is shown in content errors ("content/sample/scenes/Room.json").
std::string ContentPathText(const std::filesystem::path& path);

// Parses the file; a missing file, one larger than kMaxContentFileBytes or invalid JSON (with the
// line and column) is reported and gives nullopt.
std::optional<Json> ReadContentJson(const std::filesystem::path& path, ContentErrors& errors);

// The pointer of a member or element below `parent` ("/objects" + 3 -> "/objects/3").
std::string JsonPointerChild(const std::string& parent, const std::string& key);
std::string JsonPointerChild(const std::string& parent, std::size_t index);

// Calls visit(object, type, pointer) for `value` and every object beneath it that has a string
// "type" member (components, Actions, records), parents before children, in document order.
using TypedObjectVisitor =
    std::function<void(const Json& object, const std::string& type, const std::string& pointer)>;
void ForEachTypedObject(const Json& value, const std::string& pointer, const TypedObjectVisitor& visit);

// True when the Action `object` takes the field from a parameter: its `parameterField` (for example
// "sceneNumberParameterID") holds an integer >= 0. False when that field is missing, is not an
// integer or is negative, and for an empty `parameterField`; the authored field is then used.
bool ParameterReplacesField(const Json& object, std::string_view parameterField);

// A short description of a value's kind for messages: "a string", "a number", ...
std::string JsonKindText(const Json& value);

}  // namespace Engine
