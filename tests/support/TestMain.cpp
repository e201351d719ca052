// Test entry point: console logging at warning level and above, so a failing test shows the
// lines that led to it without flooding passing runs. Tests read content/ and tests/fixtures/ by
// path relative to the repository root, which the build compiles in as TAVO_SOURCE_DIR; starting
// there makes a test executable work from any working directory. Saves, options and the key-value
// store go to a folder of this run's own (TAVO_DATA_DIR, inherited by the programs tests start),
// never into the player's data folder, unless the caller chose one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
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
    std::filesystem::path dataFolder;
    if (!std::getenv("TAVO_DATA_DIR")) {
        dataFolder = std::filesystem::temp_directory_path() / ("tavo-tests-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataFolder, error);
        ::setenv("TAVO_DATA_DIR", dataFolder.c_str(), 1);
    }
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    const int result = RUN_ALL_TESTS();
    if (!dataFolder.empty())
        std::filesystem::remove_all(dataFolder, error);
    return result;
}
