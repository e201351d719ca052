// The saved form of the registries of running lists and of list parameters: exact texts, round
// trips, escaping, and malformed or dangling records.

#include <gtest/gtest.h>

#include "tavo/actions/ActiveList.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/actions/RuntimeActionList.h"
#include "tavo/kernel/ConstantID.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {
namespace {

class SaveDataTest : public ActionsFixture {
protected:
    Tavo::Cutscene& ListWithConstantID(const std::string& name, int id) {
        auto& list = MakeList(name, {Wait(1.0f), Probe("after")});
        list.GetSceneObject().AddComponent<Tavo::ConstantID>()->constantID = id;
        return list;
    }
    // A paused record for the list: start index 0, resume indices 2 and 4, in the skip queue.
    void AddPausedRecord(Tavo::ActionList& list) {
        Manager().AddToList(list, true, 0);
        Tavo::ActiveList& record = *Manager().ActiveLists().back();
        record.isRunning = false;
        record.resumeIndices = {2, 4};
    }
};

TEST_F(SaveDataTest, APausedSceneListIsSavedAsSevenFields) {
    auto& list = ListWithConstantID("Paused", 5);
    AddPausedRecord(list);
    ASSERT_TRUE(Manager().ActiveLists().back()->inSkipQueue);
    EXPECT_EQ(Manager().GetSaveData(), "5:2]4:0:1:0::");
}

TEST_F(SaveDataTest, TheSavedRecordLoadsBackIntoTheSameRecord) {
    auto& list = ListWithConstantID("Paused", 5);
    Manager().LoadData("5:2]4:0:1:0::");
    ASSERT_EQ(Manager().ActiveLists().size(), 1u);
    const Tavo::ActiveList& record = *Manager().ActiveLists().front();
    EXPECT_TRUE(record.IsFor(&list));
    EXPECT_EQ(record.resumeIndices, (std::vector<int>{2, 4}));
    EXPECT_EQ(record.startIndex, 0);
    EXPECT_TRUE(record.inSkipQueue);
    EXPECT_FALSE(record.isRunning);
    EXPECT_EQ(Manager().GetSaveData(), "5:2]4:0:1:0::");
}

TEST_F(SaveDataTest, RunningListsAndListsWithoutConstantIDAreLeftOut) {
    Engine::ScopedLogCapture log;
    auto& running = ListWithConstantID("Running", 6);
    running.Interact();
    auto& anonymous = MakeList("Anonymous", {Wait(1.0f)});
    AddPausedRecord(anonymous);
    EXPECT_EQ(Manager().GetSaveData(), "|");
    EXPECT_TRUE(
        log.Contains("Data for the ActionList 'Anonymous' was not saved because it has no Constant ID."));
}

TEST_F(SaveDataTest, AnAssetRecordNamesTheAssetAndKeepsItsParameterData) {
    auto& asset = MakeAsset("Door", {Wait(0.5f), Probe("after")});
    asset.useParameters = true;
    Tavo::ActionParameter text(0);
    text.parameterType = Tavo::ParameterType::String;
    asset.parameters = {text};
    asset.GetParameter(0)->stringValue = "a:b";
    Tavo::RunActionListAsset(&asset, 0, false);
    Frame(0.1);
    Assets().Pause(asset);
    RunFrames(6, 0.1);
    // The paused run's copy is gone; the record still gives its parameter data.
    EXPECT_EQ(Assets().GetSaveData(), "Lists/Door:0:0:0:0::a*COLON*b");
}

TEST_F(SaveDataTest, AssetRecordsLoadByResourceNameAndAnAllDigitNameIsTriedAsAnAsset) {
    Assets().LoadData("Lists/Door:1:0:0:0::|4321::0:0:0::");
    ASSERT_EQ(Assets().ActiveLists().size(), 2u);
    EXPECT_EQ(Assets().ActiveLists()[0]->actionListAsset->GetResourceName(), "Lists/Door");
    EXPECT_EQ(Assets().ActiveLists()[0]->resumeIndices, std::vector<int>{1});
    EXPECT_EQ(Assets().ActiveLists()[1]->actionListAsset->GetResourceName(), "4321");
}

TEST_F(SaveDataTest, TheAssetRegistryJoinsNonEmptyRecordsWithASeparatorAfterAllButTheLast) {
    auto& asset = MakeAsset("Door", {Wait(1.0f)});
    asset.canRunMultipleInstances = true;
    Assets().LoadData("Lists/Door:1:0:0:0::");
    EXPECT_EQ(Assets().GetSaveData(), "Lists/Door:1:0:0:0::");
    Tavo::RunActionListAsset(&asset, 0, false);  // a running record saves as ""
    EXPECT_EQ(Assets().GetSaveData(), "Lists/Door:1:0:0:0::|");
}

TEST_F(SaveDataTest, MalformedRecordsAreSkippedWithAWarningNamingTheText) {
    Engine::ScopedLogCapture log;
    ListWithConstantID("Paused", 5);
    Manager().LoadData("5:2]4:0|5:x]3:0:1:0::|Missing:::0:0::");
    ASSERT_EQ(Manager().ActiveLists().size(), 1u);
    EXPECT_EQ(Manager().ActiveLists()[0]->resumeIndices, std::vector<int>{3});
    EXPECT_TRUE(log.Contains("5:2]4:0"));
    EXPECT_TRUE(log.Contains("5:x]3:0:1:0::"));
    EXPECT_TRUE(
        log.Contains("Could not restore data related to the ActionList asset 'Missing' - to restore it "
                     "correctly, the asset must be placed in a folder named Resources."));
}

TEST_F(SaveDataTest, ListParametersAreSavedJoinedByTheParameterSeparatorAndLoadBack) {
    auto& list = MakeList("Parameters", {Probe("0")});
    list.useParameters = true;
    Tavo::ActionParameter number(0), text(1), vector(2);
    number.parameterType = Tavo::ParameterType::Integer;
    number.intValue = 3;
    text.parameterType = Tavo::ParameterType::String;
    text.stringValue = "a:b|c";
    vector.parameterType = Tavo::ParameterType::Vector3;
    vector.vector3Value = {1.5f, 0.0f, -2.0f};
    list.parameters = {number, text, vector};
    const std::string data = list.GetParameterData();
    EXPECT_EQ(data, "3{PARAM_SEP}a*COLON*b*PIPE*c{PARAM_SEP}1.5,0,-2");

    for (Tavo::ActionParameter& parameter : list.parameters)
        parameter.Reset();
    list.SetParameterData(data);
    EXPECT_EQ(list.parameters[0].intValue, 3);
    EXPECT_EQ(list.parameters[1].stringValue, "a:b|c");
    EXPECT_EQ(list.parameters[2].vector3Value, Engine::Vector3(1.5f, 0.0f, -2.0f));
}

TEST_F(SaveDataTest, ATextHoldingTheParameterSeparatorReadsBackWithoutShiftingTheNextParameter) {
    auto& list = MakeList("Parameters", {Probe("0")});
    list.useParameters = true;
    Tavo::ActionParameter text(0), number(1);
    text.parameterType = Tavo::ParameterType::String;
    number.parameterType = Tavo::ParameterType::Integer;
    number.intValue = 7;
    list.parameters = {text, number};
    const char* texts[] = {"a{PARAM_SEP}b",
                           "{PARAM_SEP}",
                           "{PARAM_SEP*}",
                           "{PARAM_SEP**}{PARAM_SEP}",
                           "{PARAM_SEP",
                           "x{PARAM_SEP{PARAM_SEP}}",
                           "",
                           "*PIPE*"};
    for (const char* value : texts) {
        SCOPED_TRACE(value);
        list.parameters[0].stringValue = value;
        const std::string data = list.GetParameterData();
        list.parameters[0].stringValue = "?";
        list.parameters[1].intValue = 0;
        list.SetParameterData(data);
        // "*PIPE*" is the one text form that reads back as "|", as in every saved text.
        EXPECT_EQ(list.parameters[0].stringValue, std::string(value) == "*PIPE*" ? "|" : value);
        EXPECT_EQ(list.parameters[1].intValue, 7);
    }
    // Data saved before the escape existed reads as it always did.
    list.SetParameterData("plain*COLON*text{PARAM_SEP}9");
    EXPECT_EQ(list.parameters[0].stringValue, "plain:text");
    EXPECT_EQ(list.parameters[1].intValue, 9);
}

}  // namespace
}  // namespace TavoTest
