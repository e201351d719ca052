// Parallel branches, branches meeting at a wait-for-preceding Action, and pausing and resuming
// lists with resume indices.

#include <gtest/gtest.h>

#include "tavo/actions/library/actionList/ActionListControl.h"
#include "tavo/actions/library/actionList/ActionParallel.h"
#include "tavo/actions/library/actionList/ActionWaitMultiple.h"
#include "tavo/kernel/EventManager.h"
#include "tests/tavo/actions/ActionsTestSupport.h"
#include "tests/tavo/support/EventRecorder.h"

namespace TavoTest {
namespace {

using Tavo::ActionEnd;
using Tavo::ResultAction;

// Tests how a list splits into branches, joins them again, and pauses and resumes with several
// branches open. Parallel builds the splitting Action with one ending per target index, and probes
// write their labels to the shared journal, so the order of runs can be compared directly. The
// pause tests share one split list whose branches finish at different times. When it is paused,
// the indices of the finished Actions are kept, and Resume starts from these in the same order.
std::shared_ptr<Tavo::ActionParallel> Parallel(std::vector<int> targets) {
    auto parallel = std::make_shared<Tavo::ActionParallel>();
    parallel->endings.clear();
    for (int target : targets) {
        ActionEnd end;
        end.resultAction = ResultAction::Skip;
        end.skipAction = target;
        parallel->endings.push_back(end);
    }
    return parallel;
}

class BranchesTest : public ActionsFixture {};

TEST_F(BranchesTest, BranchesRunDepthFirstInSocketOrder) {
    auto parallel = Parallel({1, 3});
    // Continue leads to the next Action, which is index 1 here, so the first socket reaches the
    // same target as its Skip would. This covers both kinds of ending in one split.
    parallel->endings[0].resultAction = ResultAction::Continue;
    // The Stop on a2 keeps the first branch from running on into b1. Breadth-first order would
    // give a1, b1, a2 instead.
    auto& list =
        MakeList("List", {parallel, Probe("a1"), WithEnd(Probe("a2"), ResultAction::Stop), Probe("b1")});
    list.Interact();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a1", "a2", "b1"}));
}

TEST_F(BranchesTest, ThreeBranchesMeetingAtWaitForPrecedingContinueOnceAfterTheThird) {
    auto after = Probe("after");
    // Each probe waits on its first call and finishes on its second. The branches reach index 4
    // after 0.3, 0.6 and 0.9 s, so the Action behind the meeting point runs once, at 0.9 s.
    auto& list = MakeList("List", {
                                      Parallel({1, 2, 3}),
                                      WithEnd(Probe("a", {0.3f, 0.0f}), ResultAction::Skip, 4),
                                      WithEnd(Probe("b", {0.6f, 0.0f}), ResultAction::Skip, 4),
                                      Probe("c", {0.9f, 0.0f}),
                                      std::make_shared<Tavo::ActionWaitMultiple>(),
                                      after,
                                  });
    list.Interact();
    const double started = GameTime();
    RunFrames(20, 0.1);
    ASSERT_EQ(after->runTimes.size(), 1u);
    EXPECT_NEAR(after->runTimes[0] - started, 0.9, 1e-6);
    EXPECT_FALSE(Manager().IsListRunning(list));
}

// 0 splits into a (1 s) and b (0.5 s); a2 and b2 follow them.
class PauseTest : public ActionsFixture {
protected:
    // Each probe that waits has two pairs of values: the first serves the original run, the second
    // a rerun after resuming. The Stop endings keep branch a from falling through into b.
    Tavo::Cutscene& MakeSplitList() {
        return MakeList("Split", {
                                     Parallel({1, 3}),
                                     Probe("a", {1.0f, 0.0f, 1.0f, 0.0f}),
                                     WithEnd(Probe("a2"), ResultAction::Stop),
                                     Probe("b", {0.5f, 0.0f, 0.5f, 0.0f}),
                                     WithEnd(Probe("b2"), ResultAction::Stop),
                                 });
    }
};

TEST_F(PauseTest, APausedListKeepsTheIndicesInTheOrderTheBranchesFinished) {
    EventRecorder events;
    events.Record(Tavo::EventManager::OnPauseActionList);
    events.Record(Tavo::EventManager::OnEndActionList);
    auto& list = MakeSplitList();
    list.Interact();
    Frame(0.1);
    list.Pause();
    RunFrames(15, 0.1);
    // Both probes run at the start, then b finishes at 0.5 s and a at 1 s. Neither a2 nor b2
    // follows, because the list is paused.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a", "b", "b", "a"}));
    EXPECT_EQ(list.resumeIndices, (std::vector<int>{3, 1}));
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"OnPauseActionList", "OnEndActionList"}));
    // The record survives the purge with the indices.
    ASSERT_TRUE(Manager().IsListRegistered(list));
    EXPECT_FALSE(Manager().IsListRunning(list));
    EXPECT_EQ(Manager().ActiveLists().front()->resumeIndices, (std::vector<int>{3, 1}));
}

TEST_F(PauseTest, ResumingWithoutRerunningContinuesAfterEachFinishedAction) {
    auto& list = MakeSplitList();
    list.Interact();
    Frame(0.1);
    list.Pause();
    RunFrames(15, 0.1);
    Journal().clear();
    EventRecorder events;
    events.Record(Tavo::EventManager::OnResumeActionList);
    // The saved indices are 3 and 1, so the list goes on at 4 (b2) and then 2 (a2).
    Manager().Resume(list, false);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"b2", "a2"}));
    EXPECT_EQ(events.Count("OnResumeActionList"), 1);
}

TEST_F(PauseTest, ResumingWithRerunRunsTheFinishedActionsAgain) {
    auto& list = MakeSplitList();
    list.Interact();
    Frame(0.1);
    list.Pause();
    RunFrames(15, 0.1);
    Journal().clear();
    // Indices 3 and 1 run again and return their third values, 0.5 s and 1 s, so the list is still
    // running afterwards.
    Manager().Resume(list, true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(Manager().IsListRunning(list));
}

TEST_F(PauseTest, ThePauseActionWaitsForTheListToStopAndCannotPauseItsOwnList) {
    auto& target = MakeSplitList();
    target.Interact();
    auto pause = std::make_shared<Tavo::ActionPauseActionList>();
    pause->actionList = &target;
    pause->willWait = true;
    auto done = Probe("done");
    auto& controller = MakeList("Controller", {pause, done}, Tavo::ActionListType::RunInBackground);
    controller.Interact();
    // After 0.5 s branch a of the target is still waiting, so the pause Action holds its own list
    // back. The next 1 s takes the target past its 1 s branch.
    RunFrames(5, 0.1);
    EXPECT_TRUE(done->runTimes.empty());
    RunFrames(10, 0.1);
    EXPECT_EQ(done->runTimes.size(), 1u);
    EXPECT_FALSE(Manager().IsListRunning(target));

    Engine::ScopedLogCapture log;
    auto own = std::make_shared<Tavo::ActionPauseActionList>();
    auto& self = MakeList("Self", {own, Probe("goes on")});
    // The list exists only after MakeList, so the Action is given its target afterwards.
    own->actionList = &self;
    self.Interact();
    EXPECT_TRUE(log.Contains("An ActionList cannot Pause itself - it must be performed indirectly."));
    EXPECT_EQ(Journal().back(), "goes on");
}

TEST_F(PauseTest, ResumingAListWithoutARecordStartsItAfresh) {
    auto& list = MakeList("Fresh", {Probe("0")});
    // There are no resume indices to use here, so the list runs from its first Action.
    Manager().Resume(list, false);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"0"}));
}

}  // namespace
}  // namespace TavoTest
