// Hostile content, as an author or a damaged device could produce it, run through both programs:
// each case must give a clear message, and neither program may crash or hang on it.
//
// A case is tests/fixtures/hostile/<case>/, laid over tests/fixtures/hostile/base/ (a small game that
// starts the framework, runs the asset Lists/OnStart and shows the picture Art/Clue): only the files
// that make the case differ from the base are kept in the case's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/CommandRunner.h"

using App::Testing::CommandResult;
using App::Testing::RunCommand;

namespace {

// Lists that loop or start each other without waiting: the player bounds the Actions of a frame and
// the lists started by Actions, so these rows are checked too.
constexpr bool kPlayerBoundsInstantLoops = true;

enum class Expect { NoErrors, Errors };

struct HostileContentCase {
    const char* name;
    Expect check;                 // tavo-content check: exit code 0 (warnings only) or 1 (errors)
    const char* checkText;        // in its output: the error, or the warning
    int playExit;                 // tavo-play --headless
    const char* playText;         // in the player's output
    int warnings = 0;             // how many tavo-content check reports
    bool loopsAtRunTime = false;  // the player's row waits for the runtime mend (see above)
};

const HostileContentCase kHostileContentCases[] = {
    {"base", Expect::NoErrors, "no errors", 0, "The hostile fixture started."},
    {"picture_other_format", Expect::Errors, "resources/Art/Clue.png:: cannot read the picture", 0,
     "its first bytes are the signature of neither, and only those formats are read"},
    {"picture_zero_width", Expect::Errors, "the picture's header gives an empty size (0 x 1014199911)", 0,
     "the picture's header gives an empty size (0 x 1014199911)"},
    {"scene_outside_folder", Expect::Errors,
     "project.json:/scenes/0: the build-list scene '../../engine_sample/scenes/Start' cannot be used: the "
     "name "
     "holds \"..\"",
     1, "Cannot open the scene to start with"},
    {"empty_build_list", Expect::Errors, "project.json:/scenes: the build list names no scenes", 1,
     "Cannot open the scene to start with"},
    {"nul_in_scene_name", Expect::Errors,
     "project.json:/scenes/0: the build-list scene 'Start\\0Hall' cannot be used: the name holds a control "
     "character",
     1, "'Start\\0Hall'"},
    {"number_beyond_64_bits", Expect::Errors,
     "VariablesManager.json:/vars/0/id: the number 9223372036854775808 is out of range", 0,
     "the number 9223372036854775808 is out of range"},
    {"managers_missing", Expect::Errors,
     "References.json:: 'References' names no loadable manager for: Settings", 1,
     "Cannot start the game: 'References' names no loadable manager for: Settings"},
    // Loops without a wait: the checker warns; the player runs to the last frame, its warning naming the
    // list.
    {"assets_run_each_other", Expect::NoErrors,
     "the lists 'Lists/OnStart' and 'Lists/Pong' start each other in a cycle with no wait on the way", 0,
     "lists may be starting each other in a loop without waiting; the ActionList 'Lists/", 1, true},
    // Waiting for the started list comes after the start, so it does not break the cycle.
    {"lists_run_each_other_and_wait", Expect::NoErrors,
     "the lists 'Lists/OnStart' and 'Lists/Pong' start each other in a cycle with no wait on the way", 0,
     "lists may be starting each other in a loop without waiting; the ActionList 'Lists/", 1, true},
    {"scene_lists_run_each_other", Expect::NoErrors,
     "the lists 'Start: Ping' and 'Start: Pong' start each other in a cycle with no wait on the way", 0,
     "lists may be starting each other in a loop without waiting; the ActionList 'P", 1, true},
    {"action_skips_to_itself", Expect::NoErrors,
     "Lists/OnStart.json:/actions/0: the list 'Lists/OnStart' can only loop without waiting: Action 0 "
     "(ActionList: Comment) leads only to itself",
     0,
     "The ActionList 'Lists/OnStart' has run 10000 Actions within one frame, so it may loop without waiting",
     1, true},
    {"set_then_check_loop", Expect::NoErrors,
     "Lists/OnStart.json:/actions/0: the list 'Lists/OnStart' can only loop without waiting: Actions 0 "
     "(Variable: Set) and 1 (Variable: Check) lead only to each other",
     0,
     "The ActionList 'Lists/OnStart' has run 10000 Actions within one frame, so it may loop without waiting",
     1, true},
    // Loops that wait or can be left are no loops to warn about, and run as written.
    // A scene that is not in the build list: reported by the checker, refused by the player.
    {"scene_not_in_build", Expect::Errors,
     "Lists/OnStart.json:/actions/1/sceneName: the scene 'Cellar' is not in the build list", 0,
     "The scene named 'Cellar' was not found in the Build settings."},
    {"loop_with_a_wait", Expect::NoErrors, "no errors", 0, "Tick."},
    {"loop_left_by_its_check", Expect::NoErrors, "no errors", 0, "Counted to four."},
    {"parallel_branch_loops", Expect::NoErrors,
     "Lists/OnStart.json:/actions/1: the list 'Lists/OnStart' can only loop without waiting: Action 1 "
     "(ActionList: "
     "Comment) leads only to itself",
     0,
     "The ActionList 'Lists/OnStart' has run 10000 Actions within one frame, so it may loop without waiting",
     1, true},
};

class HostileContentTest : public ::testing::TestWithParam<HostileContentCase> {
protected:
    void SetUp() override {
        const std::filesystem::path fixtures = TAVO_HOSTILE_FIXTURES;
        folder_ = std::filesystem::temp_directory_path() /
                  ("tavo-hostile-" + std::to_string(::getpid()) + "-" + GetParam().name);
        std::filesystem::remove_all(folder_);
        const auto options =
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
        std::filesystem::copy(fixtures / "base", folder_, options);
        if (std::string(GetParam().name) != "base")
            std::filesystem::copy(fixtures / GetParam().name, folder_, options);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Runs a program on the case with a time limit; its output goes to a file, of which the first
    // megabyte and the last 64 KB are kept, so that a program that floods its log cannot flood the
    // test.
    CommandResult RunBounded(const std::string& program, const std::string& arguments) const {
        const std::filesystem::path log = folder_.string() + ".log";
        CommandResult run =
            RunCommand("timeout -k 5 60 " + program + " " + arguments + " > '" + log.string() + "' 2>&1");
        std::ifstream in(log, std::ios::binary);
        run.output.resize(1 << 20);
        in.read(run.output.data(), static_cast<std::streamsize>(run.output.size()));
        run.output.resize(static_cast<std::size_t>(in.gcount()));
        constexpr std::streamoff kTail = 64 * 1024;
        in.clear();
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        if (size > static_cast<std::streamoff>(run.output.size())) {
            const std::streamoff from =
                std::max<std::streamoff>(static_cast<std::streamoff>(run.output.size()), size - kTail);
            std::string tail(static_cast<std::size_t>(size - from), '\0');
            in.seekg(from);
            in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
            run.output += "\n[...]\n" + tail;
        }
        std::error_code ignored;
        std::filesystem::remove(log, ignored);
        return run;
    }

    std::filesystem::path folder_;
};

TEST_P(HostileContentTest, TheCheckerReportsItAndThePlayerNeitherCrashesNorHangs) {
    const HostileContentCase& c = GetParam();
    const CommandResult check = RunBounded(TAVO_CONTENT_BINARY, "check '" + folder_.string() + "'");
    EXPECT_EQ(check.exitCode, c.check == Expect::Errors ? 1 : 0) << check.output;
    EXPECT_NE(check.output.find(c.checkText), std::string::npos) << c.checkText << "\n" << check.output;
    if (c.check == Expect::NoErrors) {
        EXPECT_NE(check.output.find(": no errors"), std::string::npos) << check.output;
    }
    std::size_t warnings = 0;
    for (std::size_t at = check.output.find("\nwarning: "); at != std::string::npos;
         at = check.output.find("\nwarning: ", at + 1))
        ++warnings;
    EXPECT_EQ(warnings + (check.output.rfind("warning: ", 0) == 0 ? 1 : 0),
              static_cast<std::size_t>(c.warnings))
        << check.output;

    if (c.loopsAtRunTime && !kPlayerBoundsInstantLoops)
        GTEST_SKIP() << "the player's row waits for instant Actions to be bounded per frame";
    const CommandResult play =
        RunBounded(TAVO_PLAY_BINARY, "--headless --content '" + folder_.string() + "' --frames 5");
    // 124: killed at the time limit; above 128: a crash.
    EXPECT_EQ(play.exitCode, c.playExit) << play.output.substr(0, 4000);
    EXPECT_NE(play.output.find(c.playText), std::string::npos) << c.playText << "\n"
                                                               << play.output.substr(0, 4000);
    if (c.playExit == 0) {
        EXPECT_NE(play.output.find("Ran 5 frames"), std::string::npos) << play.output.substr(0, 4000);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileContentTest, ::testing::ValuesIn(kHostileContentCases),
                         [](const ::testing::TestParamInfo<HostileContentCase>& hostileCase) {
                             return std::string(hostileCase.param.name);
                         });

}  // namespace
