/*
 * Copies text piece by piece around each separator or marker it finds, to escape, restore or split
 * it, and logs pieces that readers skip. Splitting must come before restoring: "a*PIPE*b|c" splits
 * into two pieces, and only then does the first become "a|b".
 */
#include "tavo/variables/SavedText.h"

#include "tavo/kernel/TavoDebug.h"

namespace Tavo {
namespace {

// The scan resumes behind each match in the source, so inserted text is not searched again. `from`
// must not be empty, or `start` would stop advancing and the loop would not end.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos;
         found = text.find(from, start)) {
        result.append(text.substr(start, found - start));
        result.append(to);
        start = found + from.size();
    }
    result.append(text.substr(start));
    return result;
}

}  // namespace

std::string PrepareStringForSaving(std::string_view text) {
    // The order of the two steps is free, as neither marker contains "|" or ":".
    return ReplaceAll(ReplaceAll(text, "|", "*PIPE*"), ":", "*COLON*");
}

std::string PrepareStringForLoading(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, "*PIPE*", "|"), "*COLON*", ":");
}

std::vector<std::string_view> SplitSavedText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t found = text.find(separator); found != std::string_view::npos;
         found = text.find(separator, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

void WarnSkippedPiece(std::string_view what, std::string_view piece, std::string_view text,
                      std::string_view reason) {
    TavoDebug::LogWarning("Skipped the piece '" + std::string(piece) + "' of the saved " + std::string(what) +
                          " '" + std::string(text) + "': " + std::string(reason) + ".");
}

}  // namespace Tavo
