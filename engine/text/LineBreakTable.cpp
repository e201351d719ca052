#include "engine/text/LineBreakTable.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/Utf8.h"

namespace Engine {

namespace {

// Must not begin a line.
constexpr std::string_view kNoLineStart =
    // closing brackets and quotes
    ")]}）］｝」』】〉》〕〗〙〛｠»’”〟｣"
    // sentence and clause punctuation
    ",.:;?!、。，．：；？！‼⁇⁈⁉｡､"
    // middle dots, ellipses, dashes that continue the previous word
    "・･…‥ー〜～ｰ゠"
    // iteration marks
    "々〻ゝゞヽヾ"
    // small kana, hiragana, katakana and half-width
    "ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯ"
    // percent, degrees and similar trailing signs
    "%‰℃°′″％";

// Must not end a line.
constexpr std::string_view kNoLineEnd = "([{（［｛「『【〈《〔〖〘〚｟«‘“〝｢";

struct Range {
    char32_t first;
    char32_t last;
};

// East Asian wide and full-width blocks.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
    {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},
    {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// Half-width katakana and symbols: narrow, but set like the rest of Japanese text.
constexpr Range kHalfWidthJapanese = {0xFF61, 0xFF9F};

constexpr Range kZeroWidth[] = {
    {0x000D, 0x000D}, {0x200B, 0x200D}, {0x2060, 0x2060}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
};

bool InRanges(std::span<const Range> ranges, char32_t c) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

class CharacterSet {
public:
    explicit CharacterSet(std::string_view utf8) : members_(DecodeUtf8(utf8)) {
        std::sort(members_.begin(), members_.end());
    }
    bool Contains(char32_t c) const { return std::binary_search(members_.begin(), members_.end(), c); }

private:
    std::u32string members_;
};

}  // namespace

bool CannotStartLine(char32_t c) {
    static const CharacterSet set(kNoLineStart);
    return set.Contains(c);
}

bool CannotEndLine(char32_t c) {
    static const CharacterSet set(kNoLineEnd);
    return set.Contains(c);
}

bool IsWide(char32_t c) {
    return c >= 0x1100 && InRanges(kWide, c);
}

bool BreaksAroundCharacter(char32_t c) {
    return IsWide(c) || (c >= kHalfWidthJapanese.first && c <= kHalfWidthJapanese.last);
}

bool IsBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x200B;
}

bool IsZeroWidth(char32_t c) {
    return InRanges(kZeroWidth, c);
}

}  // namespace Engine
