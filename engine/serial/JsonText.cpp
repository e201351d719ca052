/*
 * Parses JSON text or files into results that hold either a value or an error, and writes values
 * back as text. ReadJsonFile loads the whole file and passes it to ParseJson, adding the path to a
 * failure message; ParseJson turns the builder's character position into a line and column.
 */
#include "engine/serial/JsonText.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/serial/BoundedJsonBuilder.h"
#include "engine/serial/Json.h"

namespace Engine {
namespace {

// nlohmann prefixes its messages with an id and its own position ("[json.exception.parse_error.101]
// parse error at line 1, column 5: "); we give our own position, so keep only the explanation.
std::string StripLibraryPrefix(const std::string& message) {
    const auto column = message.find("column ");
    if (column != std::string::npos) {
        const auto colon = message.find(": ", column);
        if (colon != std::string::npos) {
            return message.substr(colon + 2);
        }
    }
    const auto bracket = message.find("] ");
    return bracket == std::string::npos ? message : message.substr(bracket + 2);
}

// position counts the characters read, the offending one included.
void LineAndColumn(std::string_view text, std::size_t position, int& line, int& column) {
    const std::size_t end = std::min(position == 0 ? 0 : position - 1, text.size());
    line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    column = static_cast<int>(end - lineStart) + 1;
}

}  // namespace

JsonParseResult JsonParseResult::Success(Json value) {
    JsonParseResult result;
    result.value_ = std::make_unique<Json>(std::move(value));
    return result;
}

JsonParseResult JsonParseResult::Failure(std::string error, int line, int column) {
    JsonParseResult result;
    result.error_ = std::move(error);
    result.line_ = line;
    result.column_ = column;
    return result;
}

JsonParseResult::JsonParseResult(JsonParseResult&&) noexcept = default;
JsonParseResult& JsonParseResult::operator=(JsonParseResult&&) noexcept = default;
JsonParseResult::~JsonParseResult() = default;

Json JsonParseResult::TakeValue() {
    // Needs a successful result; the value is moved out, so take it only once.
    assert(value_ != nullptr);
    return std::move(*value_);
}

JsonParseResult ParseJson(std::string_view text) {
    Json root;
    SerialDetail::BoundedJsonBuilder builder(root);
    try {
        const bool ok = Json::sax_parse(text, &builder);
        if (ok && !builder.Failed()) {
            return JsonParseResult::Success(std::move(root));
        }
    } catch (const std::exception& error) {
        return JsonParseResult::Failure(error.what());
    }
    // A refusal for depth records no position, so its message goes out without line and column.
    if (builder.ErrorPosition() == 0) {
        return JsonParseResult::Failure(builder.Error());
    }
    int line = 0;
    int column = 0;
    LineAndColumn(text, builder.ErrorPosition(), line, column);
    return JsonParseResult::Failure("line " + std::to_string(line) + ", column " + std::to_string(column) +
                                        ": " + StripLibraryPrefix(builder.Error()),
                                    line, column);
}

JsonParseResult ReadJsonFile(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return JsonParseResult::Failure(path.string() + ": cannot be opened (" + std::strerror(errno) + ")");
    }
    std::string contents;
    char buffer[65536];
    std::size_t count = 0;
    // Cleared so that a value found after the loop comes from reading, not from an earlier call.
    errno = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        contents.append(buffer, count);
    }
    // Taken before fclose, which may change errno; EIO stands in when the read failed without
    // setting it.
    const int readError = std::ferror(file) ? (errno != 0 ? errno : EIO) : 0;
    std::fclose(file);
    if (readError != 0) {
        return JsonParseResult::Failure(path.string() + ": cannot be read (" + std::strerror(readError) +
                                        ")");
    }
    JsonParseResult result = ParseJson(contents);
    if (result.Ok()) {
        return result;
    }
    // Line and column are passed on as numbers too, so callers keep them beside the path-prefixed
    // text.
    return JsonParseResult::Failure(path.string() + ": " + result.Error(), result.ErrorLine(),
                                    result.ErrorColumn());
}

std::string WriteJson(const Json& value, bool pretty) {
    // Indent -1 puts everything on one line; invalid UTF-8 becomes the replacement character
    // instead of making dump throw.
    return value.dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine
