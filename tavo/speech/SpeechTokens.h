#pragma once
// The in-line tokens of a spoken line, taken out of its text:
//   "[continue]"        the speech Action may move on from here while the line stays
//   "[hold]"            as "[continue]" if none came first; the line never ends by itself
//   "[expression:NAME]" (only with a speaker) sets the speaker's expression here
//   "[wait]"            pauses here until a skip tap
//   "[wait:SECONDS]"    pauses here for that long (an empty or unreadable number gives 0)
//   "[KEY:VALUE]"       for each event token key: raises OnSpeechToken here; the token is replaced
//                       by the text the replacement hook returns
// Tokens are taken left to right. Anything else in brackets, and a token without its "]", stays in
// the text and the scan moves past it, so it can never stall.

#include <functional>
#include <string>
#include <vector>

#include "tavo/speech/SpeechGap.h"

namespace Tavo {

struct SpeechTokenResult {
    std::string text;             // the line without its tokens
    std::vector<SpeechGap> gaps;  // sorted by character index (descending for right-to-left)
    int continueIndex = -1;
    bool holdForever = false;
    float totalWaitSeconds = 0.0f;  // the sum of the timed waits
};

struct SpeechTokenOptions {
    bool hasSpeaker = false;
    bool isRTL = false;
    std::vector<std::string> eventTokenKeys;
    // Asked for the text that replaces an event token; nullptr: the token leaves nothing.
    std::function<std::string(const std::string& key, const std::string& value)> replaceEventToken;
};

SpeechTokenResult ExtractSpeechTokens(const std::string& text, const SpeechTokenOptions& options);

}  // namespace Tavo
