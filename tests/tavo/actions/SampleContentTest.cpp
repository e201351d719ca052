// Lists authored in content: the sample scene's on-start cutscene (variables, a wait, a second list
// run in parallel, comments with variable tokens) run headless, skipped by the player, and content
// errors in a list reported with file and pointer.

#include <gtest/gtest.h>

#include "engine/scene/ContentStore.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/variables/GlobalVariables.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {
namespace {

class SampleContentTest : public FrameworkFixture {
protected:
    void Open() {
        ASSERT_TRUE(OpenContent("actions/sample"));
        ASSERT_TRUE(OpenScene("Start"));
    }
    static std::vector<std::string> TavoLines(const InfoLog& log) {
        std::vector<std::string> lines;
        for (const Engine::LogRecord& record : log.Records()) {
            const std::size_t end = record.message.find('\n');
            lines.push_back(record.message.substr(0, end));
        }
        return lines;
    }
    static void ExpectEndState() {
        EXPECT_EQ(Tavo::GlobalVariables::GetIntegerValue(0), 1);
        EXPECT_TRUE(Tavo::GlobalVariables::GetBooleanValue(1));
        EXPECT_TRUE(Tavo::GlobalVariables::GetBooleanValue(3));
        EXPECT_EQ(Tavo::KickStarter::stateHandler()->gameState(), Tavo::GameState::Normal);
        EXPECT_FALSE(Tavo::KickStarter::actionListManager()->IsGameplayBlocked());
    }
};

TEST_F(SampleContentTest, TheOnStartCutsceneRunsWithTheExpectedLog) {
    InfoLog log;
    Open();
    RunFrames(90);  // 1.5 s
    const std::vector<std::string> lines = TavoLines(log);
    const std::vector<std::string> expected = {"The detective Holmes arrives.", "The clock strikes.",
                                               "Visits: 1, door open: True."};
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (std::find(expected.begin(), expected.end(), line) != expected.end())
            found.push_back(line);
    }
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(log.Contains("(From Action #0 in ActionList 'Intro')"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    ExpectEndState();
}

TEST_F(SampleContentTest, SkippingTheCutsceneGivesTheSameEndStateInOneFrame) {
    Open();
    RunFrames(2);
    Tavo::ActionListManager* manager = Tavo::KickStarter::actionListManager();
    ASSERT_TRUE(manager->IsInSkippableCutscene());
    EXPECT_FALSE(Tavo::GlobalVariables::GetBooleanValue(1));
    manager->EndCutscene();
    RunFrames(1);
    ExpectEndState();
}

TEST_F(SampleContentTest, AnUnknownActionTypeIsReportedWithItsFileAndPointer) {
    RegisterActionTestTypes();
    ASSERT_TRUE(OpenContent("actions/game"));
    Engine::ContentStore& content = *GetRuntime().Content();
    Engine::ScopedLogCapture log;
    auto* asset = content.Load<Tavo::ActionListAsset>("Lists/Broken");
    ASSERT_NE(asset, nullptr);
    ASSERT_EQ(asset->actions.size(), 3u);
    EXPECT_NE(asset->actions[0], nullptr);
    EXPECT_EQ(asset->actions[1], nullptr);
    const std::string errors = [&] {
        std::string all;
        for (const auto& error : content.Errors().All())
            all += error.ToString() + "\n";
        return all;
    }();
    EXPECT_NE(errors.find("Broken.json"), std::string::npos) << errors;
    EXPECT_NE(errors.find("/actions/1/type"), std::string::npos) << errors;
    EXPECT_NE(errors.find("/actions/2/timeToPause"), std::string::npos) << errors;
}

}  // namespace
}  // namespace TavoTest
