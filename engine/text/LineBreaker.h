#pragma once
// Where a line of text may be broken. The rules, for the boundary before each character:
// - after "\n" a line must break;
// - never before a character that cannot start a line, nor after one that cannot end a line,
//   nor before a space (spaces stay at the end of the line they follow);
// - after a space, and before or after Japanese (and other CJK) characters, a line may break;
// - anywhere else (inside Latin words, numbers) it may not.
// The character tables are in LineBreakTable.h. A word too long for its line is broken by the
// layout, not here.

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

enum class LineBreak : std::uint8_t { Prohibited = 0, Allowed = 1, Mandatory = 2 };

// The break rule between `before` and `after`, two neighbouring characters.
LineBreak BreakBetween(char32_t before, char32_t after);

// One entry per character: entry i is the break before character i (entry 0 is always Prohibited).
// `out` is cleared first, so callers can reuse its storage.
void FindLineBreaks(std::u32string_view text, std::vector<LineBreak>& out);

}  // namespace Engine
