#pragma once
// Whole-file reading and writing. Writes are atomic: the contents go to a temporary file in the same
// folder, which is flushed to the disk, closed and then renamed over the target, every step checked.
// When any step fails the temporary file is removed, the previous file (if any) is left exactly as it
// was, and the failure is returned; a failed write is never reported as success.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct FileResult {
    bool ok = false;
    std::string error;  // names the file, what failed and the system's reason; empty when ok

    explicit operator bool() const { return ok; }
    static FileResult Success() { return FileResult{true, {}}; }
    static FileResult Failure(std::string error) { return FileResult{false, std::move(error)}; }
};

template <typename Contents>
struct FileReadResult {
    bool ok = false;
    bool notFound = false;  // the file does not exist (ok is false as well)
    Contents contents{};
    std::string error;  // names the file and the reason; empty when ok

    explicit operator bool() const { return ok; }
};

using TextReadResult = FileReadResult<std::string>;
using BytesReadResult = FileReadResult<std::vector<std::uint8_t>>;

// The folder must exist. New files get the usual permissions (0666 less the process umask).
FileResult WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text);
FileResult WriteBytesFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// An open interrupted by a signal is retried a few times before it is reported.
TextReadResult ReadTextFile(const std::filesystem::path& path);
BytesReadResult ReadBytesFile(const std::filesystem::path& path);

// Removes the temporary files ".<name>.tmp.<pid>.<n>" that interrupted atomic writes left in the folder:
// only regular files of exactly that form whose process is no longer running (never this process's own).
// Atomic writes do this the first time they write into a folder. Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

// True for a regular file (or a link to one); false for folders and missing paths.
bool FileExists(const std::filesystem::path& path);

// Deleting a file that does not exist succeeds (there is nothing left to delete).
FileResult DeleteFile(const std::filesystem::path& path);

// The file's last modification time; nullopt when the file cannot be examined.
std::optional<std::chrono::system_clock::time_point> LastWriteTime(const std::filesystem::path& path);

}  // namespace Engine
