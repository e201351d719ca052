#pragma once
// The scene part of a save game: every SingleLevelData as its own compact JSON object, joined by
// "|ROOMDELIMITER|" (nothing after the last; an empty list gives ""). Reading splits only at
// delimiters between records, never inside a JSON string, so stored texts holding "|" or the
// delimiter itself read back whole.

#include <string>
#include <string_view>
#include <vector>

#include "tavo/levelstorage/SingleLevelData.h"

namespace Tavo {

inline constexpr std::string_view kRoomDelimiter = "|ROOMDELIMITER|";

std::string SerializeAllRoomData(const std::vector<SingleLevelData>& allLevelData);
// A record that cannot be read is skipped with a warning naming `source`; the others are kept.
std::vector<SingleLevelData> DeserializeAllRoomData(std::string_view text, std::string_view source);

}  // namespace Tavo
