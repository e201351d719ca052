// The run contract between a list and its Actions: instant Actions chain in the same frame,
// positive waits are game seconds, negative waits resume at the end of the current frame and then
// once per frame; starting, disabled Actions, trigger delays, killing and errors.

#include <gtest/gtest.h>

#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "tavo/kernel/EventManager.h"
#include "tests/tavo/actions/ActionsTestSupport.h"
#include "tests/tavo/support/EventRecorder.h"

namespace TavoTest {
namespace {

using Tavo::ResultAction;

// Lists of probe Actions are started with Interact and then moved on by explicit frames, so each
// test can tell what happens inside the call from what needs a frame. A probe returns its scripted
// waits one by one from Run and notes the time and frame of each run, while the shared journal
// keeps the order across probes. The begin and end of a list are followed through EventManager's
// static events, and its state through the manager. Recorders subscribe before Interact, because
// the begin event is sent during that call.
class RunContractTest : public ActionsFixture {};

TEST_F(RunContractTest, InstantActionsRunInTheSameCallAndTheListEndsAtTheEndOfTheFrame) {
    EventRecorder events;
    events.Record(Tavo::EventManager::OnBeginActionList);
    events.Record(Tavo::EventManager::OnEndActionList);
    auto& list = MakeList("Cutscene", {Probe("a"), Probe("b"), Probe("c")});

    list.Interact();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a", "b", "c"}));
    // All three Actions are done, yet the list still counts as running: its end is handled at the
    // end of the frame and not in Interact.
    EXPECT_TRUE(Manager().IsListRunning(list));
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"OnBeginActionList"}));

    Frame();
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"OnBeginActionList", "OnEndActionList"}));
    EXPECT_FALSE(Manager().IsListRegistered(list));
}

TEST_F(RunContractTest, APositiveWaitIsGameSecondsWhileTheActionStaysRunning) {
    // The first Run asks for 1.5 seconds and the second returns 0, which finishes the Action. A
    // completed wait therefore shows as two run times.
    auto waiting = Probe("wait", {1.5f, 0.0f});
    auto next = Probe("next");
    auto& list = MakeList("Cutscene", {waiting, next});
    list.Interact();
    const double started = GameTime();
    // The limit of 5 seconds ends the loop if the wait never does. With steps of 0.1 the wait
    // should take 15 frames.
    while (next->runTimes.empty() && GameTime() < started + 5.0)
        Frame(0.1);
    ASSERT_EQ(waiting->runTimes.size(), 2u);
    EXPECT_NEAR(waiting->runTimes[1] - started, 1.5, 1e-6);
    // The next Action starts in the frame the wait ended.
    EXPECT_EQ(next->runFrames, std::vector<std::int64_t>{waiting->runFrames[1]});
}

TEST_F(RunContractTest, AWaitWithoutIsRunningFinishesAtOnce) {
    auto waiting = Probe("wait", {1.5f});
    // The wait counts only while the Action says it is running. Here the returned 1.5 is ignored
    // and Run is not called a second time.
    waiting->setsRunning = false;
    auto next = Probe("next");
    auto& list = MakeList("Cutscene", {waiting, next});
    list.Interact();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"wait", "next"}));
}

TEST_F(RunContractTest, ANegativeWaitResumesAtTheEndOfTheCurrentFrameThenOncePerFrame) {
    auto polling = Probe("poll", {-1.0f, -1.0f, 0.0f});
    auto& list = MakeList("Cutscene", {polling});
    // Started in the middle of a frame (after the update), as gameplay code starts lists.
    std::int64_t startFrame = -1;
    // The coroutine reads its captures from this lambda object after it resumes, so the lambda is
    // a named local that outlives the task. A temporary would be gone by the first resume.
    auto starter = [&]() -> Engine::Task {
        co_await Engine::NextFrame();
        startFrame = FrameCount();
        list.Interact();
    };
    GetRuntime().Scheduler().Start(starter(), {}, "starter");
    RunFrames(3);
    ASSERT_EQ(polling->runFrames.size(), 3u);
    EXPECT_EQ(polling->runFrames[0], startFrame);
    // The second run falls in the starting frame as well, because the first negative wait resumes
    // at that frame's end. The next wait then takes a whole frame, which gives the third run
    // startFrame + 1.
    EXPECT_EQ(polling->runFrames[1], startFrame);
    EXPECT_EQ(polling->runFrames[2], startFrame + 1);
}

TEST_F(RunContractTest, AWaitOfZeroGoesOnAtOnceAndANegativeWaitTakesOneFrame) {
    struct Case {
        float seconds;
        std::size_t framesUntilNext;
    };
    // The size of a negative wait has no meaning: -5 takes one frame, not five of anything.
    for (const Case c : {Case{0.0f, 0}, Case{-5.0f, 1}}) {
        SCOPED_TRACE(c.seconds);
        auto next = Probe("next");
        auto& list = MakeList("Cutscene", {Wait(c.seconds), next});
        list.Interact();
        std::size_t frames = 0;
        // The cap of 10 frames turns a list that never goes on into a failed comparison instead of
        // an endless loop.
        while (next->runFrames.empty() && frames < 10) {
            Frame();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesUntilNext);
    }
}

TEST_F(RunContractTest, DisabledActionsArePassedOver) {
    Tavo::ActionSequence actions = {Probe("0"), Probe("1"), Probe("2"), Probe("3"), Probe("4")};
    // The disabled Action sits in the middle, so the list has to go on from 1 to 3 and not stop
    // there.
    actions[2]->isEnabled = false;
    auto& list = MakeList("Cutscene", actions);
    list.Interact();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"0", "1", "3", "4"}));
}

TEST_F(RunContractTest, TheTriggerDelayAppliesOnlyWhenStartingFromTheFirstAction) {
    auto& list = MakeList("Cutscene", {Probe("0"), Probe("1"), Probe("2"), Probe("3")});
    list.triggerTime = 2.0f;
    list.Interact();
    const double started = GameTime();
    EXPECT_TRUE(Journal().empty());
    while (Journal().empty() && GameTime() < started + 5.0)
        Frame(0.1);
    EXPECT_NEAR(GameTime() - started, 2.0, 1e-6);

    // Lets the first run end before the list is started again.
    Frame();
    Journal().clear();
    // Starting at index 3 skips the delay: the probe runs inside the call although triggerTime is
    // still 2.
    list.Interact(3, true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"3"}));
}

TEST_F(RunContractTest, AnEmptyListOrAnIndexPastTheEndIsKilledAtOnce) {
    EventRecorder events;
    events.Record(Tavo::EventManager::OnEndActionList);
    auto& empty = MakeList("Empty", {});
    empty.Interact();
    // The end event arrives without any frame, unlike that of a list with Actions to run. The
    // recorder keeps counting, so the second list brings the total to 2.
    EXPECT_EQ(events.Count("OnEndActionList"), 1);
    auto& shortList = MakeList("Short", {Probe("0")});
    shortList.Interact(4, true);
    EXPECT_EQ(events.Count("OnEndActionList"), 2);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(RunContractTest, AListOnAnInactiveObjectDoesNotRun) {
    Engine::ScopedLogCapture log;
    auto& list = MakeList("Hidden", {Probe("0")});
    // The object is switched off before Interact, which checks it at the start, logs the refusal
    // and runs nothing.
    list.GetSceneObject().SetActive(false);
    list.Interact();
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(log.Contains("Cannot run the ActionList 'Hidden' because its scene object is disabled."));
}

TEST_F(RunContractTest, KillingAListMeansNoneOfItsTasksResumes) {
    auto waiting = Probe("wait", {1.0f, 0.0f});
    auto& list = MakeList("Cutscene", {waiting, Probe("after")});
    list.Interact();
    // One frame passes so that the wait is pending when the list is killed.
    Frame();
    list.Kill();
    // 100 frames of 0.1 are 10 seconds, far past the 1-second wait, so a task that survived the
    // kill would have run the probe again.
    RunFrames(100, 0.1);
    EXPECT_EQ(waiting->runTimes.size(), 1u);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"wait"}));
    EXPECT_FALSE(Manager().IsListRunning(list));
}

TEST_F(RunContractTest, AStopEndEndsTheListAtTheEndOfTheFrame) {
    EventRecorder events;
    events.Record(Tavo::EventManager::OnEndActionList);
    auto& list = MakeList("Cutscene", {WithEnd(Probe("stop"), ResultAction::Stop), Probe("never")});
    list.Interact();
    EXPECT_EQ(events.Count("OnEndActionList"), 0);
    Frame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"stop"}));
    EXPECT_EQ(events.Count("OnEndActionList"), 1);
}

TEST_F(RunContractTest, ASubscriberThatEndsTheListAsItBeginsKeepsItsFirstActionFromRunning) {
    auto& list = MakeList("Cutscene", {Probe("0")});
    // The event is sent inside Interact before the first Action runs, so the list has to check
    // that it is still alive when its subscribers return.
    Tavo::EventManager::OnBeginActionList.Subscribe(
        Tavo::SubscriberKey(this),
        [](Tavo::ActionList* begun, Tavo::ActionListAsset*, int, bool) { begun->Kill(); });
    list.Interact();
    // The event is static and outlives the test; left subscribed, this handler would kill the
    // lists of later tests too.
    Tavo::EventManager::OnBeginActionList.Unsubscribe(Tavo::SubscriberKey(this));
    EXPECT_TRUE(Journal().empty());
}

// Lets an exception leave Run, so that catching it is up to the list.
class ThrowingAction final : public Tavo::Action {
public:
    float Run() override { throw std::runtime_error("broken"); }
};

TEST_F(RunContractTest, AnErrorEscapingAnActionIsLoggedWithItsListAndEndsThatBranch) {
    Engine::ScopedLogCapture log;
    auto& list = MakeList("Faulty", {std::make_shared<ThrowingAction>(), Probe("after")});
    // The exception must not come out of this call. It ends the branch, so "after" does not run,
    // and the log names the list.
    list.Interact();
    Frame();
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "broken"), 1);
    EXPECT_TRUE(log.Contains("in ActionList 'Faulty'"));
    EXPECT_FALSE(Manager().IsListRunning(list));
}

TEST_F(RunContractTest, TenThousandInstantActionsFinishWithinOneCall) {
    Tavo::ActionSequence actions;
    // Each Action adds 1 to global 0, so the total counts the Actions that ran. A list that went
    // one call deeper for each Action would need 10000 nested calls here.
    for (int i = 0; i < 10000; ++i)
        actions.push_back(SetGlobal(0, 1, true));
    auto& list = MakeList("Long", actions);
    list.Interact();
    EXPECT_EQ(GlobalInt(0), 10000);
}

}  // namespace
}  // namespace TavoTest
