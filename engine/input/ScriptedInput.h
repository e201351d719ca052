#pragma once
// Input planned per frame, for the headless backend, tests and replays of recorded sessions.
//
// Frame numbers are the engine's frame count of the frame whose polling should see the event. The
// headless backend feeds EventsAt(frame) to Input::Poll each frame.
//
// Replay format: one JSON object per line; blank lines and lines starting with "#" are skipped.
// Every line has "frame" and one command (positions are [x, y] pixels, origin bottom-left):
//   {"frame": 12, "tap": [960, 540]}                          touch down at 12, up at 13
//   {"frame": 12, "hold": [960, 540], "frames": 30}           touch down at 12, up at 42
//   {"frame": 12, "drag": [[100, 100], [400, 100]], "frames": 10}
//                                                             down at 12, moves at 13..22, up at 23
//   {"frame": 12, "click": [960, 540], "button": 0}           mouse down at 12, up at 13
//   {"frame": 12, "key": "space"}                             key down at 12, up at 13
// and the single events, which is what InputRecorder writes:
//   "pointerDown" / "pointerUp": [x, y] with "button"; "pointerMove": [x, y];
//   "touchDown" / "touchMove" / "touchUp": [x, y] with "finger"; "touchCancel": finger;
//   "keyDown" / "keyUp": key name; "wheel": [dx, dy]; "text": "UTF-8 text".
// "finger" (touch commands) and "button" (mouse commands) default to 0.

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflect/ContentErrors.h"
#include "engine/input/InputEvents.h"

namespace Engine {

class ScriptedInput {
public:
    // Reads a replay; a bad line is reported (file "<file>:<line number>", pointer inside the line)
    // and skipped, the other lines are kept.
    static ScriptedInput Parse(std::string_view text, std::string_view file, ContentErrors& errors);
    // Parse on the file's contents; a file that cannot be read is reported and gives an empty script.
    static ScriptedInput LoadFile(const std::string& path, ContentErrors& errors);

    // Events of one frame are fed in the order they were added.
    void Add(int frame, InputEvent event);
    // Touch down at frame, up at frame + 1.
    void TapAt(int frame, Vector2 position, int fingerId = 0);
    // Touch down at frame, up at frame + frames (at least 1).
    void Hold(int frame, Vector2 position, int frames, int fingerId = 0);
    // Touch down at `from`, moves evenly to `to` over the next `frames` frames (at least 1), up the
    // frame after.
    void Drag(int frame, Vector2 from, Vector2 to, int frames, int fingerId = 0);
    // Mouse button down at frame, up at frame + 1.
    void Click(int frame, Vector2 position, int button = 0);
    // Key down at frame, up at frame + 1.
    void PressKey(int frame, Key key);

    // The events planned for the frame; empty when none. Valid until the script is changed.
    std::span<const InputEvent> EventsAt(int frame) const;
    // The last frame with an event, or -1 for an empty script.
    int LastFrame() const;
    bool Empty() const { return frames_.empty(); }

private:
    std::map<int, std::vector<InputEvent>> frames_;
};

}  // namespace Engine
