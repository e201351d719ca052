/*
 * Joins the main and scene parts of a save into one text and splits them again. Both directions
 * run on the same replace helper: merging escapes the divider inside each half, splitting cuts at
 * the first divider and undoes the escape in each half.
 */
#include "tavo/save/SaveText.h"

namespace Tavo {

namespace {

// Replaces matches from left to right without overlap, so "a||b" becomes "a*DOUBLEPIPE*b" when
// merging. from must not be empty, or the search would never move on.
std::string ReplaceAllInSaveText(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start));
        out.append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace

std::string MergeData(std::string_view mainText, std::string_view sceneText) {
    std::string out = ReplaceAllInSaveText(mainText, kMainDataDivider, kMainDataDividerReplacement);
    out.append(kMainDataDivider);
    out.append(ReplaceAllInSaveText(sceneText, kMainDataDivider, kMainDataDividerReplacement));
    return out;
}

std::optional<SaveTextHalves> SplitSaveText(std::string_view text) {
    const std::size_t divider = text.find(kMainDataDivider);
    if (divider == std::string_view::npos)
        return std::nullopt;
    SaveTextHalves halves;
    halves.mainText =
        ReplaceAllInSaveText(text.substr(0, divider), kMainDataDividerReplacement, kMainDataDivider);
    halves.sceneText = ReplaceAllInSaveText(text.substr(divider + kMainDataDivider.size()),
                                            kMainDataDividerReplacement, kMainDataDivider);
    return halves;
}

}  // namespace Tavo
