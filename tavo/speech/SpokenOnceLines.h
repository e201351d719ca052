#pragma once
// The memory of speak-once lines already spoken, with its saved text: the IDs in the order they
// were spoken, in decimal, joined by ":" ("" when none), e.g. "12:40:41".

#include <string>
#include <vector>

namespace Tavo {

class SpeechManager;

class SpokenOnceLines {
public:
    // True when the line may be spoken: a negative ID always; a line already remembered never.
    // A catalogue line marked onlyPlaySpeechOnce is remembered.
    bool MarkLineAsSpoken(int lineID, const SpeechManager* catalogue);
    const std::vector<int>& IDs() const { return ids_; }
    std::string SaveText() const;
    // Replaces the memory; pieces that are not whole numbers of 0 or more are left out.
    void LoadText(const std::string& text);

private:
    std::vector<int> ids_;
};

}  // namespace Tavo
