// Skipping: the list's own Skip, the player's skip with the skip queue, variable backups that keep
// increments from being applied twice, the loop guard and checks that follow their recorded end.

#include <gtest/gtest.h>

#include "tavo/actions/RunActionListAsset.h"
#include "tavo/actions/library/actionList/ActionListControl.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"
#include "tests/tavo/actions/ActionsTestSupport.h"
#include "tests/tavo/support/EventRecorder.h"

namespace TavoTest {
namespace {

using Tavo::ResultAction;

using SkipTest = ActionsFixture;

TEST_F(SkipTest, AnIncrementThatRanBeforeTheSkipIsNotAppliedTwice) {
    // However the counter got its 5 before the cutscene began, no list ended since then, so the
    // values are backed up only because the skippable cutscene starts.
    struct Case {
        const char* setBy;
        bool byCode;
    };
    for (const Case& c : {Case{"code", true}, Case{"a background list that still runs", false}}) {
        SCOPED_TRACE(c.setBy);
        if (c.byCode) {
            Tavo::GlobalVariables::GetVariable(0)->SetIntegerValue(5);
        } else {
            MakeList("Setter", {SetGlobal(0, 5), Wait(100.0f)}, Tavo::ActionListType::RunInBackground)
                .Interact();
        }
        Journal().clear();
        auto& cutscene = MakeList("Cutscene", {SetGlobal(0, 1, true), Wait(1.0f), Probe("end")});
        cutscene.Interact();
        EXPECT_EQ(GlobalInt(0), 6);
        Frame();
        EXPECT_TRUE(Manager().IsInSkippableCutscene());

        EventRecorder changes;
        changes.Record(Tavo::EventManager::OnVariableChange);
        Manager().EndCutscene();
        EXPECT_EQ(GlobalInt(0), 6);
        EXPECT_EQ(changes.Count("OnVariableChange"), 0) << "the replay announced a value that did not change";
        EXPECT_EQ(Journal(), (std::vector<std::string>{"end!"}));
        Frame();
        EXPECT_FALSE(Manager().IsListRunning(cutscene));
        EXPECT_EQ(State(), Tavo::GameState::Normal);
    }
}

TEST_F(SkipTest, ThePlayersSkipReplaysTheQueueAndKillsSkippableListsOutsideIt) {
    EventRecorder events;
    events.Record(Tavo::EventManager::OnSkipCutscene);
    auto& queued = MakeList("Queued", {Wait(5.0f), Probe("queued")});
    auto& outside = MakeList("Outside", {Wait(5.0f), Probe("outside")});
    queued.Interact();
    outside.Interact(0, false);  // joins no queue
    Frame();
    Manager().EndCutscene();
    EXPECT_EQ(events.Count("OnSkipCutscene"), 1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"queued!"}));
    EXPECT_FALSE(Manager().IsListRunning(outside));
    RunFrames(3);
    EXPECT_EQ(State(), Tavo::GameState::Normal);
}

TEST_F(SkipTest, AListEndedByAKillActionIsNotReplayedByALaterSkip) {
    for (const bool asAssets : {false, true}) {
        SCOPED_TRACE(asAssets ? "assets" : "scene lists");
        Tavo::GlobalVariables::GetVariable(1)->SetIntegerValue(0);
        Tavo::ActionSequence firstActions = {Wait(5.0f), SetGlobal(1, 7)};
        auto kill = std::make_shared<Tavo::ActionStopActionList>();
        Tavo::ActionSequence secondActions = {kill, Wait(5.0f), Probe("second")};
        if (asAssets) {
            auto& first = MakeAsset("First", firstActions);
            auto& second = MakeAsset("Second", secondActions);
            kill->listSource = Tavo::ActionListSource::AssetFile;
            kill->invActionList = &first;
            Tavo::RunActionListAsset(&first, 0, true);
            Tavo::RunActionListAsset(&second, 0, true);
        } else {
            auto& first = MakeList("First", firstActions);
            auto& second = MakeList("Second", secondActions);
            kill->actionList = &first;
            first.Interact();
            second.Interact();  // joins the queue First opened
        }
        Frame();
        Manager().EndCutscene();
        RunFrames(3);
        EXPECT_EQ(GlobalInt(1), 0) << "First's remaining Actions were applied";
        EXPECT_EQ(State(), Tavo::GameState::Normal);
    }
}

TEST_F(SkipTest, AListStartedFromASkippableListIsReplayedThroughItsCaller) {
    auto& called = MakeList("Called", {Wait(5.0f), SetGlobal(0, 2, true)});
    auto start = WithEnd(SetGlobal(0, 1, true), ResultAction::RunCutscene);
    start->linkedCutscene = &called;
    auto& caller = MakeList("Caller", {start});
    caller.Interact();
    Frame();
    EXPECT_EQ(GlobalInt(0), 1);
    // The caller has ended but waits in the skip queue; the called list runs outside it.
    ASSERT_EQ(Manager().ActiveLists().size(), 2u);
    EXPECT_TRUE(Manager().ActiveLists()[0]->inSkipQueue);
    EXPECT_FALSE(Manager().ActiveLists()[0]->isRunning);
    EXPECT_FALSE(Manager().ActiveLists()[1]->inSkipQueue);
    Manager().EndCutscene();
    Frame();
    EXPECT_EQ(GlobalInt(0), 3);
    EXPECT_EQ(State(), Tavo::GameState::Normal);
}

TEST_F(SkipTest, SkippingALoopingListStopsAfterThreeTimesItsLength) {
    Engine::ScopedLogCapture log;
    Tavo::ActionSequence actions;
    std::vector<std::shared_ptr<ProbeAction>> probes;
    for (int i = 0; i < 10; ++i) {
        probes.push_back(Probe(std::to_string(i)));
        actions.push_back(probes.back());
    }
    probes.back()->endAction = ResultAction::Skip;
    probes.back()->skipAction = 0;
    auto& list = MakeList("Loop", actions);
    list.Skip();
    Frame();
    int skipped = 0;
    for (const auto& probe : probes)
        skipped += probe->skips;
    EXPECT_EQ(skipped, 31);
    EXPECT_TRUE(
        log.Contains("31 Looping ActionList 'Loop' detected while skipping - ending prematurely to avoid a "
                     "StackOverflow exception."));
    EXPECT_FALSE(Manager().IsListRunning(list));
}

TEST_F(SkipTest, ACheckFollowsTheEndItTookWhenItReallyRan) {
    auto check = std::make_shared<SwitchCheck>();
    check->resultActionFail = ResultAction::Skip;
    check->skipActionFail = 3;
    auto& list =
        MakeList("Cutscene", {check, Wait(1.0f), WithEnd(Probe("yes"), ResultAction::Stop), Probe("no")});
    list.Interact();
    Frame();
    check->answer = false;
    Manager().EndCutscene();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"yes!"}));
}

TEST_F(SkipTest, ACheckWithNoRecordedResultRecordsItTheFirstTime) {
    auto check = std::make_shared<SwitchCheck>();
    EXPECT_FALSE(check->lastResult.IsRecorded());
    auto& list = MakeList("Cutscene", {check});
    list.Interact();
    EXPECT_TRUE(check->lastResult.IsRecorded());
    EXPECT_EQ(check->lastResult.resultAction, ResultAction::Continue);
}

TEST_F(SkipTest, ListsThatCannotBeSkippedRunNormallyInstead) {
    auto& unskippable =
        MakeList("Unskippable", {Probe("0"), Probe("1"), Probe("2"), Probe("3"), Probe("4"), Probe("5")});
    unskippable.isSkippable = false;
    unskippable.triggerTime = 1.0f;
    unskippable.Skip(4);
    EXPECT_TRUE(Journal().empty());
    RunFrames(11, 0.1);
    EXPECT_EQ(Journal().front(), "0");

    Journal().clear();
    auto& background =
        MakeList("Background", {Probe("0"), Probe("1")}, Tavo::ActionListType::RunInBackground);
    background.Skip(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"1"}));
}

TEST_F(SkipTest, NothingIsSkippedOutsideASkippableCutscene) {
    EventRecorder events;
    events.Record(Tavo::EventManager::OnSkipCutscene);
    auto& background =
        MakeList("Background", {Wait(5.0f), Probe("0")}, Tavo::ActionListType::RunInBackground);
    background.Interact();
    EXPECT_FALSE(Manager().IsInSkippableCutscene());
    Manager().EndCutscene();
    EXPECT_EQ(events.Count("OnSkipCutscene"), 0);
    EXPECT_TRUE(Manager().IsListRunning(background));
}

}  // namespace
}  // namespace TavoTest
