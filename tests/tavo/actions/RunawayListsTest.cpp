// Content that loops without ever waiting: lists (and assets) that start each other, an Action
// whose end jumps onto itself, a set and a check that jump back and forth. None of them may grow
// the stack or hold the frame for ever: each takes turns on a flat stack, stops at the frame's
// bound with one warning that names the list and the Action, and goes on in the next frame.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "tavo/actions/ListStartQueue.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/actions/RuntimeActionList.h"
#include "tavo/actions/library/actionList/ActionRunActionList.h"
#include "tavo/actions/library/variable/ActionVarCheck.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {
namespace {

using Tavo::ResultAction;

std::shared_ptr<Tavo::ActionRunActionList> RunAsset(Tavo::ActionListAsset& asset) {
    auto run = std::make_shared<Tavo::ActionRunActionList>();
    run->listSource = Tavo::ActionListSource::AssetFile;
    run->invActionList = &asset;
    return run;
}

class RunawayListsTest : public ActionsFixture {
protected:
    void TearDown() override {
        Manager().KillAllLists();
        Frame();
        ActionsFixture::TearDown();
    }
};

TEST_F(RunawayListsTest, LoopsWithoutAWaitGoOnFrameByFrameWithOneWarning) {
    struct Case {
        const char* name;
        // Starts the loop; every turn adds 1 to global 0.
        std::function<void()> start;
        int turnsPerFrame;  // at least this many turns each frame
        const char* warning;
    };
    const char* listBound =
        " Actions within one frame, so it may loop without waiting; past 100000 in a frame it goes on in the "
        "next frame.";
    const char* startBound =
        " ActionLists were started by Actions within one frame, so lists may be starting each other in a "
        "loop without waiting";
    const Case cases[] = {
        {"two assets that run each other",
         [this] {
             auto& first = MakeAsset("First", {SetGlobal(0, 1, true)});
             auto& second = MakeAsset("Second", {SetGlobal(0, 1, true)});
             first.actions.push_back(RunAsset(second));
             second.actions.push_back(RunAsset(first));
             Tavo::PrepareLoadedActions(first.actions, true);
             Tavo::PrepareLoadedActions(second.actions, true);
             Tavo::RunActionListAsset(&first, 0, true);
         },
         Tavo::kMaxListStartsPerFrame, startBound},
        {"two scene lists that run each other",
         [this] {
             auto toSecond = WithEnd(SetGlobal(0, 1, true), ResultAction::RunCutscene);
             auto toFirst = WithEnd(SetGlobal(0, 1, true), ResultAction::RunCutscene);
             auto& first = MakeList("First", {toSecond});
             auto& second = MakeList("Second", {toFirst});
             toSecond->linkedCutscene = &second;
             toFirst->linkedCutscene = &first;
             first.Interact();
         },
         Tavo::kMaxListStartsPerFrame, startBound},
        {"an instant Action whose end jumps onto itself",
         [this] { MakeList("Self", {WithEnd(SetGlobal(0, 1, true), ResultAction::Skip, 0)}).Interact(); },
         Tavo::ActionList::kMaxActionsPerFrame, listBound},
        {"a set and a check whose fail end jumps back to the set",
         [this] {
             auto check = std::make_shared<Tavo::ActionVarCheck>();
             check->variableID = 0;
             check->intCondition = Tavo::IntCondition::LessThan;
             check->intValue = 0;  // never true
             check->resultActionFail = ResultAction::Skip;
             check->skipActionFail = 0;
             MakeList("Set and check", {SetGlobal(0, 1, true), check}).Interact();
         },
         Tavo::ActionList::kMaxActionsPerFrame / 2, listBound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tavo::GlobalVariables::GetVariable(0)->SetIntegerValue(0);
        Engine::ScopedLogCapture log;
        c.start();  // returns: neither a stack overflow nor a frame that never ends
        const int before = GlobalInt(0);
        EXPECT_GE(before, c.turnsPerFrame);
        Frame();
        EXPECT_GE(GlobalInt(0) - before, c.turnsPerFrame) << "it goes on in the next frame";
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, c.warning), 1);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("(From Action #")) << "the warning names the list and the Action";
        // Runs that took their turn are gone, with their objects.
        EXPECT_LE(Engine::World::Instance().FindObjectsOfType<Tavo::RuntimeActionList>().size(), 2u);
        Manager().KillAllLists();
        RunFrames(2);  // a frame without the loop, so the next case's warning is its own
    }
}

TEST_F(RunawayListsTest, AListStartedByAnActionBeginsRightAfterThatActionInTheSameCall) {
    auto& other = MakeList("Other", {Probe("other")});
    auto start = WithEnd(Probe("start"), ResultAction::RunCutscene);
    start->linkedCutscene = &other;
    auto& list = MakeList("List", {start, Probe("never")});
    auto& caller = MakeList("Caller", {Probe("caller"), Probe("caller 2")});
    auto startFromRun = std::make_shared<Tavo::ActionRunActionList>();
    startFromRun->actionList = &list;
    caller.actions.insert(caller.actions.begin() + 1, startFromRun);
    caller.Interact();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"caller", "start", "other", "caller 2"}));
}

}  // namespace
}  // namespace TavoTest
