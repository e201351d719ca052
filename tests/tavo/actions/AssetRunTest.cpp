// Runs of action-list assets through run-time copies: several instances, replacing a single
// instance, parameters per run, ending and pausing runs, and scene changes.

#include <gtest/gtest.h>

#include "tavo/actions/RunActionListAsset.h"
#include "tavo/actions/RuntimeActionList.h"
#include "tavo/actions/library/actionList/ActionListControl.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/variables/GlobalVariables.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {
namespace {

// Exercises the life of action-list asset runs: starting, ending, pausing, resuming and crossing a
// scene change. The tests build an asset in memory with MakeAsset and start it through
// RunActionListAsset, which hands back the RuntimeActionList carrying out that run. Frames are
// stepped by hand, so the waits in an asset are chosen against the frame times that follow.
// Results are read from the asset manager's active lists and from global variables, which
// SetGlobal changes after a wait to show that a run got past it.
class AssetRunTest : public ActionsFixture {};

TEST_F(AssetRunTest, AnAssetWithSeveralInstancesRunsInCopiesNamedAfterIt) {
    auto& asset = MakeAsset("Door", {Wait(1.0f), SetGlobal(0, 1, true)});
    asset.canRunMultipleInstances = true;
    Tavo::RuntimeActionList* first = Tavo::RunActionListAsset(&asset, 0, true);
    Tavo::RuntimeActionList* second = Tavo::RunActionListAsset(&asset, 0, true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetSceneObject().GetName(), "Door");
    EXPECT_EQ(second->GetSceneObject().GetName(), "Door 1");
    EXPECT_EQ(Assets().GetNumInstances(asset), 2);
    // Each run has its own copies of the Actions.
    EXPECT_NE(first->actions[0], asset.actions[0]);
    EXPECT_NE(first->actions[0], second->actions[0]);
    // Twelve frames of 0.1 s make 1.2 s, enough for both 1 s waits to end. SetGlobal adds here
    // instead of assigning, so the variable counts finished runs: 0 + 1 + 1 = 2.
    RunFrames(12, 0.1);
    EXPECT_EQ(GlobalInt(0), 2);
    EXPECT_EQ(Assets().GetNumInstances(asset), 0);
}

TEST_F(AssetRunTest, ASingleInstanceAssetUsesItsOwnActionsAndANewRunReplacesTheFirst) {
    auto& asset = MakeAsset("Single", {Wait(1.0f)});
    Tavo::RuntimeActionList* first = Tavo::RunActionListAsset(&asset, 0, true);
    EXPECT_EQ(first->actions[0], asset.actions[0]);
    // The raw pointer must not be used once the copy is destroyed, so a handle is kept; it gives
    // null from then on.
    const Engine::Handle<Tavo::RuntimeActionList> firstCopy(first);
    Tavo::RuntimeActionList* second = Tavo::RunActionListAsset(&asset, 0, true);
    EXPECT_EQ(Assets().ActiveLists().size(), 1u);
    // The replaced run leaves the active lists at once, but its object is checked only after a
    // frame has passed.
    Frame();
    EXPECT_EQ(firstCopy.Get(), nullptr) << "the first copy's object is still in the world";
    EXPECT_TRUE(Assets().IsListRunning(*second));
}

// The kill Action is pointed at one run-time copy, as if it were a list placed in the scene. It
// has to end that copy alone, although both copies come from the same asset.
TEST_F(AssetRunTest, AKillActionGivenARunOfAnAssetAsASceneListEndsThatRun) {
    auto& asset = MakeAsset("Patrol", {Wait(1.0f), SetGlobal(0, 1, true)});
    asset.canRunMultipleInstances = true;
    Tavo::RuntimeActionList* doomed = Tavo::RunActionListAsset(&asset, 0, true);
    Tavo::RuntimeActionList* spared = Tavo::RunActionListAsset(&asset, 0, true);
    auto kill = std::make_shared<Tavo::ActionStopActionList>();
    kill->listSource = Tavo::ActionListSource::InScene;
    kill->actionList = doomed;
    MakeList("Killer", {kill}, Tavo::ActionListType::RunInBackground).Interact();
    Frame();
    EXPECT_FALSE(Assets().IsListRunning(*doomed));
    EXPECT_TRUE(Assets().IsListRunning(*spared));
    RunFrames(12, 0.1);
    EXPECT_EQ(GlobalInt(0), 1) << "only the spared run reached its end";
}

TEST_F(AssetRunTest, AResumedRunLeavesNoRecordBehindOnceItEnds) {
    for (const bool multiple : {false, true}) {
        SCOPED_TRACE(multiple ? "several instances" : "single instance");
        // Both passes share global variable 0, so the 1 left by the first pass has to be cleared.
        Tavo::GlobalVariables::GetVariable(0)->SetIntegerValue(0);
        auto& asset = MakeAsset("Multi", {Wait(0.5f), SetGlobal(0, 1, true)});
        asset.canRunMultipleInstances = multiple;
        Tavo::RunActionListAsset(&asset, 0, true);
        Frame(0.1);
        Assets().Pause(asset);
        // The 0.1 s before the pause and these 0.6 s make 0.7 s, so the 0.5 s wait finishes while
        // the run is paused. The increment does not follow, and the record stays active to hold
        // the place to resume from.
        RunFrames(6, 0.1);
        ASSERT_EQ(Assets().ActiveLists().size(), 1u);
        Assets().Resume(asset, false);
        RunFrames(2);
        EXPECT_EQ(GlobalInt(0), 1);
        EXPECT_TRUE(Assets().ActiveLists().empty());
        EXPECT_EQ(Assets().GetSaveData(), "");

        // A later skip replays nothing of it.
        MakeList("Later", {Wait(5.0f)}).Interact();
        Frame();
        // If the ended asset run were still queued for skipping, this skip would perform its
        // increment again and the variable would read 2.
        Manager().EndCutscene();
        RunFrames(2);
        EXPECT_EQ(GlobalInt(0), 1);
    }
}

TEST_F(AssetRunTest, EachRunCopiesTheParametersSetJustBeforeIt) {
    struct Case {
        bool revert;
        int thirdRun;  // the value the third run sees when nothing was set for it
    };
    // With reverting on, the value 7 set for the second run is dropped afterwards and the third
    // run sees the default 1. With it off, the 7 carries over to the third run.
    for (const Case& c : {Case{true, 1}, Case{false, 7}}) {
        SCOPED_TRACE(c.revert ? "reverting" : "keeping");
        auto& asset = MakeAsset("Parameters", {Wait(5.0f)});
        asset.useParameters = true;
        asset.canRunMultipleInstances = true;
        asset.revertToDefaultParametersAfterRunning = c.revert;
        Tavo::ActionParameter parameter(0);
        parameter.parameterType = Tavo::ParameterType::Integer;
        parameter.intValue = 1;
        asset.parameters = {parameter};

        // Values for the next run are set through GetParameter. The asset's own parameters vector
        // keeps the defaults, so it still holds 1 after 5 and 7 have been set here.
        asset.GetParameter(0)->intValue = 5;
        Tavo::RuntimeActionList* first = Tavo::RunActionListAsset(&asset, 0, true);
        asset.GetParameter(0)->intValue = 7;
        Tavo::RuntimeActionList* second = Tavo::RunActionListAsset(&asset, 0, true);
        Tavo::RuntimeActionList* third = Tavo::RunActionListAsset(&asset, 0, true);
        EXPECT_EQ(first->GetParameter(0)->intValue, 5);
        EXPECT_EQ(second->GetParameter(0)->intValue, 7);
        EXPECT_EQ(third->GetParameter(0)->intValue, c.thirdRun);
        EXPECT_EQ(asset.parameters[0].intValue, 1);  // the defaults never change
        // The 5 s waits are still pending, so the three runs are ended before the next pass
        // begins.
        asset.KillAllInstances();
    }
}

TEST_F(AssetRunTest, KillAllInstancesEndsEveryRunAndSaysHowMany) {
    InfoLog log;
    auto& asset = MakeAsset("Door", {Wait(5.0f)});
    asset.canRunMultipleInstances = true;
    Tavo::RunActionListAsset(&asset, 0, true);
    Tavo::RunActionListAsset(&asset, 0, true);
    asset.KillAllInstances();
    EXPECT_TRUE(log.Contains("Ended 2 instances of the ActionList Asset 'Door'"));
    EXPECT_FALSE(Assets().IsListRunning(asset));
    EXPECT_TRUE(Assets().ActiveLists().empty());
}

TEST_F(AssetRunTest, EndingRunsSparesTheRunThatAsksAndOnlyOneOfSeveralUnlessForced) {
    auto& asset = MakeAsset("Door", {Wait(5.0f)});
    asset.canRunMultipleInstances = true;
    for (int i = 0; i < 3; ++i)
        Tavo::RunActionListAsset(&asset, 0, true);
    // This makes four runs. The first call below ends one and leaves 3; the forced call ends 2
    // more and spares the one that asks.
    Tavo::RuntimeActionList* asking = Tavo::RunActionListAsset(&asset, 0, true);
    EXPECT_EQ(Assets().EndAssetList(asset, nullptr, false), 1);
    EXPECT_EQ(Assets().GetNumInstances(asset), 3);
    // A run is identified by one of its Actions. That works because runs of a multiple-instance
    // asset hold their own copies of the Actions.
    EXPECT_EQ(Assets().EndAssetList(asset, asking->actions[0].get(), true), 2);
    EXPECT_EQ(Assets().GetNumInstances(asset), 1);
    EXPECT_TRUE(Assets().IsListRunning(*asking));
}

TEST_F(AssetRunTest, APausedRunIsResumedInAFreshCopy) {
    auto& asset = MakeAsset("Door", {Wait(0.5f), SetGlobal(0, 1, true)});
    Tavo::RuntimeActionList* copy = Tavo::RunActionListAsset(&asset, 0, true);
    Frame(0.1);
    EXPECT_EQ(Assets().Pause(asset), (std::vector<Tavo::RuntimeActionList*>{copy}));
    // One second passes, well beyond the 0.5 s wait, yet the variable stays 0 because a paused run
    // does not go on to its next Action. Index 0, the finished wait, is kept for resuming.
    RunFrames(10, 0.1);
    EXPECT_EQ(GlobalInt(0), 0);
    ASSERT_EQ(Assets().ActiveLists().size(), 1u);
    EXPECT_EQ(Assets().ActiveLists().front()->resumeIndices, std::vector<int>{0});

    // The Action after the wait runs inside this call, so the variable is checked before another
    // frame is stepped.
    Assets().Resume(asset, false);
    EXPECT_EQ(GlobalInt(0), 1);
    Frame();
    EXPECT_TRUE(Assets().ActiveLists().empty());
}

TEST_F(AssetRunTest, ResumingAnAssetWithoutResumeDataRunsItFromTheStart) {
    Engine::ScopedLogCapture log;
    auto& asset = MakeAsset("Door", {SetGlobal(0, 4)});
    Assets().Resume(asset, false);
    EXPECT_TRUE(log.Contains("No resume data found for 'Door' - running from start."));
    EXPECT_EQ(GlobalInt(0), 4);
}

TEST_F(AssetRunTest, AtASceneChangeOnlyRunsThatMaySurviveHoldAndGoOn) {
    InfoLog log;
    auto& surviving = MakeAsset("Surviving", {Wait(0.5f), SetGlobal(0, 1, true)});
    surviving.canSurviveSceneChanges = true;
    surviving.isSkippable = false;
    auto& ordinary = MakeAsset("Ordinary", {Wait(0.5f), SetGlobal(1, 1)});
    Tavo::RuntimeActionList* kept = Tavo::RunActionListAsset(&surviving, 0, true);
    Tavo::RunActionListAsset(&ordinary, 0, true);
    EXPECT_TRUE(kept->GetSceneObject().SurvivesSceneChanges());

    // The scene change is played by raising its two events by hand. Between them the ordinary run
    // is ended, while the surviving one is held back.
    Tavo::KickStarter::eventManager()->Call_OnBeforeChangeScene();
    EXPECT_FALSE(Assets().IsListRunning(ordinary));
    // The 0.5 s wait would be over after this 1 s, so a variable still at 0 shows that the run is
    // being held.
    RunFrames(10, 0.1);
    EXPECT_EQ(GlobalInt(0), 0);
    EXPECT_TRUE(
        log.Contains("Cannot run Action while changing scene, will resume once loading is complete."));
    Tavo::KickStarter::eventManager()->Call_OnAfterChangeScene(Tavo::LoadingGame::No);
    Frame();
    EXPECT_EQ(GlobalInt(0), 1);
    // The ordinary run was ended and not held, so its variable stays unset even after loading is
    // complete.
    EXPECT_EQ(GlobalInt(1), 0);
}

TEST_F(AssetRunTest, NothingRunsForAMissingOrEmptyAsset) {
    auto& empty = MakeAsset("Empty", {});
    EXPECT_EQ(Tavo::RunActionListAsset(&empty, 0, true), nullptr);
    EXPECT_EQ(Tavo::RunActionListAsset(nullptr, 0, true), nullptr);
}

}  // namespace
}  // namespace TavoTest
