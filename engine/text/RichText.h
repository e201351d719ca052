#pragma once
// Rich-text markup: tags inside a text that change how parts of it look.
//
//   <b>…</b>            bold
//   <i>…</i>            italic
//   <size=N>…</size>    size N (the caller's units); <size=N%> is N percent of the enclosing size
//   <color=C>…</color>  colour: "#RRGGBB", "#RRGGBBAA" or a name (white, black, red, green, blue,
//                       yellow, cyan, magenta, gray or grey, orange)
//   <br>                a line break (also "<br/>")
//   <r=READING>BASE</r> ruby: READING is set small above BASE; "ruby" may stand for "r", and the
//                       value may be in double quotes. The closing tag is the first "</r>" or
//                       "</ruby>" after the opening one, so several annotations may follow one
//                       another in a line. Inside a base, other tags work; a second ruby does not.
//
// Tag names are matched without regard to ASCII case; values may be in double quotes. Anything
// else between "<" and ">" — an unknown tag, a bad value, a closing tag with nothing open, a
// ruby with no closing tag — is shown as text. A closing tag closes the latest open tag of its
// name; tags still open at the end simply end with the text.
//
// The "characters" of a rich text, counted for partial display and for the typewriter, are the
// codepoints of its shown text, ruby bases included and readings left out (a reading is revealed
// with its base), line breaks and zero-width characters left out.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

// Bits of RichTextRun::styles.
inline constexpr std::uint8_t kTextBold = 1;
inline constexpr std::uint8_t kTextItalic = 2;

struct RichTextRun {
    std::string text;  // UTF-8, without tags
    Color color;
    float size = 0;
    std::uint8_t styles = 0;  // kTextBold | kTextItalic
    int ruby = -1;            // index into RichText::rubies when the run is (part of) a ruby base
    bool colored = false;     // its colour comes from a <color> tag (not the base look)
    // Byte offset in the markup of the run's first byte (of the tag, for a "<br>" run); the run's
    // text is the markup's bytes from there on, unchanged, except for "<br>" runs ("\n").
    std::size_t source = 0;
};

struct RichTextRuby {
    std::string reading;  // UTF-8
};

struct RichText {
    std::vector<RichTextRun> runs;
    std::vector<RichTextRuby> rubies;
};

// The look of text outside every tag.
struct RichTextBase {
    Color color;
    float size = 16;
    std::uint8_t styles = 0;
};

// Parses `markup` into runs (empty runs are left out). `out` is cleared first.
void ParseRichText(std::string_view markup, const RichTextBase& base, RichText& out);
RichText ParseRichText(std::string_view markup, const RichTextBase& base = {});

// The whole text as one run in the base look, tags and all (for texts with rich text off).
void PlainRichText(std::string_view text, const RichTextBase& base, RichText& out);

// Whether a codepoint of the shown text counts as a character (see the top of this file).
bool IsRevealedCharacter(char32_t c);
// The number of characters of `markup`.
std::size_t CountRichTextCharacters(std::string_view markup);

// The markup of the first `characters` characters, with every tag open at the cut closed in
// reverse order, so that the shown part keeps its look and shows no stray tag. A ruby cut inside
// its base keeps the part of its reading that belongs to the shown part of the base
// (ceil(k x m / n) of its m reading characters when k of its n base characters are shown).
// Returns the whole markup when `characters` reaches the end.
std::string RichTextPrefix(std::string_view markup, std::size_t characters);

// How many of a reading's m characters show when k of its base's n characters show.
std::size_t RubyReadingShown(std::size_t readingCount, std::size_t baseCount, std::size_t baseShown);

}  // namespace Engine
