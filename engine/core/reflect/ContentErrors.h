#pragma once
// Errors found while loading content: each names the file, the JSON pointer of the offending
// value and what was expected. Loading goes on where it safely can, so one pass reports them all.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ContentError {
    std::string file;  // path as given to the loader, e.g. "content/sample/scenes/Room.json"
    std::string
        pointer;  // RFC 6901 JSON pointer, "" for the whole file, e.g. "/objects/0/components/1/speed"
    std::string message;  // what is wrong and what was expected

    // "file:pointer: message", with control characters (a NUL in a name among them) escaped as
    // "\0", "\n", "\x1f" so that the whole text can be printed.
    std::string ToString() const;
};

// The text with its control characters escaped ("\0", "\t", "\n", "\r", else "\xNN").
std::string PrintableText(std::string_view text);

// Errors are content the game cannot use as written; warnings are content it runs but that is
// probably not what the author meant (a list that loops for ever without waiting). Warnings are
// kept apart: Empty(), Count() and All() speak of errors only.
class ContentErrors {
public:
    // Records the error and writes it to the log as an error.
    void Add(std::string file, std::string pointer, std::string message);
    // Records the warning and writes it to the log as a warning.
    void AddWarning(std::string file, std::string pointer, std::string message);
    // Appends the other's errors and warnings.
    void Append(const ContentErrors& other);

    bool Empty() const { return errors_.empty(); }
    std::size_t Count() const { return errors_.size(); }
    const std::vector<ContentError>& All() const { return errors_; }
    const std::vector<ContentError>& Warnings() const { return warnings_; }
    // True when some error's text (file, pointer or message) contains the text.
    bool Contains(std::string_view text) const;
    // The same for the warnings.
    bool ContainsWarning(std::string_view text) const;
    void Clear() {
        errors_.clear();
        warnings_.clear();
    }

private:
    std::vector<ContentError> errors_;
    std::vector<ContentError> warnings_;
};

}  // namespace Engine
