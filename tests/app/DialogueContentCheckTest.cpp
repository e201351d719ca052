// tavo-content check on dialogue content: a speech Action naming a speaker that is not in the
// scene (by path or by constant ID) and a conversation option without its list, each reported with
// its file and JSON pointer; the sample has none.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/CommandRunner.h"

namespace {

TEST(DialogueContentCheck, MissingSpeakersAndOptionListsAreReported) {
    const App::Testing::CommandResult run =
        App::Testing::RunCommand(std::string(TAVO_CONTENT_BINARY) + " check tests/fixtures/speech/broken");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    const std::string file = "tests/fixtures/speech/broken/scenes/Talk.json:";
    for (const std::string& expected :
         {file + "/objects/1/components/0/actions/0/speaker: no object at the path 'Nobody'",
          file +
              "/objects/1/components/0/actions/1/constantID: no speaker with constant ID 77 is in the scene",
          file + "/objects/2/components/0/options/1/dialogueOption: the option 'Forgotten' has no "
                 "DialogueOption list"}) {
        EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
    }
    EXPECT_NE(run.output.find("3 errors"), std::string::npos) << run.output;
}

}  // namespace
