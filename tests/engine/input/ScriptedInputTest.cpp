/*
 * Checks input scripts, text with one JSON command per line, and the recorder that writes them.
 * Commands are expanded into events per frame and played through an input object, and the text
 * pictures of the frames are compared with those of the same events fed straight into a state. The
 * recording test makes the full trip: a live session with mouse emulation is recorded, saved,
 * loaded and played again. Further tests cover faulty lines and the switching of the current input
 * object.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/MouseTouchEmulation.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/ScopedLogCapture.h"
#include "tests/engine/input/InputSnapshot.h"

using namespace Engine;
using Engine::Testing::Snapshot;
namespace Ev = Engine::InputEvents;

namespace {

constexpr float kScriptFrame = 1.0f / 60.0f;

// Plays frames 0..lastFrame of a script the way the headless backend does, one picture per frame.
std::vector<std::string> Play(const ScriptedInput& script, int lastFrame) {
    Input input;
    std::vector<std::string> frames;
    for (int frame = 0; frame <= lastFrame; ++frame) {
        // Poll does the work of BeginFrame and Apply for one frame. Frames without commands are
        // polled too, because touches and edges need them to move on.
        input.Poll(kScriptFrame, script.EventsAt(frame));
        frames.push_back(Snapshot(input.State()));
    }
    return frames;
}

// The reference for the comparison: the events are written out by hand and go to a bare state,
// with neither the script parser nor the input object involved.
std::vector<std::string> PlayDirect(const std::vector<std::vector<InputEvent>>& perFrame) {
    InputState state;
    std::vector<std::string> frames;
    for (const auto& events : perFrame) {
        state.BeginFrame(kScriptFrame);
        for (const InputEvent& event : events) {
            state.Apply(event);
        }
        frames.push_back(Snapshot(state));
    }
    return frames;
}

ScriptedInput ParseClean(std::string_view text) {
    // For scripts that have to be valid: a parse error fails the calling test and shows the first
    // message.
    ContentErrors errors;
    ScriptedInput script = ScriptedInput::Parse(text, "test.replay", errors);
    EXPECT_TRUE(errors.Empty()) << (errors.Empty() ? "" : errors.All()[0].ToString());
    return script;
}

}  // namespace

TEST(ScriptedInput, ReplayedCommandsGiveTheSameFramesAsTheEventsFedDirectly) {
    // Commands spread over later frames. The tap goes down in frame 1 and up in 2. The drag goes
    // down in 2, moves by a third of the way, (10,20), in 3, 4 and 5, and goes up in 6. The key is
    // released one frame after its press. The hold lasts from 6 to 8, and the click releases in 8,
    // which makes that the last frame. Blank lines and lines starting with # are skipped.
    const ScriptedInput script = ParseClean(R"(# a tap, a short drag with a second finger, a key press
{"frame": 1, "tap": [960, 540]}
{"frame": 2, "drag": [[100, 100], [130, 160]], "frames": 3, "finger": 1}

{"frame": 3, "key": "space"}
{"frame": 6, "hold": [5, 5], "frames": 2}
{"frame": 7, "click": [50, 60], "button": 1}
)");
    EXPECT_EQ(script.LastFrame(), 8);
    const std::vector<std::vector<InputEvent>> direct = {
        {},
        {Ev::TouchDown{0, {960, 540}}},
        {Ev::TouchUp{0, {960, 540}}, Ev::TouchDown{1, {100, 100}}},
        {Ev::TouchMove{1, {110, 120}}, Ev::KeyDown{Key::Space}},
        {Ev::TouchMove{1, {120, 140}}, Ev::KeyUp{Key::Space}},
        {Ev::TouchMove{1, {130, 160}}},
        {Ev::TouchUp{1, {130, 160}}, Ev::TouchDown{0, {5, 5}}},
        {Ev::PointerDown{1, {50, 60}}},
        {Ev::TouchUp{0, {5, 5}}, Ev::PointerUp{1, {50, 60}}},
        {},
    };
    // Frame 9 lies past the last command and has no events; it shows that nothing is left held. It
    // also makes ten frames, as many as the list above.
    const std::vector<std::string> replayed = Play(script, 9);
    EXPECT_EQ(replayed, PlayDirect(direct));
    EXPECT_EQ(replayed[1], "touch 0 Began (960,540) d(0,0) taps 1; mouse (0,0)");
    EXPECT_EQ(replayed[2],
              "touch 0 Ended (960,540) d(0,0) taps 1; touch 1 Began (100,100) d(0,0) taps 1; mouse (0,0)");
    EXPECT_EQ(replayed[4], "touch 1 Moved (120,140) d(10,20) taps 1; mouse (0,0) spaceu");
}

TEST(ScriptedInput, RecordingOfADesktopSessionReplaysToTheSameFrames) {
    // What a desktop backend polled, frame by frame, with fractional positions and Japanese text.
    const std::vector<std::vector<InputEvent>> polled = {
        {Ev::PointerMove{{10.25f, 20.5f}}},
        {Ev::PointerDown{0, {10.25f, 20.5f}}, Ev::KeyDown{Key::LeftShift}},
        {Ev::PointerMove{{12.1f, 19.9f}}, Ev::Wheel{{0, -1.5f}}},
        {},
        {Ev::PointerUp{0, {12.1f, 19.9f}}, Ev::Text{"名前"}, Ev::KeyUp{Key::LeftShift}},
        {Ev::PointerDown{1, {0, 0}}, Ev::PointerUp{1, {0, 0}}},
        {},
    };
    // The recorder sits behind the emulation, so it stores the generated touches as well. The
    // replay therefore runs without emulation; with it, each touch would be made twice.
    MouseTouchEmulation emulation;
    InputRecorder recorder;
    Input live;
    std::vector<std::string> liveFrames;
    for (int frame = 0; frame < static_cast<int>(polled.size()); ++frame) {
        std::vector<InputEvent> fed;
        for (const InputEvent& event : polled[static_cast<std::size_t>(frame)]) {
            emulation.Feed(event, fed);
        }
        recorder.Record(frame, fed);
        live.Poll(kScriptFrame, fed);
        liveFrames.push_back(Snapshot(live.State()));
    }
    // The delta is 12.1 - 10.25 = 1.85 and 19.9 - 20.5 = -0.6.
    EXPECT_EQ(liveFrames[2],
              "touch 0 Moved (12.1,19.9) d(1.85,-0.6) taps 1; mouse (12.1,19.9) b0h leftshifth "
              "wheel (0,-1.5)");

    // The process ID keeps test runs going on at the same time from writing to the same file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tavo_input_" + std::to_string(::getpid()) + ".replay"))
            .string();
    ASSERT_TRUE(recorder.Save(path));
    ContentErrors errors;
    const ScriptedInput replay = ScriptedInput::LoadFile(path, errors);
    // Deleted before the checks that follow, so a failure there doesn't leave the file behind.
    std::remove(path.c_str());
    // The streamed message is evaluated only when the check fails, so the first error isn't read
    // from an empty list.
    ASSERT_TRUE(errors.Empty()) << errors.All()[0].ToString();

    // The number of frames comes from the session, not from the script, since the session's last
    // frame has no events.
    EXPECT_EQ(Play(replay, static_cast<int>(polled.size()) - 1), liveFrames);
    // Comparing pictures could miss small differences, because they round numbers. Recording the
    // replay again and comparing the text also checks the positions as they are written and the
    // order of events.
    InputRecorder again;
    for (int frame = 0; frame <= replay.LastFrame(); ++frame) {
        again.Record(frame, replay.EventsAt(frame));
    }
    EXPECT_EQ(again.Text(), recorder.Text()) << "the replay holds exactly the recorded events";
    EXPECT_NE(recorder.Text().find(R"({"frame":1,"pointerDown":[10.25,20.5],"button":0})"), std::string::npos)
        << recorder.Text();
}

TEST(ScriptedInput, BadLinesAreReportedByLineAndTheOthersKept) {
    struct Case {
        const char* line;
        const char* pointer;
        const char* messagePart;
    };
    // The pointer is relative to the object on that line. It is empty when the line as a whole is
    // at fault, as with broken JSON or a missing command.
    const Case cases[] = {
        {R"({"frame": 1, "tap": [1, 2)", "", "one JSON object"},
        {R"([1, 2])", "", "one JSON object"},
        {R"({"tap": [1, 2]})", "/frame", "frame number"},
        {R"({"frame": -3, "tap": [1, 2]})", "/frame", "frame number"},
        {R"({"frame": 1, "swipe": [1, 2]})", "", "no command"},
        {R"({"frame": 1, "tap": [1, 2], "key": "a"})", "/key", "one command"},
        {R"({"frame": 1, "tap": [1]})", "/tap", "[x, y]"},
        {R"({"frame": 1, "tap": [1, 2], "button": 1})", "/button", "unknown key \"button\""},
        {R"({"frame": 1, "key": "spcae"})", "/key", "key name"},
        {R"({"frame": 1, "hold": [1, 2], "frames": 0})", "/frames", "at least 1"},
        {R"({"frame": 1, "drag": [[1, 2], 5]})", "/drag/1", "[x, y]"},
        {R"({"frame": 1, "touchCancel": "zero"})", "/touchCancel", "finger ID"},
    };
    for (const Case& c : cases) {
        ScopedLogCapture capture;
        ContentErrors errors;
        const std::string text = std::string("{\"frame\": 0, \"tap\": [3, 4]}\n") + c.line + "\n";
        const ScriptedInput script = ScriptedInput::Parse(text, "session.replay", errors);
        ASSERT_EQ(errors.Count(), 1u) << c.line;
        EXPECT_EQ(errors.All()[0].file, "session.replay:2") << c.line;
        EXPECT_EQ(errors.All()[0].pointer, c.pointer) << c.line;
        EXPECT_NE(errors.All()[0].message.find(c.messagePart), std::string::npos)
            << c.line << " gave " << errors.All()[0].message;
        // Frame 0 holds just the press of the good tap. Its release in frame 1 is the last event;
        // a second tap kept from frame 1 would have made the last frame 2.
        EXPECT_EQ(script.EventsAt(0).size(), 1u) << "the good line is kept";
        EXPECT_EQ(script.LastFrame(), 1);
    }

    ScopedLogCapture capture;
    ContentErrors errors;
    // A file that can't be opened gives an empty script and an error naming the path, not an
    // exception.
    EXPECT_TRUE(ScriptedInput::LoadFile("/nonexistent/dir/session.replay", errors).Empty());
    EXPECT_TRUE(errors.Contains("/nonexistent/dir/session.replay"));
}

TEST(Input, CurrentIsTheInstalledInputWhileInstalledThenTheDefault) {
    // Taken before the other input is installed, so the checks after the scope can tell that this
    // very object is back.
    Input& defaultInput = Input::Current();
    Input test;
    {
        ScopedCurrentInput scope(test);
        EXPECT_EQ(&Input::Current(), &test);
        const InputEvent tap = Ev::TouchDown{0, {1, 1}};
        // Pointer and length pass the single event without a vector.
        Input::Current().Poll(kScriptFrame, {&tap, 1});
        EXPECT_EQ(test.State().TouchCount(), 1);
    }
    EXPECT_EQ(&Input::Current(), &defaultInput);
    // The poll inside the scope reached only the installed object.
    EXPECT_EQ(defaultInput.State().TouchCount(), 0);
}
