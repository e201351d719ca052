/*
 * Turns markup into styled runs and ruby readings, counts its shown characters and cuts it to a
 * prefix for gradual display. Parsing, counting and cutting go through RichTextWalker, which
 * reports text stretches and effective tags in order, with the text before a tag coming first. The
 * walker keeps a list of open looks, folded over the base style on demand, and at most one ruby
 * span, whose end it finds in advance. Rejected tags remain part of the text and count as
 * characters.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <optional>

#include "engine/text/LineBreakTable.h"
#include "engine/text/RichTextTags.h"
#include "engine/text/Utf8.h"

namespace Engine {

namespace {

std::optional<Color> NamedRichColor(std::string_view name) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"white", Color::White()}, {"black", Color::Black()},        {"red", Color::Red()},
        {"green", Color::Green()}, {"blue", Color::Blue()},          {"yellow", Color::Yellow()},
        {"cyan", Color::Cyan()},   {"magenta", Color::Magenta()},    {"gray", Color::Gray()},
        {"grey", Color::Gray()},   {"orange", Color(1, 0.5f, 0, 1)},
    };
    // The match is exact and case-sensitive; an unknown name makes the tag show as text.
    for (const Named& named : kNames) {
        if (named.name == name)
            return named.color;
    }
    return std::nullopt;
}

std::optional<Color> ParseRichColor(std::string_view value) {
    if (!value.empty() && value.front() == '#')
        return Color::FromHex(value);
    return NamedRichColor(value);
}

// One open look-changing tag, as its effect on the look of the text inside it.
struct OpenLook {
    RichTagKind kind;
    Color color;
    // Set for a size that is not a percentage; when it is empty, percent applies.
    std::optional<float> absoluteSize;
    float percent = 0;
};

struct RichLook {
    Color color;
    float size = 0;
    std::uint8_t styles = 0;
    // True inside a color tag, even one that names the base colour.
    bool colored = false;
};

// Applies the open tags from the oldest to the newest, so later ones win. The look is rebuilt from
// the base each time, which lets a tag close out of order by just removing its entry.
RichLook FoldLooks(const RichTextBase& base, const std::vector<OpenLook>& open) {
    RichLook look{base.color, base.size, base.styles, false};
    for (const OpenLook& entry : open) {
        switch (entry.kind) {
            case RichTagKind::Bold:
                look.styles |= kTextBold;
                break;
            case RichTagKind::Italic:
                look.styles |= kTextItalic;
                break;
            case RichTagKind::Color:
                look.color = entry.color;
                look.colored = true;
                break;
            case RichTagKind::Size:
                // From a base of 20, 150% and then 50% give 30 and then 15, while an absolute size
                // discards what came before it.
                look.size = entry.absoluteSize ? *entry.absoluteSize : look.size * entry.percent / 100.0f;
                break;
            default:
                break;
        }
    }
    return look;
}

// The latest open entry of `kind`, or -1.
int LatestOpen(const std::vector<OpenLook>& open, RichTagKind kind) {
    // Searching from the back makes a closing tag end the most recently opened tag of its kind.
    for (int i = static_cast<int>(open.size()) - 1; i >= 0; --i) {
        if (open[static_cast<std::size_t>(i)].kind == kind)
            return i;
    }
    return -1;
}

// Turns a look-changing tag into its open entry; nullopt when its value is bad.
std::optional<OpenLook> OpenLookFor(const RichTag& tag, float enclosingSize) {
    OpenLook entry{tag.kind, {}, std::nullopt, 0};
    if (tag.kind == RichTagKind::Color) {
        const std::optional<Color> color = ParseRichColor(tag.value);
        if (!color)
            return std::nullopt;
        entry.color = *color;
    } else if (tag.kind == RichTagKind::Size) {
        if (!ParseRichTextSize(tag.value, enclosingSize))
            return std::nullopt;
        // Measured against 100, a percentage yields its own number, so 150% is stored as 150. It
        // stays relative because FoldLooks must recompute it if the enclosing size tag closes
        // first.
        if (tag.value.back() == '%')
            entry.percent = *ParseRichTextSize(tag.value, 100.0f);
        else
            entry.absoluteSize = ParseRichTextSize(tag.value, enclosingSize);
    }
    return entry;
}

// Walks markup and reports its text and its valid tags in order. Both the parser and the partial
// display go through it, so they agree on what is a tag.
class RichTextWalker {
public:
    // The walker keeps only a view, so the markup must outlive it.
    RichTextWalker(std::string_view markup, const RichTextBase& base) : markup_(markup), base_(base) {}

    // `onText(begin, end)` for stretches of shown text (in markup bytes); `onTag(tag, info)` for
    // each tag that takes effect. Ruby opening tags come with their closing tag's position.
    template <class OnText, class OnTag>
    void Walk(OnText&& onText, OnTag&& onTag) {
        // textBegin marks the start of the text not yet reported, while at scans ahead. Rejected
        // tags move only at, so they come out with the surrounding text.
        std::size_t textBegin = 0;
        std::size_t at = 0;
        auto flush = [&](std::size_t end) {
            if (end > textBegin)
                onText(textBegin, end);
        };
        while (at < markup_.size()) {
            // The ruby's closing tag is handled here and never reaches Accept, which treats any
            // ruby close it sees as stray.
            if (inRuby_ && at == rubyClose_.begin) {
                flush(at);
                onTag(rubyClose_);
                inRuby_ = false;
                at = textBegin = rubyClose_.end;
                continue;
            }
            const std::size_t next = markup_.find('<', at);
            // npos is the largest value, so inside a ruby the minimum is its closing tag even when
            // no further bracket follows.
            const std::size_t stop = inRuby_ ? std::min(next, rubyClose_.begin) : next;
            if (stop == std::string_view::npos)
                break;
            // This can move the scan backwards. The ruby's own closing tag first fails the fit
            // test below, which steps one byte past it; here the position returns to its start,
            // and the test at the top of the loop then handles it.
            if (stop != next) {
                at = stop;
                continue;
            }
            at = next;
            const std::optional<RichTag> tag = ReadRichTag(markup_, at);
            // Inside a ruby a tag counts only if it ends before the closing tag begins.
            const bool fits = tag && (!inRuby_ || tag->end <= rubyClose_.begin);
            // The text before the tag is reported before the tag changes the look.
            if (!fits || !Accept(*tag, [&] { flush(at); })) {
                // Only the bracket is skipped, not the whole rejected tag, so a valid tag that
                // begins inside it is still found.
                ++at;
                continue;
            }
            onTag(*tag);
            at = textBegin = tag->end;
        }
        flush(markup_.size());
    }

    RichLook Look() const { return FoldLooks(base_, open_); }
    const std::vector<OpenLook>& Open() const { return open_; }
    bool InRuby() const { return inRuby_; }
    const RichTag& RubyClose() const { return rubyClose_; }

private:
    // Applies a tag's effect, calling `beforeChange` first; false (and no call) when the tag is
    // to be shown as text.
    template <class BeforeChange>
    bool Accept(const RichTag& tag, BeforeChange&& beforeChange) {
        switch (tag.kind) {
            case RichTagKind::Break:
                beforeChange();
                return true;
            case RichTagKind::Ruby: {
                if (tag.closing || inRuby_ || tag.value.empty())
                    return false;  // a stray close is shown; the real one is handled in Walk
                // The close is looked up before anything is reported, so a ruby that is never
                // closed is shown as text from its opening tag on.
                const std::optional<RichTag> close = FindRubyClose(markup_, tag.end);
                if (!close)
                    return false;
                beforeChange();
                inRuby_ = true;
                rubyClose_ = *close;
                return true;
            }
            default:
                break;
        }
        if (tag.closing) {
            // Tags need not nest: closing bold while a later italic is open removes bold alone.
            const int latest = LatestOpen(open_, tag.kind);
            if (latest < 0)
                return false;
            // The pending text must go out before the list changes, because ParseRichText reads
            // Look() while that text is reported.
            beforeChange();
            open_.erase(open_.begin() + latest);
            return true;
        }
        // The current size is passed so that a percentage is taken of the enclosing size, not of
        // the base.
        const std::optional<OpenLook> entry = OpenLookFor(tag, Look().size);
        if (!entry)
            return false;
        beforeChange();
        open_.push_back(*entry);
        return true;
    }

    std::string_view markup_;
    RichTextBase base_;
    std::vector<OpenLook> open_;
    bool inRuby_ = false;
    RichTag rubyClose_;
};

std::size_t CountRevealedIn(std::string_view text) {
    std::size_t count = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        // NextCodepoint moves position forward, which is what ends the loop.
        if (IsRevealedCharacter(NextCodepoint(text, position)))
            ++count;
    }
    return count;
}

std::string_view ClosingTagOf(RichTagKind kind) {
    switch (kind) {
        case RichTagKind::Bold:
            return "</b>";
        case RichTagKind::Italic:
            return "</i>";
        case RichTagKind::Size:
            return "</size>";
        case RichTagKind::Color:
            return "</color>";
        default:
            return "";
    }
}

}  // namespace

bool IsRevealedCharacter(char32_t c) {
    // Spaces count as shown characters; line breaks and zero-width characters do not, so they take
    // no step in a gradual display.
    return c != U'\n' && !IsZeroWidth(c);
}

void ParseRichText(std::string_view markup, const RichTextBase& base, RichText& out) {
    out.runs.clear();
    out.rubies.clear();
    RichTextWalker walker(markup, base);
    // Index into out.rubies of the ruby being walked, -1 outside one. A ruby whose base holds
    // colour or size tags spans several runs that share this index.
    int ruby = -1;
    auto addRun = [&](std::string text, std::size_t source) {
        const RichLook look = walker.Look();
        out.runs.push_back({std::move(text), look.color, look.size, look.styles, ruby, look.colored, source});
    };
    walker.Walk([&](std::size_t begin,
                    std::size_t end) { addRun(std::string(markup.substr(begin, end - begin)), begin); },
                [&](const RichTag& tag) {
                    if (tag.kind == RichTagKind::Break) {
                        // A break tag becomes a run of its own holding just the newline, with the
                        // tag's position as its source.
                        addRun("\n", tag.begin);
                    } else if (tag.kind == RichTagKind::Ruby && !tag.closing) {
                        // Taken before the push, so it is the index of the entry added next.
                        ruby = static_cast<int>(out.rubies.size());
                        out.rubies.push_back({std::string(tag.value)});
                    } else if (tag.kind == RichTagKind::Ruby) {
                        ruby = -1;
                    }
                });
}

RichText ParseRichText(std::string_view markup, const RichTextBase& base) {
    RichText out;
    ParseRichText(markup, base, out);
    return out;
}

void PlainRichText(std::string_view text, const RichTextBase& base, RichText& out) {
    out.runs.clear();
    out.rubies.clear();
    if (!text.empty())
        out.runs.push_back({std::string(text), base.color, base.size, base.styles, -1, false, 0});
}

std::size_t CountRichTextCharacters(std::string_view markup) {
    std::size_t count = 0;
    RichTextWalker walker(markup, {});
    walker.Walk([&](std::size_t begin,
                    std::size_t end) { count += CountRevealedIn(markup.substr(begin, end - begin)); },
                [](const RichTag&) {});
    return count;
}

std::size_t RubyReadingShown(std::size_t readingCount, std::size_t baseCount, std::size_t baseShown) {
    // This also keeps the division below from seeing a zero count.
    if (baseCount == 0 || baseShown >= baseCount)
        return readingCount;
    // Rounds up, so the reading keeps slightly ahead of its base: 3 reading characters over 2 base
    // characters show 2 after the first and all 3 after the second. With nothing of the base shown
    // the result is 0.
    return (baseShown * readingCount + baseCount - 1) / baseCount;
}

std::string RichTextPrefix(std::string_view markup, std::size_t characters) {
    // When nothing is cut the markup is returned byte for byte, including tags after the last
    // character.
    if (characters >= CountRichTextCharacters(markup))
        return std::string(markup);
    std::string out;
    std::size_t left = characters;
    // The walk cannot be stopped from a callback, so once this is set the remaining calls do
    // nothing.
    bool done = false;
    // The kinds of the tags open so far, in the order they were opened.
    std::vector<RichTagKind> openKinds;
    RichTextWalker walker(markup, {});
    walker.Walk(
        [&](std::size_t begin, std::size_t end) {
            if (done)
                return;
            std::size_t position = begin;
            while (position < end) {
                const std::size_t start = position;
                // Uncounted characters are copied even when left is 0, so a line break right after
                // the last shown character is kept.
                if (IsRevealedCharacter(NextCodepoint(markup, position))) {
                    if (left == 0) {
                        done = true;
                        return;
                    }
                    --left;
                }
                out.append(markup.substr(start, position - start));
            }
        },
        [&](const RichTag& tag) {
            if (done)
                return;
            // Closing tags still pass when left is 0, so a tag that ends right after the last
            // shown character is closed where the markup closes it.
            if (left == 0 && !tag.closing) {
                done = true;  // nothing more is shown: a tag opened here would stay empty
                return;
            }
            if (tag.kind == RichTagKind::Ruby && !tag.closing) {
                // The walker stores the closing tag before it reports the opening one, so it is
                // already known here.
                const RichTag close = walker.RubyClose();
                const std::size_t baseCount =
                    CountRichTextCharacters(markup.substr(tag.end, close.begin - tag.end));
                // The cut falls inside this ruby, so its reading is shortened to match: with 2
                // base characters, 1 left and a reading of 4, 2 reading characters are written. As
                // left is at least 1 here, the reading never becomes empty, which would stop the
                // tag from counting as a ruby.
                if (baseCount > left) {
                    const std::u32string reading = DecodeUtf8(tag.value);
                    const std::size_t shown = RubyReadingShown(reading.size(), baseCount, left);
                    const std::string part = EncodeUtf8(std::u32string_view(reading).substr(0, shown));
                    // Quoted unless the reading holds a quote itself (then it had none around it).
                    out += part.find('"') == std::string::npos ? "<r=\"" + part + "\">" : "<r=" + part + ">";
                    openKinds.push_back(RichTagKind::Ruby);
                    return;
                }
                openKinds.push_back(RichTagKind::Ruby);
            } else if (tag.kind == RichTagKind::Ruby) {
                // Rubies do not nest, so this removes exactly the one that is open.
                std::erase(openKinds, RichTagKind::Ruby);
            } else if (tag.kind != RichTagKind::Break) {
                if (tag.closing) {
                    // The same latest-first rule as LatestOpen, so this list stays in step with
                    // the walker's.
                    const auto latest = std::find(openKinds.rbegin(), openKinds.rend(), tag.kind);
                    // The base of a reverse iterator lies one past its element, hence the step
                    // before erasing.
                    if (latest != openKinds.rend())
                        openKinds.erase(std::next(latest).base());
                } else {
                    openKinds.push_back(tag.kind);
                }
            }
            out.append(markup.substr(tag.begin, tag.end - tag.begin));
        });
    if (!done)
        return std::string(markup);
    // Tags still open at the cut are closed in reverse order so that they nest: a bold "abc" cut
    // to 2 characters becomes a bold "ab" with its closing tag added.
    for (auto kind = openKinds.rbegin(); kind != openKinds.rend(); ++kind)
        out += *kind == RichTagKind::Ruby ? std::string_view("</r>") : ClosingTagOf(*kind);
    return out;
}

}  // namespace Engine
