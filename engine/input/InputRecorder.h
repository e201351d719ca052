#pragma once
// Records the events a backend fed, per frame, in the replay format ScriptedInput reads (see
// ScriptedInput.h), so a session can be replayed headlessly and give the same input state.

#include <cstddef>
#include <span>
#include <string>

#include "engine/input/InputEvents.h"

namespace Engine {

class InputRecorder {
public:
    void Record(int frame, const InputEvent& event);
    void Record(int frame, std::span<const InputEvent> events);

    // The replay text so far, one line per event.
    const std::string& Text() const { return text_; }
    std::size_t EventCount() const { return count_; }
    void Clear();

    // Writes Text() through a temporary file renamed into place, so an existing recording is never
    // left half-written. False, with an error logged naming the path, when it cannot be written.
    bool Save(const std::string& path) const;

private:
    std::string text_;
    std::size_t count_ = 0;
};

}  // namespace Engine
