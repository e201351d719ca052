/*
 * Reads and writes whole files through POSIX calls. The two atomic writers share WriteAtomic,
 * which sweeps the folder for leftovers, creates a uniquely named temporary file beside the
 * target, then writes, flushes, closes and renames it in that order. The readers share ReadWhole,
 * which differs only in its container type. RunStep wraps the steps that tests can make fail and
 * turns their outcome into an error number. Shared state is limited to an atomic name counter and
 * a mutex-guarded set of folders already swept.
 */
#include "engine/storage/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/storage/FileFaults.h"

namespace Engine {
namespace {

std::string Reason(int errorNumber) {
    return std::generic_category().message(errorNumber);
}

std::string QuotedTextPath(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// Runs one step of a write and returns 0 on success or the error number. An injected fault replaces the
// call entirely, so the step's effect (such as the rename) does not happen.
template <typename Call>
int RunStep(FileStep step, Call&& call) {
    if (const int injected = InjectedFileFault(step)) {
        return injected;
    }
    // Cleared so that an old errno is not blamed for this failure; a call that fails without
    // setting one is reported as EIO.
    errno = 0;
    if (call()) {
        return 0;
    }
    return errno != 0 ? errno : EIO;
}

// Returns an open descriptor and sets the temporary path, or returns -1 with errno set. The file
// sits in the target's folder because rename cannot cross file systems. In process 4242,
// "saves/a.json" may become "saves/.a.json.tmp.4242.1"; TemporaryFileOwner parses this form, so
// the two must change together.
int OpenUniqueTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    // Saves are written off the frame thread while the main thread may write other files.
    static std::atomic<unsigned> counter = 0;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder / ("." + target.filename().string() + ".tmp." + std::to_string(::getpid()) + "." +
                              std::to_string(++counter));
        errno = 0;
        // O_EXCL refuses a name that already exists, so another file is never opened by mistake;
        // only that refusal moves on to the next counter value.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Writes everything, retrying on interruption and short writes.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A short write continues after the bytes already accepted: if 300 of 1000 are written,
        // the next call gets the remaining 700.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool AllDigits(std::string_view text) {
    // The empty check matters because all_of is true for an empty range, which would accept a name
    // ending in a dot.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process ID of a name ".<name>.tmp.<pid>.<n>", or 0 when the name has another form.
pid_t TemporaryFileOwner(std::string_view leaf) {
    // Parsed from the right, since the target's own name may contain dots. ".a.json.tmp.4242.7"
    // splits into counter "7", process ID "4242" and name ".a.json.tmp".
    const std::size_t lastDot = leaf.rfind('.');
    if (lastDot == std::string_view::npos || !AllDigits(leaf.substr(lastDot + 1)))
        return 0;
    const std::string_view head = leaf.substr(0, lastDot);
    const std::size_t pidDot = head.rfind('.');
    if (pidDot == std::string_view::npos)
        return 0;
    const std::string_view pid = head.substr(pidDot + 1);
    constexpr std::string_view kMarker = ".tmp";
    const std::string_view name = head.substr(0, pidDot);
    // At most nine digits keeps the ID within pid_t (999999999 is below 2147483647). The length
    // test demands at least one character between the leading dot and ".tmp".
    if (!AllDigits(pid) || pid.size() > 9 || name.size() <= kMarker.size() + 1 || name.front() != '.' ||
        name.substr(name.size() - kMarker.size()) != kMarker)
        return 0;
    return static_cast<pid_t>(std::stol(std::string(pid)));
}

bool ProcessIsRunning(pid_t pid) {
    // Signal 0 checks for the process without sending anything, and EPERM means it exists under
    // another user. The ID must be positive, as zero and negative values address process groups.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Each folder is swept once per run, on its first atomic write.
void SweepFolderOnce(const std::filesystem::path& folder) {
    static std::set<std::string> swept;
    static std::mutex sweptGuard;
    std::error_code error;
    // The resolved path makes different spellings of one folder share an entry; if resolving
    // fails, the path as given is used.
    const std::string key = std::filesystem::weakly_canonical(folder, error).string();
    bool first = false;
    {
        const std::lock_guard<std::mutex> lock(sweptGuard);
        // Only the first insertion returns true, so one thread does the sweep. The lock ends
        // before the directory scan, and other writers need not wait for it.
        first = swept.insert(error ? folder.string() : key).second;
    }
    if (first)
        RemoveStaleTemporaryFiles(folder);
}

FileResult WriteAtomic(const std::filesystem::path& path, const char* data, std::size_t size) {
    const std::string what = "Could not write " + QuotedTextPath(path) + ": ";
    // A path such as "saves/" has an empty filename and could not be renamed onto.
    if (path.filename().empty()) {
        return FileResult::Failure(what + "the path names no file");
    }
    SweepFolderOnce(path.has_parent_path() ? path.parent_path() : ".");
    std::filesystem::path temporary;
    int fd = -1;
    if (const int error =
            RunStep(FileStep::Open, [&] { return (fd = OpenUniqueTemporary(path, temporary)) >= 0; })) {
        // No temporary file was created, so there is nothing to close or unlink.
        return FileResult::Failure(what + "a temporary file next to it could not be created (" +
                                   Reason(error) + ")");
    }

    // Cleans up after any failed step once the temporary file exists. The error number is passed
    // in by value, so close and unlink may change errno without altering the reported reason.
    const auto abandon = [&](const std::string& step, int error) {
        if (fd >= 0) {
            ::close(fd);
        }
        ::unlink(temporary.c_str());
        return FileResult::Failure(what + step + " (" + Reason(error) + ")");
    };

    if (InjectedFileFault(FileStep::Write) != 0) {
        // With 10 bytes, 5 reach the file; RunStep then returns the injected error without calling
        // the real write, and abandon removes the file.
        WriteAll(fd, data, size / 2);  // a realistic half-written temporary file
    }
    if (const int error = RunStep(FileStep::Write, [&] { return WriteAll(fd, data, size); })) {
        return abandon("the contents could not be written", error);
    }
    // Must come before the rename; otherwise a power cut could leave the target's name on contents
    // that never reached the disk.
    if (const int error = RunStep(FileStep::Flush, [&] { return ::fsync(fd) == 0; })) {
        return abandon("the contents could not be flushed to the disk", error);
    }
    // The descriptor is released even when close reports an error, so it must not be closed again.
    if (const int error = RunStep(FileStep::Close, [&] { return ::close(std::exchange(fd, -1)) == 0; })) {
        // After a real close, fd is already -1 and abandon skips it. An injected fault never runs
        // the call, so fd is still open and abandon closes it.
        return abandon("the temporary file could not be closed", error);
    }
    // Replaces the target in one step, so other processes opening the path find either the old
    // file or the complete new one.
    if (const int error =
            RunStep(FileStep::Rename, [&] { return ::rename(temporary.c_str(), path.c_str()) == 0; })) {
        return abandon("the temporary file could not replace it", error);
    }

    // Makes the rename itself survive a power cut. The new contents are already in place, so a failure
    // here is not a failed write.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return FileResult::Success();
}

template <typename Contents>
FileReadResult<Contents> ReadWhole(const std::filesystem::path& path) {
    FileReadResult<Contents> result;
    const std::string what = "Could not read " + QuotedTextPath(path) + ": ";
    int fd = -1;
    int error = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        error = RunStep(FileStep::ReadOpen,
                        [&] { return (fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC)) >= 0; });
        // Success also leaves the loop here, as its error is 0. After five interrupted attempts
        // EINTR is reported like other failures.
        if (error != EINTR)
            break;
    }
    if (error != 0) {
        if (fd >= 0)
            ::close(fd);
        // Only ENOENT counts as missing. KeyValueStore relies on this to tell an absent file from
        // one it must not overwrite.
        result.notFound = error == ENOENT;
        result.error = what + Reason(error);
        return result;
    }
    struct stat info {};
    // Opening a folder for reading can succeed, so the type is checked on the open descriptor.
    if (::fstat(fd, &info) == 0 && !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.error = what + "it is not a regular file";
        return result;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Built before close, which may overwrite errno.
            result.error = what + Reason(errno);
            ::close(fd);
            // Drops the part already read, so a failed result never carries truncated contents.
            result.contents = {};
            return result;
        }
        if (count == 0) {
            break;
        }
        // For byte vectors each char converts to uint8_t modulo 256, so a signed -1 is stored as
        // 255.
        result.contents.insert(result.contents.end(), buffer, buffer + count);
    }
    ::close(fd);
    result.ok = true;
    return result;
}

}  // namespace

FileResult WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text) {
    return WriteAtomic(path, text.data(), text.size());
}

FileResult WriteBytesFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    return WriteAtomic(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

TextReadResult ReadTextFile(const std::filesystem::path& path) {
    return ReadWhole<std::string>(path);
}

BytesReadResult ReadBytesFile(const std::filesystem::path& path) {
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    // The error_code forms keep the scan from throwing on file system errors: a missing folder
    // ends the loop at once and returns 0.
    for (auto it = std::filesystem::directory_iterator(folder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const pid_t owner = TemporaryFileOwner(it->path().filename().string());
        // Skipping this process's ID protects temporary files that other threads are writing right
        // now.
        if (owner <= 0 || owner == ::getpid() || ProcessIsRunning(owner))
            continue;
        std::error_code kind;
        // Links are tested separately because is_regular_file follows them.
        if (it->is_symlink(kind) || !it->is_regular_file(kind))
            continue;
        if (::unlink(it->path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

bool FileExists(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

FileResult DeleteFile(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) {
        return FileResult::Success();
    }
    return FileResult::Failure("Could not delete " + QuotedTextPath(path) + ": " + Reason(errno));
}

std::optional<std::chrono::system_clock::time_point> LastWriteTime(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    // Adds both parts before converting, then truncates to the clock's resolution: 10 s plus 1500
    // ns becomes 10000001 microseconds on a microsecond clock.
    const auto sinceEpoch =
        std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec);
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceEpoch));
}

}  // namespace Engine
