/*
 * Collects content errors and warnings in two separate lists and writes each to the log as it is
 * added. Log text goes through PrintableText, while the stored entries keep their raw text. The
 * searches therefore look at the unescaped file, pointer and message.
 */
#include "engine/core/reflect/ContentErrors.h"

#include <cstdio>

#include "engine/log/Log.h"

namespace Engine {

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, count as printable; as a signed
        // char they would be negative and get escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            out += c;
            continue;
        }
        switch (c) {
            case '\0':
                out += "\\0";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default: {
                char hex[8];
                // Byte 0x1f becomes \x1f: four characters and the terminator, which fit the
                // buffer.
                std::snprintf(hex, sizeof hex, "\\x%02x", byte);
                out += hex;
            }
        }
    }
    return out;
}

std::string ContentError::ToString() const {
    return PrintableText(file + ":" + pointer + ": " + message);
}

void ContentErrors::Add(std::string file, std::string pointer, std::string message) {
    ContentError error{std::move(file), std::move(pointer), std::move(message)};
    // Logged before the move below empties the entry's strings.
    Log::Error(error.ToString(), LogContext{error.file, 0});
    errors_.push_back(std::move(error));
}

void ContentErrors::AddWarning(std::string file, std::string pointer, std::string message) {
    ContentError warning{std::move(file), std::move(pointer), std::move(message)};
    Log::Warning(warning.ToString(), LogContext{warning.file, 0});
    warnings_.push_back(std::move(warning));
}

// Nothing is logged here, because Add and AddWarning did so when the entries were recorded.
void ContentErrors::Append(const ContentErrors& other) {
    errors_.insert(errors_.end(), other.errors_.begin(), other.errors_.end());
    warnings_.insert(warnings_.end(), other.warnings_.begin(), other.warnings_.end());
}

namespace {

// An empty text matches whenever there is at least one entry.
bool AnyContains(const std::vector<ContentError>& entries, std::string_view text) {
    for (const ContentError& entry : entries) {
        if (entry.file.find(text) != std::string::npos || entry.pointer.find(text) != std::string::npos ||
            entry.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool ContentErrors::Contains(std::string_view text) const {
    return AnyContains(errors_, text);
}

bool ContentErrors::ContainsWarning(std::string_view text) const {
    return AnyContains(warnings_, text);
}

}  // namespace Engine
