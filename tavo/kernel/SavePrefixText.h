#pragma once
// The save prefix as text: the stem every save file name starts with, made safe for a file name.

#include <string>
#include <string_view>

namespace Tavo {

// The prefix used when nothing usable is left.
inline constexpr std::string_view kFallbackSavePrefix = "Game";

// `name` with only the characters a file name may safely hold: ASCII letters and digits, "-", "_",
// "." and " ", and every non-ASCII (UTF-8) character. Dots and spaces at either end are dropped (a
// name of dots would point at a folder) and the result keeps at most 64 bytes, cut between
// characters. kFallbackSavePrefix when nothing is left.
std::string FileNameSafeSavePrefix(std::string_view name);

// The prefix taken from the game's data path: its second-to-last "/" piece (the folder that holds
// the data folder), made safe as above; kFallbackSavePrefix when the path has no such piece.
std::string SavePrefixFromDataPath(std::string_view dataPath);

}  // namespace Tavo
