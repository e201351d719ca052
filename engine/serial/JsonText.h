#pragma once
// JSON text in and out. Reading never throws: a broken text gives an error naming the line and column.

#include <cassert>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/serial/JsonFwd.h"

namespace Engine {

// Either a value or an error message. Include "engine/serial/Json.h" to use the value.
class JsonParseResult {
public:
    static JsonParseResult Success(Json value);
    // line and column are 1-based; 0 when the error has no position (such as a file that cannot be opened).
    static JsonParseResult Failure(std::string error, int line = 0, int column = 0);

    JsonParseResult(JsonParseResult&&) noexcept;
    JsonParseResult& operator=(JsonParseResult&&) noexcept;
    ~JsonParseResult();

    bool Ok() const { return value_ != nullptr; }
    explicit operator bool() const { return Ok(); }

    // Only when Ok(). The value lives as long as this result; TakeValue moves it out and leaves null behind.
    const Json& Value() const {
        assert(value_ != nullptr);
        return *value_;
    }
    Json& Value() {
        assert(value_ != nullptr);
        return *value_;
    }
    Json TakeValue();

    // Empty when Ok(). Text such as "line 3, column 7: syntax error while parsing object key".
    const std::string& Error() const { return error_; }
    int ErrorLine() const { return line_; }
    int ErrorColumn() const { return column_; }

private:
    JsonParseResult() = default;

    std::unique_ptr<Json> value_;
    std::string error_;
    int line_ = 0;
    int column_ = 0;
};

// Parses one JSON value (comments are not allowed; trailing text other than whitespace is an error).
// Objects keep the order of their keys. Nesting deeper than 512 levels is refused.
JsonParseResult ParseJson(std::string_view text);

// Reads and parses a whole file; the error starts with the file's path.
JsonParseResult ReadJsonFile(const std::filesystem::path& path);

// Compact text when not pretty; otherwise four-space indentation. Keys keep their insertion order.
// Strings that are not valid UTF-8 are written with U+FFFD in place of the bad bytes rather than failing.
std::string WriteJson(const Json& value, bool pretty);

}  // namespace Engine
