// Runs the two programs as a user would and checks what they print.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/CommandRunner.h"

using App::Testing::CommandResult;
using App::Testing::RunCommand;

TEST(TavoPlay, RunsTheSampleHeadlessAndChangesScene) {
    const CommandResult run = RunCommand(std::string(TAVO_PLAY_BINARY) +
                                         " --headless --content content/sample --frames 200 --fps 60");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Start scene started"), std::string::npos) << run.output;
    // The start scene's on-start cutscene: a token, a parallel asset list, a wait, a variable check.
    const char* cutscene[] = {"The detective Kirishima arrives.", "The clock strikes.",
                              "Visits: 1, door open: True."};
    std::size_t at = 0;
    for (const char* line : cutscene) {
        at = run.output.find(line, at);
        EXPECT_NE(at, std::string::npos) << line << "\n" << run.output;
    }
    // The start scene loads the room after two seconds of game time.
    EXPECT_NE(run.output.find("Entered the room"), std::string::npos) << run.output;
    // The room's arrival list: a platform check (this build is a touch screen), a saved sequence on
    // its first visit, a random detail, the visit count copied into text, a slowed wait, an input
    // check with nothing held and an advertising step.
    const char* arrival[] = {"Tap anything that looks out of place.",
                             "The study is exactly as the maid described it.", "ADReward End",
                             "Notebook: visit 1, the study."};
    at = 0;
    for (const char* line : arrival) {
        at = run.output.find(line, at);
        EXPECT_NE(at, std::string::npos) << line << "\n" << run.output;
    }
    const bool detail = run.output.find("The lamp flickers.") != std::string::npos ||
                        run.output.find("A clock ticks somewhere.") != std::string::npos;
    EXPECT_TRUE(detail) << run.output;
    EXPECT_EQ(run.output.find("The notebook is already open."), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Ran 200 frames"), std::string::npos) << run.output;
    // The framework starts in both scenes (references, managers, persistent engine) without a complaint.
    EXPECT_EQ(run.output.find("[Warning]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << run.output;
}

TEST(TavoPlay, MissingContentFolderIsReported) {
    const CommandResult run =
        RunCommand(std::string(TAVO_PLAY_BINARY) + " --headless --content no/such/folder --frames 1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("no/such/folder"), std::string::npos) << run.output;
}

TEST(TavoContent, SampleHasNoErrors) {
    const CommandResult run = RunCommand(std::string(TAVO_CONTENT_BINARY) + " check content/sample");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("no errors"), std::string::npos);
}

TEST(TavoContent, BrokenCopyReportsEveryErrorWithFileAndPointer) {
    const CommandResult run =
        RunCommand(std::string(TAVO_CONTENT_BINARY) + " check tests/fixtures/broken_sample");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    const char* expected[] = {
        "project.json:/scenes/2:",
        "scenes/Room.json:/objects/0/children/1/components/0/type: unknown type 'WalkableSurface'",
        "scenes/Room.json:/objects/0/children/0/components/0/target:",
        "scenes/Start.json:/objects/0/components/0/mesage: unknown field 'mesage'",
        "scenes/Start.json:/objects/0/components/1/seconds: expected a number",
        "resources/Settings/Broken.json:: invalid JSON",
        "project.json:/inputs/buttons/Menu/0: unknown key name \"escpe\"",
        "7 errors",
    };
    for (const char* line : expected)
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

TEST(TavoContent, UsageErrorExitsWithTwo) {
    EXPECT_EQ(RunCommand(std::string(TAVO_CONTENT_BINARY) + " validate").exitCode, 2);
}
