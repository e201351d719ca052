#pragma once
// Where the game keeps what it writes (saves, screenshots, the key-value store), and safe file names in it.
//
// The folder is, in this order of priority:
//   1. the folder set with SetDataDirectoryOverride (tests);
//   2. the environment variable TAVO_DATA_DIR, used as the folder itself (no game name is appended);
//   3. $XDG_DATA_HOME/<game name>, when XDG_DATA_HOME is set to an absolute path;
//   4. <home>/.local/share/<game name>, the home being $HOME or else the account's home folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct DataDirectoryResult {
    bool ok = false;
    std::filesystem::path path;  // set when ok
    std::string error;           // why there is no folder; empty when ok

    explicit operator bool() const { return ok; }
};

// Finds the folder without touching the disk.
DataDirectoryResult ResolveDataDirectory(std::string_view gameName);

// Finds the folder and creates it (with its parents) when missing; fails when it cannot be created or
// the path exists but is not a folder.
DataDirectoryResult EnsureDataDirectory(std::string_view gameName);

// Takes priority over every other source while set; nullopt removes it.
void SetDataDirectoryOverride(std::optional<std::filesystem::path> directory);

// Makes the game's name usable as one folder name: "/" , "\" and control characters become "_", leading and
// trailing spaces are removed, the result is cut to 255 bytes (at a character boundary), and a name that
// would be empty, "." or ".." becomes "Tavo".
std::string SanitiseGameName(std::string_view gameName);

// True when the name is one file name inside a folder: not empty, not "." or "..", no "/" and no NUL.
bool IsSafeFileName(std::string_view fileName);

// directory / fileName, or nullopt when the file name is not safe (so it can never reach outside the folder).
std::optional<std::filesystem::path> JoinFileName(const std::filesystem::path& directory,
                                                  std::string_view fileName);

}  // namespace Engine
