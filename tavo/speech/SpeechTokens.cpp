/*
 * Scans a line from left to right for bracketed tokens, cuts the ones it knows out of the text,
 * and records what each asked for as a gap, the continue index or the hold flag. The text is
 * edited in place while the scan runs, so each position is counted in a text whose earlier tokens
 * are already gone. The gaps are sorted once the scan is over.
 */
#include "tavo/speech/SpeechTokens.h"

#include <algorithm>
#include <cstdlib>

#include "engine/text/RichText.h"

namespace Tavo {

namespace {

// The shown characters before byte offset `at`.
int SpeechTokenCharIndex(const std::string& text, std::size_t at) {
    return static_cast<int>(Engine::CountRichTextCharacters(std::string_view(text).substr(0, at)));
}

float SpeechTokenSeconds(const std::string& value) {
    if (value.empty())
        return 0.0f;
    char* end = nullptr;
    const float seconds = std::strtof(value.c_str(), &end);
    // Written as a negated comparison so that NaN is refused along with negative numbers, and the
    // upper limit refuses infinity. strtof stops at the first character it cannot use, so "2.5s"
    // gives 2.5, while "soon" gives 0.
    if (end == value.c_str() || !(seconds >= 0.0f) || seconds > 1.0e6f)
        return 0.0f;
    return seconds;
}

}  // namespace

SpeechTokenResult ExtractSpeechTokens(const std::string& input, const SpeechTokenOptions& options) {
    SpeechTokenResult result;
    std::string& text = result.text;
    text = input;
    std::size_t scan = 0;
    while ((scan = text.find('[', scan)) != std::string::npos) {
        const std::size_t close = text.find(']', scan);
        if (close == std::string::npos)
            break;  // no token can be complete from here on
        const std::string inner = text.substr(scan + 1, close - scan - 1);
        const std::size_t colon = inner.find(':');
        const std::string key = colon == std::string::npos ? inner : inner.substr(0, colon);
        const std::string value = colon == std::string::npos ? std::string() : inner.substr(colon + 1);
        const bool hasValue = colon != std::string::npos;
        // Must be taken before the token is replaced. "Hi [wait:1]you" gives 3, the place of the
        // "y" once the token is gone.
        const int at = SpeechTokenCharIndex(text, scan);
        std::string replacement;
        bool taken = true;
        if (!hasValue && key == "continue") {
            // Overwrites an earlier index, so the last "[continue]" of a line wins.
            result.continueIndex = at;
        } else if (!hasValue && key == "hold") {
            if (result.continueIndex < 0)
                result.continueIndex = at;
            result.holdForever = true;
        } else if (hasValue && key == "expression") {
            // Without a speaker or a name no gap is made, but the token still counts as taken and
            // leaves the text.
            if (options.hasSpeaker && !value.empty()) {
                SpeechGap gap;
                gap.characterIndex = at;
                gap.expressionName = value;
                result.gaps.push_back(gap);
            }
        } else if (!hasValue && key == "wait") {
            SpeechGap gap;
            gap.characterIndex = at;
            gap.pauseIsIndefinite = true;
            result.gaps.push_back(gap);
        } else if (hasValue && key == "wait") {
            SpeechGap gap;
            gap.characterIndex = at;
            gap.waitTime = SpeechTokenSeconds(value);
            result.totalWaitSeconds += gap.waitTime;
            result.gaps.push_back(gap);
        } else if (hasValue && !key.empty() &&
                   std::find(options.eventTokenKeys.begin(), options.eventTokenKeys.end(), key) !=
                       options.eventTokenKeys.end()) {
            // The built-in tokens are tested first, so an event key "wait" or "expression" never
            // gets here.
            SpeechGap gap;
            gap.characterIndex = at;
            gap.tokenKey = key;
            gap.tokenValue = value;
            result.gaps.push_back(gap);
            if (options.replaceEventToken)
                replacement = options.replaceEventToken(key, value);
        } else {
            taken = false;
        }
        if (!taken) {
            // Moves one character, not past the "]", so a token inside unknown brackets is still
            // found: "[a[wait]" keeps "[a" and takes "[wait]".
            ++scan;  // not a token of the line: move past it
            continue;
        }
        text.replace(scan, close - scan + 1, replacement);
        // Steps over the inserted text, so brackets in it are not read as tokens. Otherwise a hook
        // that returns its own token would keep the loop going for good.
        scan += replacement.size();
    }
    if (result.gaps.size() > 1) {
        // The sort is stable, so gaps at the same character keep their written order in both
        // reading directions.
        std::stable_sort(result.gaps.begin(), result.gaps.end(), [&](const SpeechGap& a, const SpeechGap& b) {
            return options.isRTL ? a.characterIndex > b.characterIndex : a.characterIndex < b.characterIndex;
        });
    }
    return result;
}

}  // namespace Tavo
