/*
 * Reads a JSON content file into a document and gives loaders the helpers to walk it and to word
 * their errors. ReadContentJson reports each failure in the caller's ContentErrors and returns
 * nullopt, so callers need only test the result. Positions inside a document are JSON pointers,
 * built up one step at a time with JsonPointerChild while a caller descends.
 */
#include "engine/scene/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/scene/ContentLimits.h"
#include "engine/serial/JsonText.h"

namespace Engine {

std::string ContentPathText(const std::filesystem::path& path) {
    return path.generic_string();
}

std::optional<Json> ReadContentJson(const std::filesystem::path& path, ContentErrors& errors) {
    const std::string file = ContentPathText(path);
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    // On some platforms a directory opens like a file, so it is ruled out separately. The
    // error_code overload keeps a failed query from throwing.
    if (!in || std::filesystem::is_directory(path, ec)) {
        errors.Add(file, "", "the file is missing or cannot be read");
        return std::nullopt;
    }
    // Checked before the contents are copied into memory.
    if (const std::string tooLarge = ContentFileSizeProblem(path); !tooLarge.empty()) {
        errors.Add(file, "", tooLarge);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    JsonParseResult parsed = ParseJson(text.str());
    if (!parsed) {
        errors.Add(file, "", "invalid JSON: " + parsed.Error());
        return std::nullopt;
    }
    return parsed.TakeValue();
}

// Works character by character, so the "~" of an escape is not escaped again: the key "a/b~c"
// below "/x" gives "/x/a~1b~0c".
std::string JsonPointerChild(const std::string& parent, const std::string& key) {
    std::string escaped;
    escaped.reserve(key.size());
    for (char c : key) {
        if (c == '~') {
            escaped += "~0";
        } else if (c == '/') {
            escaped += "~1";
        } else {
            escaped += c;
        }
    }
    return parent + "/" + escaped;
}

std::string JsonPointerChild(const std::string& parent, std::size_t index) {
    return parent + "/" + std::to_string(index);
}

// An object without a string "type" is not visited itself but is still searched. For {"type": "A",
// "x": [{"type": "B"}]} at "" the calls are A at "" and then B at "/x/0".
void ForEachTypedObject(const Json& value, const std::string& pointer, const TypedObjectVisitor& visit) {
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            ForEachTypedObject(value[i], JsonPointerChild(pointer, i), visit);
        return;
    }
    if (!value.is_object())
        return;
    if (const auto type = value.find("type"); type != value.end() && type->is_string())
        visit(value, type->get<std::string>(), pointer);
    for (const auto& [key, member] : value.items())
        ForEachTypedObject(member, JsonPointerChild(pointer, key), visit);
}

bool ParameterReplacesField(const Json& object, std::string_view parameterField) {
    if (parameterField.empty() || !object.is_object())
        return false;
    const auto parameter = object.find(std::string(parameterField));
    return parameter != object.end() && parameter->is_number_integer() && parameter->get<int>() >= 0;
}

std::string JsonKindText(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        default:
            return "an unsupported value";
    }
}

}  // namespace Engine
