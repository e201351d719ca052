#include "backends/headless/ReplayFile.h"

#include "engine/log/Log.h"

namespace Engine {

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
