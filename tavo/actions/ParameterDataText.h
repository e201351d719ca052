#pragma once
// The parameter data of a list: the saved forms of its parameters joined by "{PARAM_SEP}" (kept
// with a paused list's record and in saved games).
//
// A saved form may itself hold the separator (a String parameter "a{PARAM_SEP}b"). Each piece is
// therefore escaped: "{PARAM_SEP" followed by n stars and "}" is written with n + 1 stars (so
// "{PARAM_SEP}" becomes "{PARAM_SEP*}") and read back with one star fewer. Data written before the
// escape existed reads the same, since no piece of it held the separator.

#include <string>
#include <string_view>
#include <vector>

namespace Tavo {

inline constexpr std::string_view kParameterSeparator = "{PARAM_SEP}";

// The pieces escaped and joined by the separator.
std::string JoinParameterData(const std::vector<std::string>& pieces);
// The reverse: split at the separator, each piece unescaped. "" gives one empty piece.
std::vector<std::string> SplitParameterData(std::string_view data);

}  // namespace Tavo
