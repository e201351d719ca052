// Plays the sample into the room: on arrival the detective gains a piece of information and two
// torn pages, the count is logged through a variable token, and the study's objective starts and
// completes.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/CommandRunner.h"

namespace {

TEST(InventoryPlay, TheRoomGivesEvidenceAndTheObjectiveStartsAndCompletes) {
    const App::Testing::CommandResult run = App::Testing::RunCommand(
        std::string(TAVO_PLAY_BINARY) + " --headless --content content/sample --frames 200 --fps 60");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const char* evidence[] = {"New information: Muddy prints lead from the window to the desk.",
                              "Evidence: 2 torn pages.", "The case is open.",
                              "Case closed: the study is solved."};
    // The room's lines come after the start scene's, the evidence lines in their order.
    std::size_t at = run.output.find("Visits: 1, door open: True.");
    ASSERT_NE(at, std::string::npos) << run.output;
    for (const char* line : evidence) {
        at = run.output.find(line, at);
        EXPECT_NE(at, std::string::npos) << line << "\n" << run.output;
    }
    EXPECT_NE(run.output.find("Entered the room"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("The study still hides something."), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[Warning]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << run.output;
}

}  // namespace
