#pragma once
// Limits on what a content folder may hold, checked before a file is read, and the rule for names
// that become paths.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// The largest content file (JSON, picture, sidecar) the game reads: 64 MB.
inline constexpr std::uintmax_t kMaxContentFileBytes = std::uintmax_t{64} * 1024 * 1024;

// "" when the file may be read; otherwise why not ("the file is 80000000 bytes; content files may
// hold at most 67108864"). A file whose size cannot be found is left to the reader to report.
std::string ContentFileSizeProblem(const std::filesystem::path& file);

// "" when `name` is a relative "/"-separated name that stays inside its folder; otherwise why not
// (empty, absolute, a "..", "." or empty piece, a backslash, a drive colon or a control character).
std::string ContentNameProblem(std::string_view name);

// True when `path` (which must exist), once links are followed, lies inside `folder`.
bool ResolvesInside(const std::filesystem::path& path, const std::filesystem::path& folder);

}  // namespace Engine
