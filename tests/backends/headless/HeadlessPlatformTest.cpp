/*
 * Drives HeadlessPlatform with scripted or replayed touches and checks what the game's update sees
 * on each frame. TraceInput adds an update step that writes one line per frame to the fixture's
 * trace, so it has to be called before the frames run. Recordings are then compared by their
 * traces or by the exact text of the file. Frames are counted from 1, so trace[n - 1] belongs to
 * frame n.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/Screen.h"
#include "tests/backends/headless/HeadlessTestSupport.h"

using namespace Engine;
using Engine::Testing::HeadlessTest;

namespace {

std::vector<std::string> Lines(std::initializer_list<const char*> lines) {
    return {lines.begin(), lines.end()};
}

// Binary mode keeps the line ends as given. The stream is a temporary, so the file is flushed and
// closed before the function returns and can be read at once.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

TEST_F(HeadlessTest, ScriptedTapReachesTheInputOnItsFrame) {
    HeadlessPlatform platform(*runtime, {kWidth, kHeight, 30});
    ScriptedInput script;
    // A tap lasts two frames: it begins on frame 3 and ends on frame 4.
    script.TapAt(3, {10, 20});
    platform.GetInput().SetScript(std::move(script));
    TraceInput();

    platform.RunFrames(5);
    EXPECT_EQ(trace, Lines({"1: -", "2: -", "3: 0 began (10, 20)", "4: 0 ended (10, 20)", "5: -"}));
    EXPECT_EQ(platform.FrameCount(), 5);
    // The frame time comes from the requested rate of 30 and not from how long the frames really
    // took.
    EXPECT_DOUBLE_EQ(runtime->GetClock().UnscaledDeltaTime(), 1.0 / 30);
    EXPECT_EQ(Screen::Width(), kWidth);
    EXPECT_EQ(Screen::Height(), kHeight);
}

TEST_F(HeadlessTest, ReplayOfARecordingGivesTheSameInput) {
    std::vector<std::string> original;
    const std::string recording = TempPath("session.replay");
    {
        HeadlessPlatform platform(*runtime, {kWidth, kHeight, 60});
        ScriptedInput script;
        script.TapAt(2, {5, 6});
        // The drag uses finger 1 and overlaps the tap of finger 2 that starts on the same frame,
        // so the recording has to keep several fingers apart. It begins on frame 4 and reaches
        // (30, 10) two frames later, on frame 6.
        script.Drag(4, {10, 10}, {30, 10}, 2, 1);
        script.TapAt(4, {40, 40}, 2);
        platform.GetInput().SetScript(std::move(script));
        platform.GetInput().StartRecording();
        TraceInput();
        platform.RunFrames(9);
        ASSERT_TRUE(platform.GetInput().Recorder().Save(recording));
        original = trace;
    }
    runtime.reset();  // the old runtime stops being current before the new one starts
    runtime = std::make_unique<Runtime>();
    trace.clear();

    HeadlessPlatform platform(*runtime, {kWidth, kHeight, 60});
    PlatformRunOptions options;
    options.frames = 9;
    options.replayPath = recording;
    // The first trace step belonged to the runtime that is gone, so the new one needs its own.
    TraceInput();
    ASSERT_TRUE(platform.Run(options));
    EXPECT_EQ(trace, original);
    // Fixed lines as well as the comparison: two traces that were equally wrong would pass the
    // comparison alone.
    EXPECT_EQ(trace[1], "2: 0 began (5, 6)");
    EXPECT_EQ(trace[5], "6: 1 moved (30, 10)");
}

TEST_F(HeadlessTest, RunWritesTheRecordingOfWhatItFed) {
    const std::string replay = TempPath("in.replay");
    const std::string recorded = TempPath("out.replay");
    // The comment line is skipped, and the single tap comes out as two recorded events, a touch
    // down on frame 2 and a touch up on frame 3.
    WriteFile(replay, "# a tap\n{\"frame\": 2, \"tap\": [3, 4]}\n");
    HeadlessPlatform platform(*runtime, {kWidth, kHeight, 60});
    PlatformRunOptions options;
    options.framesWithoutWindow = 3;
    options.replayPath = replay;
    options.recordPath = recorded;
    ASSERT_TRUE(platform.Run(options));
    EXPECT_EQ(platform.FrameCount(), 3);

    std::ifstream in(recorded);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text,
              "{\"frame\":2,\"touchDown\":[3,4],\"finger\":0}\n"
              "{\"frame\":3,\"touchUp\":[3,4],\"finger\":0}\n");
}

TEST_F(HeadlessTest, BadReplayIsReportedAndNothingRuns) {
    const std::string replay = TempPath("bad.replay");
    WriteFile(replay, "{\"frame\": 2, \"tap\": [3, 4]}\n{\"frame\": -1, \"tap\": [1, 1]}\n");
    HeadlessPlatform platform(*runtime, {kWidth, kHeight, 60});
    PlatformRunOptions options;
    options.frames = 5;
    options.replayPath = replay;
    ScopedLogCapture log;
    EXPECT_FALSE(platform.Run(options));
    EXPECT_EQ(platform.FrameCount(), 0);
    EXPECT_GE(log.Count(LogLevel::Error, "bad.replay:2"), 1);

    options.replayPath = TempPath("missing.replay");
    EXPECT_FALSE(platform.Run(options));
    EXPECT_GE(log.Count(LogLevel::Error, "missing.replay"), 1);
}
