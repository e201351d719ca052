/*
 * Turns scene records into one text and back. Reading takes two steps: a scanner cuts the text
 * into views using only quote and backslash state, and each piece is then parsed by itself, so an
 * unreadable piece costs only itself.
 */
#include "tavo/levelstorage/LevelDataText.h"

namespace Tavo {

namespace {

// The pieces between delimiters that lie outside JSON strings.
std::vector<std::string_view> SplitRoomRecords(std::string_view text) {
    std::vector<std::string_view> pieces;
    bool inString = false;
    bool escaped = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // A backslash shields just the next character, so the quote in \" does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (text.substr(i, kRoomDelimiter.size()) == kRoomDelimiter) {
            pieces.push_back(text.substr(start, i - start));
            // The loop's own ++i makes the last step, so scanning resumes right after the
            // delimiter.
            i += kRoomDelimiter.size() - 1;
            start = i + 1;
        }
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

std::string SerializeAllRoomData(const std::vector<SingleLevelData>& allLevelData) {
    std::string text;
    for (std::size_t i = 0; i < allLevelData.size(); ++i) {
        if (i > 0)
            text += kRoomDelimiter;
        text += allLevelData[i].ToText();
    }
    return text;
}

std::vector<SingleLevelData> DeserializeAllRoomData(std::string_view text, std::string_view source) {
    std::vector<SingleLevelData> result;
    // The splitter returns one empty piece for empty text, which would otherwise be parsed as a
    // record.
    if (text.empty())
        return result;
    for (std::string_view piece : SplitRoomRecords(text)) {
        if (auto data = SingleLevelData::FromText(piece, source))
            result.push_back(std::move(*data));
    }
    return result;
}

}  // namespace Tavo
