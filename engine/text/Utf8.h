#pragma once
// UTF-8 decoding and encoding that never fails: every byte sequence decodes to some codepoints.
// A byte that cannot start a character, a sequence cut short, an overlong form, a surrogate or a
// value above U+10FFFF each become one U+FFFD (one per maximal invalid subpart, as Unicode
// recommends), and decoding goes on with the next byte.

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the codepoint starting at byte `position` of `text` and moves `position` past it.
// Only for position < text.size().
char32_t NextCodepoint(std::string_view text, std::size_t& position);

std::u32string DecodeUtf8(std::string_view text);

// The number of codepoints DecodeUtf8 would give, without building them.
std::size_t CountCodepoints(std::string_view text);

// Appends the UTF-8 form of `codepoint`; surrogates and values above U+10FFFF append U+FFFD.
void AppendUtf8(std::string& out, char32_t codepoint);
std::string EncodeUtf8(std::u32string_view codepoints);

}  // namespace Engine
