/*
 * Works out the folder for the game's files from an override, the environment or the account's
 * home, and builds file paths inside it. Resolving stops at the first source that applies and
 * repeats the search on each call, so a changed override or variable takes effect at the next one.
 * Creating the folder is a separate step on top of resolving, and failures come back as a result
 * with a message.
 */
#include "engine/storage/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace Engine {
namespace {

// A static local is created at first use, so an override can be set even while other statics are
// being initialised.
std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> directory;
    return directory;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string AccountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // pw_dir points into buffer, so it is copied into a path string before the buffer goes away. A
    // failed lookup gives an empty string.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return {};
}

DataDirectoryResult Found(std::filesystem::path path) {
    return DataDirectoryResult{true, std::move(path), {}};
}

}  // namespace

std::string SanitiseGameName(std::string_view gameName) {
    std::string name;
    for (const char c : gameName) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are kept, so UTF-8 names survive; without the unsigned cast they
        // could compare as below 0x20.
        name += (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) ? '_' : c;
    }
    const auto first = name.find_first_not_of(' ');
    name = first == std::string::npos ? std::string()
                                      : name.substr(first, name.find_last_not_of(' ') - first + 1);
    if (name.size() > 255) {
        std::size_t cut = 255;
        // name[cut] is the first byte to be dropped. While it is a continuation byte, the cut
        // moves back to the start of that character, which is then dropped whole.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
            --cut;  // do not split a UTF-8 sequence
        }
        name.resize(cut);
    }
    // Checked after trimming, so a name of only spaces ends here too.
    if (name.empty() || name == "." || name == "..") {
        return "Tavo";
    }
    return name;
}

bool IsSafeFileName(std::string_view fileName) {
    // A '/' would lead into another folder, and a NUL would end the path early when it reaches the
    // system as a C string.
    return !fileName.empty() && fileName != "." && fileName != ".." &&
           fileName.find('/') == std::string_view::npos && fileName.find('\0') == std::string_view::npos;
}

std::optional<std::filesystem::path> JoinFileName(const std::filesystem::path& directory,
                                                  std::string_view fileName) {
    if (!IsSafeFileName(fileName)) {
        return std::nullopt;
    }
    return directory / std::filesystem::path(std::string(fileName));
}

void SetDataDirectoryOverride(std::optional<std::filesystem::path> directory) {
    Override() = std::move(directory);
}

DataDirectoryResult ResolveDataDirectory(std::string_view gameName) {
    if (Override()) {
        return Found(*Override());
    }
    if (const std::string explicitFolder = Environment("TAVO_DATA_DIR"); !explicitFolder.empty()) {
        return Found(explicitFolder);
    }
    const std::string folderName = SanitiseGameName(gameName);
    // A relative XDG_DATA_HOME is skipped rather than resolved against the working directory, and
    // the search goes on with the home folder.
    if (const std::string xdg = Environment("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') {
        return Found(std::filesystem::path(xdg) / folderName);
    }
    std::string home = Environment("HOME");
    if (home.empty()) {
        home = AccountHome();
    }
    if (home.empty()) {
        return DataDirectoryResult{false,
                                   {},
                                   "No folder for the game's data: HOME is not set and the account has "
                                   "no home folder (set TAVO_DATA_DIR)"};
    }
    return Found(std::filesystem::path(home) / ".local" / "share" / folderName);
}

DataDirectoryResult EnsureDataDirectory(std::string_view gameName) {
    DataDirectoryResult result = ResolveDataDirectory(gameName);
    if (!result) {
        return result;
    }
    std::error_code error;
    std::filesystem::create_directories(result.path, error);
    // The error_code overloads report failures without throwing. If error is clear here, the path
    // was examined and is simply not a folder, which selects the second message.
    if (error || !std::filesystem::is_directory(result.path, error)) {
        const std::string reason = error ? error.message() : "it exists but is not a folder";
        return DataDirectoryResult{
            false, {}, "Could not create the data folder \"" + result.path.string() + "\": " + reason};
    }
    return result;
}

}  // namespace Engine
