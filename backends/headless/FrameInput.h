#pragma once
// The input a platform feeds into each frame: the events it polled from its devices, then the
// events a script plans for that frame, recorded in the replay format when asked.
//
// Script frame numbers are the engine's frame count (the first frame is 1), so an event planned
// for frame n is seen by the input polling of frame n.

#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvents.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/ScriptedInput.h"

namespace Engine {

class Runtime;

class FrameInput {
public:
    // Replaces the planned input.
    void SetScript(ScriptedInput script) { script_ = std::move(script); }
    const ScriptedInput& Script() const { return script_; }

    // Every event fed from now on is also recorded.
    void StartRecording() { recording_ = true; }
    bool Recording() const { return recording_; }
    InputRecorder& Recorder() { return recorder_; }
    const InputRecorder& Recorder() const { return recorder_; }

    // Queues `polled`, then the script's events, for the runtime's coming frame.
    void Feed(Runtime& runtime, std::vector<InputEvent> polled = {});

private:
    ScriptedInput script_;
    InputRecorder recorder_;
    bool recording_ = false;
};

// The planned input in a replay file (see ScriptedInput.h); empty when the file cannot be read or
// has any bad line: each problem is logged naming the file and line, and a summary says so.
std::optional<ScriptedInput> LoadReplayFile(const std::string& path);

}  // namespace Engine
