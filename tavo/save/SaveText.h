#pragma once
// The text of one save game: main part + "||" + scene part. Each half has every "||" replaced by
// "*DOUBLEPIPE*" first, so the first "||" always divides the halves.

#include <optional>
#include <string>
#include <string_view>

namespace Tavo {

inline constexpr std::string_view kMainDataDivider = "||";
inline constexpr std::string_view kMainDataDividerReplacement = "*DOUBLEPIPE*";

std::string MergeData(std::string_view mainText, std::string_view sceneText);

struct SaveTextHalves {
    std::string mainText;
    std::string sceneText;
};

// The two halves with "*DOUBLEPIPE*" turned back into "||"; nullopt when the text has no "||".
std::optional<SaveTextHalves> SplitSaveText(std::string_view text);

}  // namespace Tavo
