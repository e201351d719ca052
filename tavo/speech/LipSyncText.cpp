/*
 * Turns a rich text into one mouth shape per revealed character, so the result can be indexed by
 * the same character position that partial display uses. A first pass over the runs counts the
 * base characters under each ruby; the second needs those counts to share a ruby's reading out
 * among its kanji. Each character is then classed on its own, except that the shape before it is
 * passed along for the long-vowel mark.
 */
#include "tavo/speech/LipSyncText.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace Tavo {

namespace {

// The vowel of each kana from "ぁ" (U+3041) to "ゖ" (U+3096); katakana follow the same order 0x60
// later. '-' closes the mouth.
constexpr std::u32string_view kLipSyncKanaVowels =
    U"aaiiuueeooaaiiuueeooaaiiuueeooaaii-uueeooaiueoaaaiiiuuueeeoooaiueoaauuooaiueoaaieo-uae";
constexpr char32_t kLipSyncHold = 0x30FC;  // "ー"

// Both the table's '-' and a Latin consonant come out as Rest; LipSyncShapeOf turns the consonant
// into E afterwards.
LipSyncShape LipSyncVowelShape(char32_t vowel) {
    switch (vowel) {
        case U'a':
            return LipSyncShape::A;
        case U'i':
            return LipSyncShape::I;
        case U'u':
            return LipSyncShape::U;
        case U'e':
            return LipSyncShape::E;
        case U'o':
            return LipSyncShape::O;
        default:
            return LipSyncShape::Rest;
    }
}

bool LipSyncIsKanji(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == 0x3005;  // 々
}

// The shape of one character; `previous` is kept by the long-vowel mark.
LipSyncShape LipSyncShapeOf(char32_t c, LipSyncShape previous) {
    if (c == kLipSyncHold)
        return previous;
    // The table has 86 entries, as many as U+3041 to U+3096, so these bounds keep the index inside
    // it. "か" (U+304B) gives index 10, an 'a'.
    if (c >= 0x3041 && c <= 0x3096)
        return LipSyncVowelShape(kLipSyncKanaVowels[c - 0x3041]);
    if (c >= 0x30A1 && c <= 0x30F6)
        return LipSyncVowelShape(kLipSyncKanaVowels[c - 0x30A1]);
    // The range also spans the six symbols between "Ｚ" and "ａ", which map to ASCII '[' to '`' and
    // end as Rest. The result is below 0x80, so the next branch handles it.
    if (c >= 0xFF21 && c <= 0xFF5A)  // full-width Latin letters
        c = c - 0xFF21 + U'A';
    if (c < 0x80) {
        const char32_t lower = (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c;
        if (lower == U'y')
            return LipSyncShape::I;
        if (lower == U'm' || lower == U'b' || lower == U'p')
            return LipSyncShape::Rest;
        if (lower >= U'a' && lower <= U'z') {
            const LipSyncShape vowel = LipSyncVowelShape(lower);
            // The letters that close the mouth have returned already, so Rest here means one of
            // the other consonants.
            return vowel == LipSyncShape::Rest ? LipSyncShape::E : vowel;
        }
        return LipSyncShape::Rest;
    }
    if (LipSyncIsKanji(c))
        return LipSyncShape::A;
    return LipSyncShape::Rest;  // punctuation and symbols
}

}  // namespace

std::vector<LipSyncShape> LipSyncShapesFromText(std::string_view markup) {
    const Engine::RichText rich = Engine::ParseRichText(markup);
    // Each ruby's reading and the number of its base characters.
    std::vector<std::u32string> readings;
    std::vector<std::size_t> baseCounts(rich.rubies.size(), 0);
    readings.reserve(rich.rubies.size());
    for (const Engine::RichTextRuby& ruby : rich.rubies) {
        std::u32string reading;
        for (char32_t c : Engine::DecodeUtf8(ruby.reading)) {
            if (Engine::IsRevealedCharacter(c))
                reading.push_back(c);
        }
        readings.push_back(std::move(reading));
    }
    for (const Engine::RichTextRun& run : rich.runs) {
        if (run.ruby < 0 || static_cast<std::size_t>(run.ruby) >= baseCounts.size())
            continue;
        for (char32_t c : Engine::DecodeUtf8(run.text))
            baseCounts[static_cast<std::size_t>(run.ruby)] += Engine::IsRevealedCharacter(c) ? 1 : 0;
    }

    std::vector<LipSyncShape> shapes;
    std::vector<std::size_t> baseSeen(rich.rubies.size(), 0);
    LipSyncShape previous = LipSyncShape::Rest;
    for (const Engine::RichTextRun& run : rich.runs) {
        const bool inRuby = run.ruby >= 0 && static_cast<std::size_t>(run.ruby) < readings.size();
        for (char32_t c : Engine::DecodeUtf8(run.text)) {
            if (!Engine::IsRevealedCharacter(c))
                continue;
            char32_t spoken = c;
            if (inRuby && LipSyncIsKanji(c)) {
                const auto ruby = static_cast<std::size_t>(run.ruby);
                const std::u32string& reading = readings[ruby];
                // Integer division spreads the reading over the base: two base characters with a
                // three-character reading take reading characters 0 and 1 (1 * 3 / 2). With an
                // empty reading the kanji stays as it is and gives A.
                if (!reading.empty() && baseCounts[ruby] > 0) {
                    // The first reading character of this base character's share of the reading.
                    const std::size_t start = baseSeen[ruby] * reading.size() / baseCounts[ruby];
                    spoken = reading[std::min(start, reading.size() - 1)];
                }
            }
            // Kana in the base count too, just as in baseCounts, so the place used above stays
            // below the total.
            if (inRuby)
                ++baseSeen[static_cast<std::size_t>(run.ruby)];
            previous = LipSyncShapeOf(spoken, previous);
            shapes.push_back(previous);
        }
    }
    return shapes;
}

}  // namespace Tavo
