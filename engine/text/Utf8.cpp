/*
 * Converts between UTF-8 bytes and codepoints one character at a time. Decoding classifies the
 * lead byte, which fixes the sequence length and the range of the second byte, then gathers six
 * bits from each following byte; whole-string decoding and counting loop over that same step, so
 * they agree on malformed input. Encoding picks the shortest form for a codepoint.
 */
#include "engine/text/Utf8.h"

namespace Engine {

namespace {

struct LeadByte {
    int length;               // total bytes of the sequence, 0 = cannot start one
    unsigned char secondMin;  // the allowed range of the second byte rules out overlong forms,
    unsigned char secondMax;  // surrogates and values above U+10FFFF
};

LeadByte Classify(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF)
        return {2, 0x80, 0xBF};
    if (b == 0xE0)
        return {3, 0xA0, 0xBF};
    // Must be tested before the E1 to EF range, which contains it: the narrower second byte keeps
    // out U+D800 to U+DFFF.
    if (b == 0xED)
        return {3, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF)
        return {3, 0x80, 0xBF};
    if (b == 0xF0)
        return {4, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3)
        return {4, 0x80, 0xBF};
    if (b == 0xF4)
        return {4, 0x80, 0x8F};
    // Reached by continuation bytes 80 to BF, by C0 and C1, which could only begin overlong forms,
    // and by F5 and above.
    return {0, 0, 0};
}

}  // namespace

char32_t NextCodepoint(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    // Moving on before any check means every call consumes at least one byte, so the loops below
    // end on any input.
    ++position;
    if (lead < 0x80)
        return lead;
    const LeadByte kind = Classify(lead);
    if (kind.length == 0)
        return kReplacementCharacter;
    // Keeps the payload bits of the lead byte: five, four or three for lengths 2, 3 and 4. E3 81
    // 82 starts as 3, becomes 0xC1 and ends as U+3042.
    char32_t value = lead & (0xFF >> (kind.length + 1));
    for (int i = 1; i < kind.length; ++i) {
        if (position >= text.size())
            return kReplacementCharacter;
        const auto next = static_cast<unsigned char>(text[position]);
        const unsigned char min = i == 1 ? kind.secondMin : 0x80;
        const unsigned char max = i == 1 ? kind.secondMax : 0xBF;
        // The offending byte is not consumed: it may start the next character.
        if (next < min || next > max)
            return kReplacementCharacter;
        value = (value << 6) | (next & 0x3F);
        ++position;
    }
    return value;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // The byte count is an upper bound, since each codepoint consumes at least one byte.
    out.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size())
        out.push_back(NextCodepoint(text, position));
    return out;
}

std::size_t CountCodepoints(std::string_view text) {
    std::size_t count = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        NextCodepoint(text, position);
        ++count;
    }
    return count;
}

void AppendUtf8(std::string& out, char32_t codepoint) {
    if ((codepoint >= 0xD800 && codepoint <= 0xDFFF) || codepoint > 0x10FFFF)
        codepoint = kReplacementCharacter;
    auto put = [&out](char32_t byte) { out.push_back(static_cast<char>(byte)); };
    if (codepoint < 0x80) {
        put(codepoint);
    } else if (codepoint < 0x800) {
        put(0xC0 | (codepoint >> 6));
        put(0x80 | (codepoint & 0x3F));
    } else if (codepoint < 0x10000) {
        // The top four bits go in the lead byte and two groups of six follow: U+3042 gives E3 81
        // 82.
        put(0xE0 | (codepoint >> 12));
        put(0x80 | ((codepoint >> 6) & 0x3F));
        put(0x80 | (codepoint & 0x3F));
    } else {
        put(0xF0 | (codepoint >> 18));
        put(0x80 | ((codepoint >> 12) & 0x3F));
        put(0x80 | ((codepoint >> 6) & 0x3F));
        put(0x80 | (codepoint & 0x3F));
    }
}

std::string EncodeUtf8(std::u32string_view codepoints) {
    std::string out;
    out.reserve(codepoints.size());
    for (char32_t c : codepoints)
        AppendUtf8(out, c);
    return out;
}

}  // namespace Engine
