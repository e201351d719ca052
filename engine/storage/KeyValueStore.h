#pragma once
// A small persistent store of string and int values under text keys (settings, profile numbers, small saves),
// kept as one JSON object in a file: {"key": 3, "other": "text"}, keys sorted.
//
// Loading happens when the store is opened. A missing file gives an empty store. A file that exists but
// cannot be opened or read (no permission, too many open files, an interrupted open) may hold good data:
// an error naming the file and the reason is logged, the store starts empty, and Save() refuses to write
// over it for the life of this store. A file whose content does not parse (or is not one JSON object) is
// moved aside to "<file>.corrupt" (or "<file>.corrupt.1", ".2", ... when that name is taken) with a warning,
// so that it can be inspected or recovered, and the store starts empty; if it cannot be moved aside, Save()
// refuses to write over it as well.
// Entries whose value is neither a string nor an int are dropped with a warning.
//
// Writes are batched: Set*/Delete* change memory and mark the store dirty; Save() writes the whole file
// atomically (see TextFile.h). Nothing is written by the destructor, so a failed write is never hidden.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/TextFile.h"

namespace Engine {

class KeyValueStore {
public:
    // Opens the store kept in the file and loads it now (the folder must exist for Save to succeed).
    explicit KeyValueStore(std::filesystem::path file);

    bool HasKey(std::string_view key) const;
    // The value when the key holds a string; otherwise (missing, or an int) the default.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // The value when the key holds an int; otherwise (missing, or a string) the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;

    // A key holds one value of one type: setting replaces the old value whatever its type.
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value to the file; on success the store is clean, on failure it stays dirty.
    FileResult Save();
    // Saves only when something changed since the last successful save (or the load).
    FileResult SaveIfDirty();
    bool IsDirty() const { return dirty_; }

    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void Put(std::string_view key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    // Set when an unreadable file could not be moved aside: writing would destroy it.
    bool keepUnreadableFile_ = false;
};

}  // namespace Engine
