#pragma once
// When each character of a typed-out text appears. A typewriter text is a rich text (RichText.h)
// that may also hold the typewriter's own tags, which are taken out before it is shown:
//
//   <waitfor=N>     pause N seconds (N >= 0, optionally in double quotes) before the next character
//   {fade}…{/fade}  the characters inside fade in over the fade time as each appears, instead of
//                   popping in; a {fade} left open fades to the end of the text
//
// Tag names are matched without regard to ASCII case; a malformed one is shown as text.
//
// Timing, at `charactersPerSecond` c: the first character appears when typing starts (time 0),
// each next one 1/c seconds after the one before, plus the pauses written before it. The
// characters are those of RichText.h (ruby readings are revealed with their bases, see
// RubyReadingShown); line breaks and zero-width characters appear with the character after them.
// With c <= 0 (or not a number) every character is shown at once and there are no pauses.
// Typing is over once the last character is fully shown and the pauses after it have passed.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct TypewriterScript {
    std::string text;  // what to show: the markup without the typewriter's tags
    // By codepoint index of the shown text (LaidOutGlyph::index of its layout): when it starts to
    // appear, in seconds from the start, and how long it takes to fade in (0: it pops in).
    std::vector<double> revealTime;
    std::vector<double> fadeTime;
    // The characters in the order they appear (codepoint index, codepoint); line breaks and
    // zero-width characters are not among them.
    struct Typed {
        int index;
        char32_t codepoint;
    };
    std::vector<Typed> typed;
    double duration = 0;  // when typing is over

    // Whether character `index` has started to appear at `elapsed` seconds (true past the end).
    bool Appeared(std::size_t index, double elapsed) const;
    // The opacity of character `index` at `elapsed` seconds: 0 before it appears, 1 once it is
    // fully shown (also for indices past the end).
    float Alpha(std::size_t index, double elapsed) const;
};

// `richText` says whether the shown text is read as rich text (as the Text component showing it
// does); otherwise tags other than the typewriter's are plain characters.
TypewriterScript BuildTypewriterScript(std::string_view markup, float charactersPerSecond, float fadeSeconds,
                                       bool richText = true);

}  // namespace Engine
