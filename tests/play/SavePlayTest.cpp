// Plays the sample into the room, where the case notes are written down, saved into slot 1,
// scribbled over, and the save is loaded back: the notes come back as they were saved, and the
// save file is in the game's data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "tests/app/CommandRunner.h"

namespace {

TEST(SavePlay, ASavedGameLoadsBackWithTheNotesAsTheyWere) {
    std::random_device device;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tavo-save-play-" + std::to_string(device()));
    std::filesystem::create_directories(folder);
    const App::Testing::CommandResult run =
        App::Testing::RunCommand("TAVO_DATA_DIR='" + folder.string() + "' " + std::string(TAVO_PLAY_BINARY) +
                                 " --headless --content content/sample --frames 600 --fps 60");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const char* lines[] = {"File written: ", "Case notes saved in slot 1.", "Notes now: scribbled over",
                           "File read: ", "Loaded slot 1. Notes: The maid lied about the clock."};
    std::size_t at = 0;
    for (const char* line : lines) {
        at = run.output.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << run.output;
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "TavoSample_1.save"));
    EXPECT_EQ(run.output.find("[Warning]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << run.output;
    std::filesystem::remove_all(folder);
}

}  // namespace
