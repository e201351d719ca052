/*
 * Holds typed values in a sorted map, filled from a JSON file by the constructor and written back
 * whole by Save. Setters go through Put, which marks the store dirty just when a value really
 * changes; the delete methods do the same for entries that exist. SaveIfDirty relies on that flag,
 * and Save clears it after a successful write. Load also decides whether the file may be replaced
 * later: keepUnreadableFile_, once set, makes Save refuse for the rest of the object's life.
 */
#include "engine/storage/KeyValueStore.h"

#include <cstdio>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/serial/Json.h"
#include "engine/serial/JsonText.h"

namespace Engine {
namespace {

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// Moves the unreadable file to the first free "<file>.corrupt[.n]" name; returns that name, or empty on
// failure.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return {};
    }
    for (int n = 0; n < 100; ++n) {
        // For "a.json" the names tried are "a.json.corrupt", "a.json.corrupt.1" and so on up to
        // "a.json.corrupt.99".
        std::filesystem::path target = file;
        target += n == 0 ? ".corrupt" : ".corrupt." + std::to_string(n);
        // The name must be checked first because rename silently replaces an existing file, which
        // would destroy an earlier rescued copy. A name that cannot be examined is treated as
        // taken.
        if (std::filesystem::exists(target, error) || error) {
            continue;
        }
        if (std::rename(file.c_str(), target.c_str()) == 0) {
            return target;
        }
        return {};
    }
    return {};
}

// Gives the number only when it fits an int, so nothing is silently truncated: 3000000000 is above
// 2147483647 and yields nullopt. Fractional numbers yield nullopt too.
std::optional<int> AsInt(const Json& value) {
    // Large positive values are compared as unsigned, since reading one beyond the int64 range as
    // signed could turn it negative and let it pass the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? std::optional<int>(static_cast<int>(number))
                   : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
                   ? std::optional<int>(static_cast<int>(number))
                   : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void KeyValueStore::Load() {
    const LogContext context{file_.filename().string(), 0};
    const TextReadResult read = ReadTextFile(file_);
    // The store stays clean here, so SaveIfDirty creates no file until a value is set.
    if (read.notFound) {
        return;
    }
    if (!read) {
        // The file is there but could not be opened or read (no permission, too many open files, ...):
        // its content may be fine, so it is neither moved aside nor written over.
        keepUnreadableFile_ = true;
        Log::Error("The key-value store " + Quoted(file_) + " could not be opened (" + read.error +
                       "); the store starts empty and will not be saved over it while the game runs",
                   context);
        return;
    }
    // Declared outside the block because the message is still needed after the parse result has
    // been destroyed.
    std::string problem;
    {
        JsonParseResult parsed = ParseJson(read.contents);
        if (!parsed) {
            problem = parsed.Error();
        } else if (!parsed.Value().is_object()) {
            problem = "the file does not hold one JSON object";
        } else {
            for (const auto& [key, value] : parsed.Value().items()) {
                if (value.is_string()) {
                    values_.emplace(key, value.get<std::string>());
                } else if (const auto number = AsInt(value)) {
                    values_.emplace(key, *number);
                } else {
                    Log::Warning("The key-value store " + Quoted(file_) + " has a value for \"" + key +
                                     "\" that is neither a string nor an int; it is dropped",
                                 context);
                    // Memory now differs from the file, so the next SaveIfDirty rewrites it
                    // without the dropped entry.
                    dirty_ = true;
                }
            }
            return;
        }
    }
    // Reached only with a problem to report. A successful move frees the original name, so a later
    // Save cannot overwrite the bad content.
    const std::filesystem::path aside = MoveAside(file_);
    if (!aside.empty()) {
        Log::Warning("The key-value store " + Quoted(file_) + " could not be parsed (" + problem +
                         "); it was moved to " + Quoted(aside) + " and the store starts empty",
                     context);
    } else {
        keepUnreadableFile_ = true;
        Log::Error("The key-value store " + Quoted(file_) + " could not be parsed (" + problem +
                       ") nor moved aside; the store starts empty and will not be saved over it",
                   context);
    }
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        // get_if gives null when the variant holds the other type, so an int under this key falls
        // through to the default instead of throwing.
        if (const auto* text = std::get_if<std::string>(&it->second)) {
            return *text;
        }
    }
    return std::string(defaultValue);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (const auto* number = std::get_if<int>(&it->second)) {
            return *number;
        }
    }
    return defaultValue;
}

void KeyValueStore::Put(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
        dirty_ = true;
    } else if (it->second != value) {
        // Variants compare by type as well as value: replacing the int 3 with the string "3"
        // counts as a change, while setting 3 again leaves the store clean.
        it->second = std::move(value);
        dirty_ = true;
    }
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

void KeyValueStore::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
        dirty_ = true;
    }
}

FileResult KeyValueStore::Save() {
    // Checked before anything is written. SaveIfDirty on an unchanged store never gets here and
    // reports success.
    if (keepUnreadableFile_) {
        return FileResult::Failure("Could not write " + Quoted(file_) +
                                   ": it holds data that could not be read when the store was opened");
    }
    Json object = Json::object();
    for (const auto& [key, value] : values_) {
        // The visitor assigns the held int or string directly, so each value keeps its type in the
        // JSON and loads back as the same alternative.
        std::visit([&object, &entryKey = key](const auto& v) { object[entryKey] = v; }, value);
    }
    FileResult result = WriteTextFileAtomic(file_, WriteJson(object, true) + "\n");
    // A failed write leaves the flag set, so the next SaveIfDirty tries again.
    if (result) {
        dirty_ = false;
    }
    return result;
}

FileResult KeyValueStore::SaveIfDirty() {
    return dirty_ ? Save() : FileResult::Success();
}

}  // namespace Engine
