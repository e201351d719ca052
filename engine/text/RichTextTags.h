#pragma once
// Reading one tag of rich-text markup (see RichText.h); shared by the parser and by the partial
// display, so that both see the same tags.

#include <cstddef>
#include <optional>
#include <string_view>

namespace Engine {

enum class RichTagKind { Bold, Italic, Size, Color, Break, Ruby };

struct RichTag {
    RichTagKind kind = RichTagKind::Bold;
    bool closing = false;
    std::string_view value;  // after "=", without the quotes; empty when there is none
    bool quoted = false;
    std::size_t begin = 0;  // the "<"
    std::size_t end = 0;    // one past the ">"
};

// The tag starting at `position` (where `markup` has a "<"), when it is one of the known names
// with the right shape; its value is not checked. nullopt otherwise.
std::optional<RichTag> ReadRichTag(std::string_view markup, std::size_t position);

// Where the first ruby closing tag ("</r>" or "</ruby>") at or after `from` is; nullopt if none.
std::optional<RichTag> FindRubyClose(std::string_view markup, std::size_t from);

// "N" (above 0) or "N%" (above 0, percent of `enclosing`); nullopt for anything else.
std::optional<float> ParseRichTextSize(std::string_view value, float enclosing);

}  // namespace Engine
