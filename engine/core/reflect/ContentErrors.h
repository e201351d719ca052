#pragma once
// Errors found while loading content: each names the file, the JSON pointer of the offending
// value and what was expected. Loading goes on where it safely can, so one pass reports them all.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ContentError {
    std::string file;     // path as given to the loader, e.g. "content/sample/scenes/Room.json"
    std::string pointer;  // RFC 6901 JSON pointer, "" for the whole file, e.g. "/objects/0/components/1/speed"
    std::string message;  // what is wrong and what was expected

    // "file:pointer: message"
    std::string ToString() const;
};

class ContentErrors {
public:
    // Records the error and writes it to the log as an error.
    void Add(std::string file, std::string pointer, std::string message);
    void Append(const ContentErrors& other);

    bool Empty() const { return errors_.empty(); }
    std::size_t Count() const { return errors_.size(); }
    const std::vector<ContentError>& All() const { return errors_; }
    // True when some error's text (file, pointer or message) contains the text.
    bool Contains(std::string_view text) const;
    void Clear() { errors_.clear(); }

private:
    std::vector<ContentError> errors_;
};

}  // namespace Engine
