/*
 * Turns lists into the "|"-joined text kept in one record field, and back again. Both directions
 * run through a shared template, so the typed functions differ only in how one element becomes
 * text or is parsed. Escaping happens per element before joining, and unescaping per piece after
 * splitting.
 */
#include "tavo/levelstorage/RememberArrays.h"

#include <charconv>

#include "tavo/levelstorage/RememberRecord.h"
#include "tavo/variables/SavedText.h"

namespace Tavo {

namespace {

// {"a|b", "c"} becomes "a*PIPE*b|c", so a later split finds only the joining bars. A list holding
// one empty string gives the same empty text as an empty list.
template <class T, class ToText>
std::string JoinRememberArray(const std::vector<T>& values, ToText toText) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += "|";
        text += PrepareStringForSaving(toText(values[i]));
    }
    return text;
}

template <class Parse>
void SplitRememberArray(const std::string& text, Parse parse) {
    if (text.empty())
        return;
    for (std::string_view piece : SplitSavedText(text, '|'))
        parse(PrepareStringForLoading(piece));
}

// to_chars gives the shortest text that reads back as the same float and writes no terminator, so
// the string ends at result.ptr.
std::string RememberFloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string ArrayToString(const std::vector<int>& values) {
    return JoinRememberArray(values, [](int value) { return std::to_string(value); });
}
std::string ArrayToString(const std::vector<float>& values) {
    return JoinRememberArray(values, RememberFloatText);
}
std::string ArrayToString(const std::vector<bool>& values) {
    return JoinRememberArray(values, [](bool value) { return std::string(value ? "True" : "False"); });
}
std::string ArrayToString(const std::vector<std::string>& values) {
    return JoinRememberArray(values, [](const std::string& value) { return value; });
}

std::vector<int> StringToIntArray(const std::string& text) {
    std::vector<int> values;
    SplitRememberArray(text, [&](const std::string& piece) {
        int value = 0;
        const auto result = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece must be consumed, so "12a" is refused. A skipped piece closes the gap:
        // "1|x|3" gives {1, 3}, shifting later indexes.
        if (result.ec != std::errc() || result.ptr != piece.data() + piece.size()) {
            WarnSkippedPiece("array data", piece, text, "it is not a whole number");
            return;
        }
        values.push_back(value);
    });
    return values;
}

std::vector<float> StringToFloatArray(const std::string& text) {
    std::vector<float> values;
    SplitRememberArray(text, [&](const std::string& piece) {
        float value = 0;
        const auto result = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (result.ec != std::errc() || result.ptr != piece.data() + piece.size()) {
            WarnSkippedPiece("array data", piece, text, "it is not a number");
            return;
        }
        values.push_back(value);
    });
    return values;
}

std::vector<bool> StringToBoolArray(const std::string& text) {
    std::vector<bool> values;
    // No piece is skipped here, so indexes hold; even "false" or "0" reads as true.
    SplitRememberArray(text, [&](const std::string& piece) { values.push_back(piece != "False"); });
    return values;
}

std::vector<std::string> StringToStringArray(const std::string& text) {
    std::vector<std::string> values;
    SplitRememberArray(text, [&](const std::string& piece) { values.push_back(piece); });
    return values;
}

}  // namespace Tavo
