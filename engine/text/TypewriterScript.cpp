/*
 * Turns typewriter markup into a timetable with one reveal time and one fade time per codepoint of
 * the shown text. The typewriter's tags are first cut out and kept as events at byte offsets of
 * the remaining text; that text is then parsed into runs, and walking the runs codepoint by
 * codepoint applies each event once its offset is reached. The finished script is plain data:
 * callers pass an elapsed time to its query methods, which change nothing.
 */
#include "engine/text/TypewriterScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace Engine {

namespace {

// A typewriter tag, at a byte offset of the text without them.
struct TypewriterEvent {
    std::size_t offset;
    double wait = 0;
    int fade = -1;  // 1 {fade}, 0 {/fade}, -1 neither
};

// Only the text is lowered to lower case, so the prefix must be given in lower case already. The
// caller keeps `at` within the text, as the subtraction would wrap around otherwise.
bool TypewriterTagAt(std::string_view text, std::size_t at, std::string_view prefix) {
    if (text.size() - at < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[at + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

// "<waitfor=N>" at `at`: its length and N.
std::optional<std::pair<std::size_t, double>> ReadWaitTag(std::string_view markup, std::size_t at) {
    constexpr std::string_view kOpen = "<waitfor=";
    if (!TypewriterTagAt(markup, at, kOpen))
        return std::nullopt;
    const std::size_t close = markup.find('>', at);
    if (close == std::string_view::npos)
        return std::nullopt;
    std::string_view value = markup.substr(at + kOpen.size(), close - at - kOpen.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    double seconds = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // The number must fill the whole value, so "1.5s" is refused, and the finite check turns away
    // the "inf" and "nan" that from_chars accepts.
    if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
        !std::isfinite(seconds) || seconds < 0)
        return std::nullopt;
    // The length counts from '<' through '>': "<waitfor=2>" gives 11 bytes to skip and 2 seconds.
    return std::make_pair(close + 1 - at, seconds);
}

// Events carry the length of the output so far, which is the offset of the character that will
// follow the tag: "ab<waitfor=1>c" gives "abc" and a wait at offset 2. Offsets therefore never
// decrease, which lets the builder read the events with a single forward cursor.
std::string StripTypewriterTags(std::string_view markup, std::vector<TypewriterEvent>& events) {
    std::string text;
    text.reserve(markup.size());
    std::size_t at = 0;
    while (at < markup.size()) {
        const char c = markup[at];
        if (c == '<') {
            if (const auto wait = ReadWaitTag(markup, at)) {
                events.push_back({text.size(), wait->second, -1});
                at += wait->first;
                continue;
            }
        } else if (c == '{') {
            if (TypewriterTagAt(markup, at, "{fade}")) {
                events.push_back({text.size(), 0, 1});
                at += 6;
                continue;
            }
            if (TypewriterTagAt(markup, at, "{/fade}")) {
                events.push_back({text.size(), 0, 0});
                at += 7;
                continue;
            }
        }
        // A tag that did not match arrives here too, and is copied byte by byte as ordinary text.
        text.push_back(c);
        ++at;
    }
    return text;
}

}  // namespace

namespace {
// Frame times are sums of floats: a moment due at this very frame counts as reached.
constexpr double kTypewriterSlack = 1e-6;
}  // namespace

bool TypewriterScript::Appeared(std::size_t index, double elapsed) const {
    return index >= revealTime.size() || elapsed + kTypewriterSlack >= revealTime[index];
}

float TypewriterScript::Alpha(std::size_t index, double elapsed) const {
    if (!Appeared(index, elapsed))
        return 0.0f;
    if (index >= revealTime.size())
        return 1.0f;
    const double since = elapsed - revealTime[index];
    const double fade = fadeTime[index];
    if (fade <= 0 || since + kTypewriterSlack >= fade)
        return 1.0f;
    // A character revealed at 2.0 with a fade of 0.5 has opacity 0.4 at 2.2. The slack lets a
    // character count as appeared slightly before its time, hence the clamp to 0.
    return static_cast<float>(std::max(since, 0.0) / fade);
}

TypewriterScript BuildTypewriterScript(std::string_view markup, float charactersPerSecond, float fadeSeconds,
                                       bool richText) {
    TypewriterScript script;
    std::vector<TypewriterEvent> events;
    script.text = StripTypewriterTags(markup, events);
    const bool typed = std::isfinite(charactersPerSecond) && charactersPerSecond > 0;
    // Untyped text gets a zero interval and, below, no fade, so every reveal time and the duration
    // stay 0.
    const double interval = typed ? 1.0 / charactersPerSecond : 0.0;
    const double fade = typed && std::isfinite(fadeSeconds) && fadeSeconds > 0 ? fadeSeconds : 0.0;

    RichText parsed;
    if (richText)
        ParseRichText(script.text, {}, parsed);
    else
        PlainRichText(script.text, {}, parsed);

    std::size_t nextEvent = 0;
    bool fading = false;
    double pendingWait = 0;
    double next = 0;  // when the next character appears, pauses not yet added
    double lastReveal = 0;
    int index = 0;
    for (const RichTextRun& run : parsed.runs) {
        // A "<br>" run stands for its tag; every other run is the text's own bytes.
        const bool lineBreakTag = run.text == "\n" && script.text.compare(run.source, 1, "\n") != 0;
        std::size_t position = 0;
        while (position < run.text.size()) {
            // A line break made from a tag has no newline byte of its own in the source, so it is
            // pinned to the tag's start.
            const std::size_t offset = run.source + (lineBreakTag ? 0 : position);
            const char32_t c = NextCodepoint(run.text, position);
            // Rich text tags leave gaps between the offsets of the runs, so an event inside such a
            // gap is picked up by the next character after it.
            for (; nextEvent < events.size() && events[nextEvent].offset <= offset; ++nextEvent) {
                pendingWait += events[nextEvent].wait;
                if (events[nextEvent].fade >= 0)
                    fading = events[nextEvent].fade == 1;
            }
            if (!IsRevealedCharacter(c)) {
                // The pause is included in this time but not used up, so the next visible
                // character still waits for it. At 10 characters per second, "a<waitfor=1>", a
                // newline and "b" put both the newline and "b" at 1.1.
                script.revealTime.push_back(next + (typed ? pendingWait : 0.0));
                script.fadeTime.push_back(0);
                ++index;
                continue;
            }
            if (typed)
                next += pendingWait;
            pendingWait = 0;
            script.revealTime.push_back(next);
            script.fadeTime.push_back(fading ? fade : 0.0);
            script.typed.push_back({index, c});
            // The maximum is needed because an earlier fading character can finish after a later
            // one that pops in.
            script.duration = std::max(script.duration, next + script.fadeTime.back());
            lastReveal = next;
            next += interval;
            ++index;
        }
    }
    // Pauses after the last visible character only lengthen the script: "ab<waitfor=2>" at 10
    // characters per second ends at 2.1.
    for (; nextEvent < events.size(); ++nextEvent)
        pendingWait += events[nextEvent].wait;
    if (typed)
        script.duration = std::max(script.duration, (script.typed.empty() ? 0.0 : lastReveal) + pendingWait);
    return script;
}

}  // namespace Engine
