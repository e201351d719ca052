/*
 * Turns replay text or direct calls into input events filed by frame number. Parse splits the text
 * and hands each line to ParseLine, which checks the JSON, the frame and the keys against
 * kCommands before AddLine converts the values and calls the script's own methods. Gestures such
 * as Hold, Drag and Click expand at once into single events through Add, so playback only has to
 * look a frame up with EventsAt. A malformed line goes to the shared ContentErrors, and parsing
 * moves on to the next one.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/serial/Json.h"

namespace Engine {

namespace {

// Reads one replay line; problems are reported against "<file>:<line>" and a pointer in the line.
class LineReader {
public:
    // Keeps references to the line and the error list, so both must outlive the reader; the file
    // label is held by value.
    LineReader(const Json& line, std::string file, ContentErrors& errors)
        : line_(line), file_(std::move(file)), errors_(errors) {}

    void Error(std::string_view key, const std::string& message) const {
        errors_.Add(file_, key.empty() ? std::string() : "/" + std::string(key), message);
    }

    // Throws if the key is absent, so callers pass a key already found in the line, as AddLine
    // does with the command name.
    std::optional<Vector2> Point(std::string_view key) const {
        return PointAt(line_.at(std::string(key)), key);
    }

    std::optional<Vector2> PointAt(const Json& value, std::string_view key) const {
        if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
            return Vector2(value[0].get<float>(), value[1].get<float>());
        }
        Error(key, "expected a point [x, y]");
        return std::nullopt;
    }

    // An optional whole number that defaults when absent; empty when present but malformed.
    std::optional<int> Int(std::string_view key, int fallback, int minimum) const {
        const auto found = line_.find(std::string(key));
        if (found == line_.end()) {
            return fallback;
        }
        // A value written 5.0 parses as a float and is refused. The range is tested in 64 bits
        // before narrowing, and the cap keeps later sums within a 32-bit int: frame 1,000,000,000
        // plus 1,000,000,000 frames plus 1 is 2,000,000,001, below 2,147,483,647.
        if (found->is_number_integer() && found->get<std::int64_t>() >= minimum &&
            found->get<std::int64_t>() <= 1'000'000'000) {
            return found->get<int>();
        }
        Error(key, "expected a whole number of at least " + std::to_string(minimum));
        return std::nullopt;
    }

    std::optional<Key> KeyNamed(std::string_view key) const {
        const Json& value = line_.at(std::string(key));
        if (value.is_string()) {
            if (const std::optional<Key> found = KeyFromName(value.get_ref<const std::string&>())) {
                return found;
            }
        }
        Error(key, "expected a key name such as \"space\", \"a\" or \"f1\"");
        return std::nullopt;
    }

private:
    const Json& line_;
    std::string file_;
    ContentErrors& errors_;
};

struct Command {
    std::string_view name;
    std::string_view options[2];  // the optional extra keys it takes, "" for none
};

// ParseLine accepts only the names and option keys listed here. A new command also needs a branch
// in AddLine: without one it reaches the point handling at the end, matches no name there and adds
// nothing.
constexpr Command kCommands[] = {
    {"tap", {"finger", ""}},
    {"hold", {"finger", "frames"}},
    {"drag", {"finger", "frames"}},
    {"click", {"button", ""}},
    {"key", {"", ""}},
    {"pointerDown", {"button", ""}},
    {"pointerMove", {"", ""}},
    {"pointerUp", {"button", ""}},
    {"touchDown", {"finger", ""}},
    {"touchMove", {"finger", ""}},
    {"touchUp", {"finger", ""}},
    {"touchCancel", {"", ""}},
    {"keyDown", {"", ""}},
    {"keyUp", {"", ""}},
    {"wheel", {"", ""}},
    {"text", {"", ""}},
};

// Adds what one parsed line asks for; false when the line was malformed (already reported).
bool AddLine(ScriptedInput& script, int frame, const Command& command, const LineReader& reader,
             const Json& line) {
    const std::string_view name = command.name;
    const Json& value = line.at(std::string(name));
    if (name == "touchCancel") {
        if (!value.is_number_integer()) {
            reader.Error(name, "expected a finger ID (a whole number)");
            return false;
        }
        script.Add(frame, InputEvents::TouchCancel{value.get<int>()});
        return true;
    }
    if (name == "key" || name == "keyDown" || name == "keyUp") {
        const std::optional<Key> key = reader.KeyNamed(name);
        if (!key) {
            return false;
        }
        if (name == "key") {
            script.PressKey(frame, *key);
        } else if (name == "keyDown") {
            script.Add(frame, InputEvents::KeyDown{*key});
        } else {
            script.Add(frame, InputEvents::KeyUp{*key});
        }
        return true;
    }
    if (name == "text") {
        if (!value.is_string()) {
            reader.Error(name, "expected a string");
            return false;
        }
        script.Add(frame, InputEvents::Text{value.get<std::string>()});
        return true;
    }
    if (name == "drag") {
        // Both options are read before the shape is checked, so a bad finger and a bad drag value
        // are reported together.
        const std::optional<int> finger = reader.Int("finger", 0, 0);
        const std::optional<int> frames = reader.Int("frames", 1, 1);
        if (!value.is_array() || value.size() != 2) {
            reader.Error(name, "expected [[x, y], [x, y]]");
            return false;
        }
        const std::optional<Vector2> from = reader.PointAt(value[0], "drag/0");
        const std::optional<Vector2> to = reader.PointAt(value[1], "drag/1");
        if (!finger || !frames || !from || !to) {
            return false;
        }
        script.Drag(frame, *from, *to, *frames, *finger);
        return true;
    }

    // The commands left all take an [x, y] pair; for wheel it is the scroll amount. ParseLine has
    // already refused options the command does not take, so those are absent here and read as
    // their defaults. All four reads run before the test so that one bad value does not hide
    // another.
    const std::optional<Vector2> point = reader.Point(name);
    const std::optional<int> finger = reader.Int("finger", 0, 0);
    const std::optional<int> button = reader.Int("button", 0, 0);
    const std::optional<int> frames = reader.Int("frames", 1, 1);
    if (!point || !finger || !button || !frames) {
        return false;
    }
    if (name == "tap") {
        script.TapAt(frame, *point, *finger);
    } else if (name == "hold") {
        script.Hold(frame, *point, *frames, *finger);
    } else if (name == "click") {
        script.Click(frame, *point, *button);
    } else if (name == "pointerDown") {
        script.Add(frame, InputEvents::PointerDown{*button, *point});
    } else if (name == "pointerMove") {
        script.Add(frame, InputEvents::PointerMove{*point});
    } else if (name == "pointerUp") {
        script.Add(frame, InputEvents::PointerUp{*button, *point});
    } else if (name == "touchDown") {
        script.Add(frame, InputEvents::TouchDown{*finger, *point});
    } else if (name == "touchMove") {
        script.Add(frame, InputEvents::TouchMove{*finger, *point});
    } else if (name == "touchUp") {
        script.Add(frame, InputEvents::TouchUp{*finger, *point});
    } else if (name == "wheel") {
        script.Add(frame, InputEvents::Wheel{*point});
    }
    return true;
}

void ParseLine(ScriptedInput& script, const std::string& text, const std::string& file,
               ContentErrors& errors) {
    // With exceptions turned off, malformed text gives a discarded value, which the check below
    // reports like any other non-object.
    const Json line = Json::parse(text, nullptr, false);
    LineReader reader(line, file, errors);
    if (line.is_discarded() || !line.is_object()) {
        reader.Error("", "expected one JSON object such as {\"frame\": 12, \"tap\": [960, 540]}");
        return;
    }
    const auto frame = line.find("frame");
    if (frame == line.end() || !frame->is_number_integer() || frame->get<std::int64_t>() < 0 ||
        frame->get<std::int64_t>() > 1'000'000'000) {
        reader.Error("frame", "expected the frame number (a whole number of at least 0)");
        return;
    }
    const Command* command = nullptr;
    // The scan goes on after a match, which is how a second command is caught: with both "click"
    // and "tap" present, "tap" is found first by table order and the error points at "click".
    for (const Command& candidate : kCommands) {
        if (line.contains(std::string(candidate.name))) {
            if (command) {
                reader.Error(candidate.name, "a line holds one command; \"" + std::string(command->name) +
                                                 "\" is already given");
                return;
            }
            command = &candidate;
        }
    }
    if (!command) {
        reader.Error("",
                     "no command: expected one of \"tap\", \"hold\", \"drag\", \"click\", \"key\" or a "
                     "single event such as \"touchDown\"");
        return;
    }
    // Misplaced or misspelled options are refused instead of ignored: "frames" on a "tap" is an
    // error, as tap takes only "finger".
    for (const auto& [key, value] : line.items()) {
        if (key != "frame" && key != command->name && key != command->options[0] &&
            key != command->options[1]) {
            reader.Error(key, "unknown key \"" + key + "\" for \"" + std::string(command->name) + "\"");
            return;
        }
    }
    AddLine(script, frame->get<int>(), *command, reader, line);
}

}  // namespace

ScriptedInput ScriptedInput::Parse(std::string_view text, std::string_view file, ContentErrors& errors) {
    ScriptedInput script;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Skipped lines are counted too, so the number in an error matches the line in the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Carriage returns count as blank, so an empty line with a Windows line ending is skipped,
        // and a "#" may be indented.
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        ParseLine(script, line, std::string(file) + ":" + std::to_string(number), errors);
    }
    return script;
}

ScriptedInput ScriptedInput::LoadFile(const std::string& path, ContentErrors& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.Add(path, "", "cannot open the replay file");
        return {};
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    return Parse(contents.str(), path, errors);
}

// Calls may come in any frame order: the map sorts the frames, while events within one frame keep
// the order of the Add calls. A tap at 12 followed by a keyDown at 13 puts the touch up before the
// key.
void ScriptedInput::Add(int frame, InputEvent event) {
    frames_[frame].push_back(std::move(event));
}

void ScriptedInput::TapAt(int frame, Vector2 position, int fingerId) {
    Hold(frame, position, 1, fingerId);
}

// The minimum of 1 keeps the up in a later frame than the down; zero or negative frames act as 1.
void ScriptedInput::Hold(int frame, Vector2 position, int frames, int fingerId) {
    Add(frame, InputEvents::TouchDown{fingerId, position});
    Add(frame + std::max(frames, 1), InputEvents::TouchUp{fingerId, position});
}

void ScriptedInput::Drag(int frame, Vector2 from, Vector2 to, int frames, int fingerId) {
    const int steps = std::max(frames, 1);
    Add(frame, InputEvents::TouchDown{fingerId, from});
    // Dragging from (100, 100) to (400, 100) at frame 12 with 10 frames gives t = 0.1 at step 1,
    // so about (130, 100) at frame 13, and the last move falls on frame 22. That step uses the
    // target itself, so rounding cannot leave the finger beside it. The up follows at frame 23.
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        Add(frame + step,
            InputEvents::TouchMove{fingerId, step == steps ? to : Vector2::LerpUnclamped(from, to, t)});
    }
    Add(frame + steps + 1, InputEvents::TouchUp{fingerId, to});
}

void ScriptedInput::Click(int frame, Vector2 position, int button) {
    Add(frame, InputEvents::PointerDown{button, position});
    Add(frame + 1, InputEvents::PointerUp{button, position});
}

void ScriptedInput::PressKey(int frame, Key key) {
    Add(frame, InputEvents::KeyDown{key});
    Add(frame + 1, InputEvents::KeyUp{key});
}

// Looks up with find because operator[] would insert an empty frame and so could change LastFrame.
// The span views the stored vector without copying it.
std::span<const InputEvent> ScriptedInput::EventsAt(int frame) const {
    const auto found = frames_.find(frame);
    return found == frames_.end() ? std::span<const InputEvent>()
                                  : std::span<const InputEvent>(found->second);
}

int ScriptedInput::LastFrame() const {
    return frames_.empty() ? -1 : frames_.rbegin()->first;
}

}  // namespace Engine
