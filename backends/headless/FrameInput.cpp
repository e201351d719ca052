#include "backends/headless/FrameInput.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

void FrameInput::Feed(Runtime& runtime, std::vector<InputEvent> polled) {
    const int frame = static_cast<int>(runtime.GetClock().FrameCount() + 1);
    const std::span<const InputEvent> planned = script_.EventsAt(frame);
    polled.insert(polled.end(), planned.begin(), planned.end());
    if (recording_) {
        recorder_.Record(frame, polled);
    }
    runtime.QueueInput(polled);
}

std::optional<ScriptedInput> LoadReplayFile(const std::string& path) {
    ContentErrors errors;  // each error is logged as it is added
    ScriptedInput script = ScriptedInput::LoadFile(path, errors);
    if (!errors.Empty()) {
        // A replay that skipped a line would drive the game differently from the recorded session.
        Log::Error("The replay " + path + " has " + std::to_string(errors.Count()) +
                   " error(s); nothing was run");
        return std::nullopt;
    }
    return script;
}

}  // namespace Engine
