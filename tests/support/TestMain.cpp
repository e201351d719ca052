// Test entry point: console logging at warning level and above, so a failing test shows the
// lines that led to it without flooding passing runs.
#include <gtest/gtest.h>

#include "engine/log/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
