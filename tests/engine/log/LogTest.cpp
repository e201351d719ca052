/*
 * Checks that a log capture records lines with level and context and removes its sink afterwards,
 * and that lines below the minimum level are dropped.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/log/ScopedLogCapture.h"

using namespace Engine;

TEST(Log, CaptureSeesLinesWithLevelAndContextAndRestoresSinks) {
    const auto before = Log::Sinks().size();
    {
        ScopedLogCapture capture;
        // Set first, so that the Info line below isn't filtered out.
        Log::SetMinimumLevel(LogLevel::Info);
        Log::Info("hello");
        Log::Warning("careful", {"Door", 7});
        Log::Error("broken");
        ASSERT_EQ(capture.Records().size(), 3u);
        EXPECT_EQ(capture.Records()[1].context.name, "Door");
        EXPECT_EQ(capture.Count(LogLevel::Warning, "care"), 1);
        EXPECT_TRUE(capture.Contains("broken"));
        EXPECT_EQ(FormatLogRecord(capture.Records()[1]), "[Warning] careful (Door)");
    }
    EXPECT_EQ(Log::Sinks().size(), before);
    // The level is shared by later tests in this process, so it doesn't stay at Info.
    Log::SetMinimumLevel(LogLevel::Warning);
}

TEST(Log, MinimumLevelDropsLowerLines) {
    ScopedLogCapture capture;
    Log::SetMinimumLevel(LogLevel::Warning);
    Log::Info("dropped");
    Log::Warning("kept");
    EXPECT_EQ(capture.Records().size(), 1u);
}
