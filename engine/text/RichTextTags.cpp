/*
 * Recognises the tags of rich-text markup one at a time and reads the size values they carry.
 * ReadRichTag walks a single tag from left to right, name, then value, then ">", and gives up at
 * the first thing that does not fit. FindRubyClose runs it on one "</" after another, so both
 * agree on what a closing tag is. No state is kept between calls, and a tag's value is a view into
 * the markup, which must therefore outlive the tag.
 */
#include "engine/text/RichTextTags.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Engine {

namespace {

char RichTagLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only `name` is folded to lower case, so `expected` must already be lower case; an entry such as
// "Size" in the table would never match.
bool NameIs(std::string_view name, std::string_view expected) {
    if (name.size() != expected.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (RichTagLower(name[i]) != expected[i])
            return false;
    }
    return true;
}

struct RichTagName {
    std::string_view name;
    RichTagKind kind;
    bool takesValue;  // the opening tag needs "=value"
};

constexpr std::array<RichTagName, 7> kRichTagNames{{
    {"b", RichTagKind::Bold, false},
    {"i", RichTagKind::Italic, false},
    {"size", RichTagKind::Size, true},
    {"color", RichTagKind::Color, true},
    {"br", RichTagKind::Break, false},
    {"r", RichTagKind::Ruby, true},
    {"ruby", RichTagKind::Ruby, true},
}};

bool IsNameCharacter(char c) {
    c = RichTagLower(c);
    return c >= 'a' && c <= 'z';
}

}  // namespace

std::optional<RichTag> ReadRichTag(std::string_view markup, std::size_t position) {
    RichTag tag;
    tag.begin = position;
    std::size_t at = position + 1;
    if (at < markup.size() && markup[at] == '/') {
        tag.closing = true;
        ++at;
    }
    const std::size_t nameBegin = at;
    while (at < markup.size() && IsNameCharacter(markup[at]))
        ++at;
    const std::string_view name = markup.substr(nameBegin, at - nameBegin);
    const RichTagName* known = nullptr;
    for (const RichTagName& candidate : kRichTagNames) {
        if (NameIs(name, candidate.name))
            known = &candidate;
    }
    if (!known || at >= markup.size())
        return std::nullopt;
    tag.kind = known->kind;

    bool hasValue = false;
    if (markup[at] == '=') {
        if (tag.closing)
            return std::nullopt;
        hasValue = true;
        ++at;
        if (at < markup.size() && markup[at] == '"') {
            const std::size_t close = markup.find('"', at + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            tag.value = markup.substr(at + 1, close - at - 1);
            tag.quoted = true;
            at = close + 1;
        } else {
            // Stopping at "<" as well keeps a broken tag from swallowing the next one: in
            // "<size=12<b>" the value ends at the second "<", the test for ">" fails, and "<b>"
            // can still be read on its own. A quoted value may hold both characters.
            const std::size_t close = markup.find_first_of("<>", at);
            if (close == std::string_view::npos)
                return std::nullopt;
            tag.value = markup.substr(at, close - at);
            at = close;
        }
    } else if (tag.kind == RichTagKind::Break && markup[at] == '/') {
        ++at;
    }
    if (at >= markup.size() || markup[at] != '>')
        return std::nullopt;
    // A closing tag takes no value; an opening one takes one exactly when its kind needs one.
    if (!tag.closing && hasValue != known->takesValue)
        return std::nullopt;
    if (tag.closing && tag.kind == RichTagKind::Break)
        return std::nullopt;
    tag.end = at + 1;
    return tag;
}

std::optional<RichTag> FindRubyClose(std::string_view markup, std::size_t from) {
    for (std::size_t at = markup.find("</", from); at != std::string_view::npos;
         at = markup.find("</", at + 1)) {
        const std::optional<RichTag> tag = ReadRichTag(markup, at);
        if (tag && tag->closing && tag->kind == RichTagKind::Ruby)
            return tag;
    }
    return std::nullopt;
}

std::optional<float> ParseRichTextSize(std::string_view value, float enclosing) {
    const bool percent = !value.empty() && value.back() == '%';
    if (percent)
        value.remove_suffix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be consumed, so "12px" is refused, as is a lone "%", which is empty by
    // now. "50%" inside an enclosing size of 20 gives 10.
    if (error != std::errc() || end != value.data() + value.size() || value.empty() ||
        !std::isfinite(number) || number <= 0)
        return std::nullopt;
    return percent ? enclosing * number / 100.0f : number;
}

}  // namespace Engine
