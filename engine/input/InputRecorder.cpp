/*
 * Turns input events into lines of JSON text held in memory and writes that text to disk on
 * request. Each recorded event passes through EventLine, is dumped without indentation and is
 * appended to text_ with a newline, while count_ rises by one, so the text and the count stay in
 * step until Clear resets both. Save only reads the buffer, so recording can go on afterwards and
 * a later Save writes the longer text.
 */
#include "engine/input/InputRecorder.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <type_traits>

#include "engine/log/Log.h"
#include "engine/serial/Json.h"

namespace Engine {

namespace {

// Whole pixel values are written as integers for readable files; others keep every bit of the float.
Json Number(float value) {
    // NaN fails the equality and infinity fails the bound, so neither reaches the integer cast,
    // where it would be undefined. 12.0 is written as 12, while 12.5 takes the double path.
    if (std::trunc(value) == value && std::fabs(value) < 1e9f) {
        return static_cast<std::int64_t>(value);
    }
    return static_cast<double>(value);
}

Json Point(Vector2 v) {
    return Json::array({Number(v.x), Number(v.y)});
}

Json EventLine(int frame, const InputEvent& event) {
    Json line = Json::object();
    line["frame"] = frame;
    // The chain has no final else: an event type without a branch would still compile and give a
    // line holding only its frame number, so a new type needs its own branch.
    std::visit(
        [&line](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, InputEvents::PointerDown>) {
                line["pointerDown"] = Point(e.position);
                line["button"] = e.button;
            } else if constexpr (std::is_same_v<E, InputEvents::PointerMove>) {
                line["pointerMove"] = Point(e.position);
            } else if constexpr (std::is_same_v<E, InputEvents::PointerUp>) {
                line["pointerUp"] = Point(e.position);
                line["button"] = e.button;
            } else if constexpr (std::is_same_v<E, InputEvents::TouchDown>) {
                line["touchDown"] = Point(e.position);
                line["finger"] = e.fingerId;
            } else if constexpr (std::is_same_v<E, InputEvents::TouchMove>) {
                line["touchMove"] = Point(e.position);
                line["finger"] = e.fingerId;
            } else if constexpr (std::is_same_v<E, InputEvents::TouchUp>) {
                line["touchUp"] = Point(e.position);
                line["finger"] = e.fingerId;
            } else if constexpr (std::is_same_v<E, InputEvents::TouchCancel>) {
                line["touchCancel"] = e.fingerId;
            } else if constexpr (std::is_same_v<E, InputEvents::KeyDown>) {
                line["keyDown"] = std::string(KeyName(e.key));
            } else if constexpr (std::is_same_v<E, InputEvents::KeyUp>) {
                line["keyUp"] = std::string(KeyName(e.key));
            } else if constexpr (std::is_same_v<E, InputEvents::Wheel>) {
                line["wheel"] = Point(e.delta);
            } else if constexpr (std::is_same_v<E, InputEvents::Text>) {
                line["text"] = e.utf8;
            }
        },
        event);
    return line;
}

}  // namespace

void InputRecorder::Record(int frame, const InputEvent& event) {
    // Invalid UTF-8 in typed text is replaced rather than failing the whole recording.
    text_ += EventLine(frame, event).dump(-1, ' ', false, Json::error_handler_t::replace);
    text_ += '\n';
    ++count_;
}

void InputRecorder::Record(int frame, std::span<const InputEvent> events) {
    for (const InputEvent& event : events) {
        Record(frame, event);
    }
}

void InputRecorder::Clear() {
    text_.clear();
    count_ = 0;
}

bool InputRecorder::Save(const std::string& path) const {
    const std::string temporary = path + ".tmp";
    {
        // Binary mode keeps each line end a single '\n' on Windows too.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text_;
        // Flushing before the check brings out write errors, such as a full disk, that would
        // otherwise surface only when the stream closes.
        out.flush();
        if (!out) {
            Log::Error("Could not write the input recording to " + temporary);
            std::remove(temporary.c_str());
            return false;
        }
    }
    // The block above has closed the stream by now; Windows refuses to rename a file that is still
    // open.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error("Could not move the input recording into place at " + path);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace Engine
