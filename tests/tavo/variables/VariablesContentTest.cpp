// Variables declared in content: the variables manager's global definitions, a scene's locals and an
// object's component variables load with their types and values, and broken declarations are reported
// with their file and JSON pointer.

#include <gtest/gtest.h>

#include "engine/log/ScopedLogCapture.h"
#include "engine/scene/ContentStore.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/variables/LocalVariables.h"
#include "tavo/variables/RuntimeVariables.h"
#include "tavo/variables/Tokens.h"
#include "tavo/variables/VariablesManager.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

using namespace Tavo;

class VariablesContentTest : public TavoTest::FrameworkFixture {};

TEST_F(VariablesContentTest, TheDeclaredVariablesLoadWithTheirTypesAndValues) {
    ASSERT_TRUE(OpenContent("variables/game"));
    ASSERT_TRUE(OpenScene("Start"));
    RunFrames(1);
    EXPECT_TRUE(GetRuntime().Content()->Errors().Empty());

    // The globals' definitions, rendered as a variable shows its value.
    const VariablesManager* manager = KickStarter::variablesManager();
    ASSERT_NE(manager, nullptr);
    std::vector<std::string> values;
    for (const GVar& definition : manager->vars)
        values.push_back(definition.label + "=" + definition.GetValue(0));
    EXPECT_EQ(values, (std::vector<std::string>{"Met the maid=False", "Chapter=1", "Quest=Find the key",
                                                "Suspect=Cook", "Time of day=Night", "Speed=1.5",
                                                "Spot=(1, 2.5, 0)"}));
    ASSERT_NE(manager->GetPreset(0), nullptr);
    EXPECT_EQ(manager->GetPreset(0)->GetPresetValue(12)->val, 1);

    // The scene's locals and the chest's component variables are live.
    EXPECT_EQ(ConvertTokens("[localvar:0] [localvar:1] [compvar:500:0]"), "True Hall 3");
    KickStarter::localVariables()->AssignFromPreset(0);
    EXPECT_FALSE(LocalVariables::GetBooleanValue(0));
}

TEST_F(VariablesContentTest, GlobalsStartWithThePersistentEngineAndAnswerTokens) {
    ASSERT_TRUE(OpenContent("variables/game"));
    ASSERT_TRUE(OpenScene("Start"));
    RunFrames(1);
    // Several services on the persistent engine share one start-up interface; the registry must
    // still hand out the variables service itself.
    ASSERT_NE(KickStarter::runtimeVariables(), nullptr);
    EXPECT_EQ(ConvertTokens("[var:12] [var:10] [var:5]"), "1 Find the key 1.5");
}

TEST_F(VariablesContentTest, BrokenDeclarationsAreReportedWithFileAndPointer) {
    ASSERT_TRUE(OpenContent("variables/broken"));
    Engine::ContentStore& store = *GetRuntime().Content();
    Engine::ScopedLogCapture capture;
    auto* manager = store.Load<VariablesManager>("Managers/VariablesManager");
    ASSERT_NE(manager, nullptr);

    const std::vector<std::string> pointers = {"/vars/0/type", "/vars/1/id", "/vars/1/val", "/vars/2/txtVal"};
    ASSERT_EQ(store.Errors().Count(), pointers.size());
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        const Engine::ContentError& error = store.Errors().All()[i];
        EXPECT_NE(error.file.find("Managers/VariablesManager.json"), std::string::npos) << error.ToString();
        EXPECT_EQ(error.pointer, pointers[i]) << error.ToString();
    }
    // What could be read was read.
    ASSERT_EQ(manager->vars.size(), 3u);
    EXPECT_EQ(manager->vars[1].label, "Chapter");
    EXPECT_EQ(manager->vars[2].id, 2);
}

}  // namespace
