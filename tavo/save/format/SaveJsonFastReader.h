#pragma once
// Reads the game half of a JSON save into its records with the fast JSON parser. It takes only
// the plain shapes a save writes (objects of declared fields, arrays, numbers, texts, booleans,
// enum names or numbers); for anything else (an unknown field, a value of another type, a number
// out of range, a field kind a save does not use) it answers false and the caller reads the text
// with the general reader, which names the fault. Reading the same text with both gives the same
// record.

#include <string_view>

#include "tavo/save/format/FileFormatHandler.h"

namespace Tavo {

bool ReadSaveJsonFast(std::string_view text, const RecordFields& record);

}  // namespace Tavo
