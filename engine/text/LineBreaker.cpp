/*
 * Judges each boundary by its two neighbouring characters alone; the first matching rule wins.
 */
#include "engine/text/LineBreaker.h"

#include "engine/text/LineBreakTable.h"

namespace Engine {

LineBreak BreakBetween(char32_t before, char32_t after) {
    if (before == U'\n')
        return LineBreak::Mandatory;
    // Prohibitions are tested before permissions, so a closing bracket stays with the kanji before
    // it although kanji otherwise allow a break on either side.
    if (after == U'\n' || IsBreakingSpace(after) || CannotStartLine(after) || CannotEndLine(before))
        return LineBreak::Prohibited;
    if (IsBreakingSpace(before) || BreaksAroundCharacter(before) || BreaksAroundCharacter(after))
        return LineBreak::Allowed;
    return LineBreak::Prohibited;
}

void FindLineBreaks(std::u32string_view text, std::vector<LineBreak>& out) {
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        out.push_back(i == 0 ? LineBreak::Prohibited : BreakBetween(text[i - 1], text[i]));
}

}  // namespace Engine
