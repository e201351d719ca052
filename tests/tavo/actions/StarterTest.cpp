// ActionListStarter: running a list or an asset when the scene starts, with its parameter values.

#include <gtest/gtest.h>

#include "tavo/actions/ActionListStarter.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {
namespace {

class StarterTest : public ActionsFixture {
protected:
    Tavo::ActionListStarter& MakeStarter() {
        Engine::SceneObject* object = Engine::World::Instance().CreateObject("Starter");
        auto* starter = object->AddComponent<Tavo::ActionListStarter>();
        starter->runOnStart = true;
        return *starter;
    }
};

TEST_F(StarterTest, ASceneListRunsAtTheSceneStartWithTheStartersParameters) {
    auto& list = MakeList("Started", {Probe("0")});
    list.useParameters = true;
    Tavo::ActionParameter number(0);
    number.parameterType = Tavo::ParameterType::Integer;
    list.parameters = {number};
    auto& starter = MakeStarter();
    starter.actionList = &list;
    starter.setParameters = true;
    Tavo::ActionParameter value(0);
    value.intValue = 12;
    starter.initialGUIData.fromParameters = {value};
    Tavo::KickStarter::eventManager()->Call_OnStartScene();
    EXPECT_EQ(Journal(), std::vector<std::string>{"0"});
    EXPECT_EQ(list.parameters[0].intValue, 12);
}

TEST_F(StarterTest, AnAssetRunsOncePerDataSetOnlyWhenItAllowsSeveralInstances) {
    Engine::ScopedLogCapture log;
    auto& asset = MakeAsset("Counted", {SetGlobal(0, 1, true)});
    auto& starter = MakeStarter();
    starter.actionListSource = Tavo::ActionListSource::AssetFile;
    starter.actionListAsset.Set(&asset);
    starter.setParameters = true;
    starter.runMultipleTimes = true;
    starter.successiveGUIData.resize(2);
    Tavo::KickStarter::eventManager()->Call_OnStartScene();
    EXPECT_EQ(GlobalInt(0), 0);
    EXPECT_TRUE(
        log.Contains("Cannot set run multiple parameter configurations because the ActionList asset "
                     "'Counted' has 'Can run multiple instances?' unchecked."));
    asset.canRunMultipleInstances = true;
    Tavo::KickStarter::eventManager()->Call_OnStartScene();
    EXPECT_EQ(GlobalInt(0), 3);
}

}  // namespace
}  // namespace TavoTest
