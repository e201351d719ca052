/*
 * Turns a folder name or a data path into a save file stem. Unsafe bytes are filtered out first,
 * then the ends are trimmed, and only then is the length capped, so dropped bytes never use up the
 * limit. A path goes through the same steps once its folder is picked out.
 */
#include "tavo/kernel/SavePrefixText.h"

#include <vector>

namespace Tavo {

namespace {

constexpr std::size_t kSavePrefixMaxBytes = 64;

bool IsSafeSavePrefixByte(unsigned char c) {
    if (c >= 0x80)
        return true;  // part of a UTF-8 character
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return c == '-' || c == '_' || c == '.' || c == ' ';
}

bool IsUtf8ContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::string FileNameSafeSavePrefix(std::string_view name) {
    std::string kept;
    kept.reserve(name.size());
    for (const char c : name) {
        if (IsSafeSavePrefixByte(static_cast<unsigned char>(c)))
            kept += c;
    }
    const std::size_t first = kept.find_first_not_of(". ");
    if (first == std::string::npos)
        return std::string(kFallbackSavePrefix);
    // For "..My Game. " first is 2 and the last kept index is 8, so 7 bytes remain: "My Game".
    kept = kept.substr(first, kept.find_last_not_of(". ") - first + 1);
    if (kept.size() > kSavePrefixMaxBytes) {
        std::size_t cut = kSavePrefixMaxBytes;
        // kept[cut] is the first byte dropped; a continuation byte there means a character
        // straddles the cut. With a three-byte character at 63 to 65, cut steps from 64 to 63.
        while (cut > 0 && IsUtf8ContinuationByte(static_cast<unsigned char>(kept[cut])))
            --cut;
        kept.resize(cut);
        // The cut may leave dots or spaces at the new end.
        const std::size_t last = kept.find_last_not_of(". ");
        // Happens only when cut fell to 0, as with malformed text of nothing but continuation
        // bytes.
        if (last == std::string::npos)
            return std::string(kFallbackSavePrefix);
        kept.resize(last + 1);
    }
    return kept;
}

std::string SavePrefixFromDataPath(std::string_view dataPath) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t slash = dataPath.find('/'); slash != std::string_view::npos;
         slash = dataPath.find('/', start)) {
        pieces.push_back(dataPath.substr(start, slash - start));
        start = slash + 1;
    }
    pieces.push_back(dataPath.substr(start));
    // A trailing slash adds an empty last piece, so "Demo/Data/" gives "Data" while "Demo/Data"
    // gives "Demo".
    if (pieces.size() < 2)
        return std::string(kFallbackSavePrefix);
    return FileNameSafeSavePrefix(pieces[pieces.size() - 2]);
}

}  // namespace Tavo
