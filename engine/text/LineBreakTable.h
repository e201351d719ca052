#pragma once
// The character tables behind line breaking (see LineBreaker.h for the rules that use them).
// Japanese typesetting forbids some characters at the start of a line (closing brackets, small
// kana, the prolonged sound mark, sentence punctuation) and others at the end (opening brackets).

namespace Engine {

// Closing brackets and quotes, small kana, iteration marks, "ー", "・", "…", sentence and clause
// punctuation, full- and half-width, and their ASCII counterparts.
bool CannotStartLine(char32_t c);
// Opening brackets and quotes, full- and half-width, and their ASCII counterparts.
bool CannotEndLine(char32_t c);
// Characters set without spaces between words (kanji, kana, Hangul, CJK punctuation, full- and
// half-width forms): a line may break before or after them.
bool BreaksAroundCharacter(char32_t c);
// Full-width characters (East Asian wide): drawn about one em wide.
bool IsWide(char32_t c);
// Spaces a line may break after; they hang past the end of a line instead of starting the next one.
bool IsBreakingSpace(char32_t c);
// Characters that draw nothing and take no room (zero-width space and joiners, variation
// selectors, the byte order mark, carriage return).
bool IsZeroWidth(char32_t c);

}  // namespace Engine
