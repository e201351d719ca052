/*
 * Keeps the IDs of speak-once lines that have been spoken, refuses them a second time, and turns
 * the list into saved text and back.
 */
#include "tavo/speech/SpokenOnceLines.h"

#include <algorithm>
#include <charconv>

#include "tavo/speech/SpeechManager.h"

namespace Tavo {

bool SpokenOnceLines::MarkLineAsSpoken(int lineID, const SpeechManager* catalogue) {
    if (lineID < 0)
        return true;
    if (std::find(ids_.begin(), ids_.end(), lineID) != ids_.end())
        return false;
    // Without a catalogue, or for an ID it does not hold, the line may be spoken but is not
    // remembered.
    const SpeechLine* line = catalogue ? catalogue->GetLine(lineID) : nullptr;
    if (line && line->onlyPlaySpeechOnce)
        ids_.push_back(lineID);
    return true;
}

std::string SpokenOnceLines::SaveText() const {
    std::string text;
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        if (i > 0)
            text += ':';
        text += std::to_string(ids_[i]);
    }
    return text;
}

void SpokenOnceLines::LoadText(const std::string& text) {
    ids_.clear();
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const std::size_t end = std::min(text.find(':', start), text.size());
        const std::string piece = text.substr(start, end - start);
        int value = -1;
        const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The end pointer check refuses pieces with trailing characters: "12:7a::40" loads 12 and
        // 40.
        if (ec == std::errc() && ptr == piece.data() + piece.size() && value >= 0)
            ids_.push_back(value);
        // After the last piece this lies one past the text's size, which ends the loop.
        start = end + 1;
    }
}

}  // namespace Tavo
