// Test entry point: console logging at warning level and above, so a failing test shows the
// lines that led to it without flooding passing runs. Tests read content/ and tests/fixtures/ by
// path relative to the repository root, which the build compiles in as TAVO_SOURCE_DIR; starting
// there makes a test executable work from any working directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "engine/log/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::error_code error;
    std::filesystem::current_path(TAVO_SOURCE_DIR, error);
    if (error) {
        std::cerr << "Cannot enter the source folder " << TAVO_SOURCE_DIR << ": " << error.message() << "\n";
        return 1;
    }
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
