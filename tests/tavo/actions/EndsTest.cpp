// Following ends: jumps by index and by target Action, jumps out of the list, checks that loop onto
// themselves, multiple-output checks with a missing socket, and starting other lists.

#include <gtest/gtest.h>

#include "tavo/actions/ActionCheckMultiple.h"
#include "tavo/actions/RuntimeActionList.h"
#include "tavo/kernel/EventManager.h"
#include "tests/tavo/actions/ActionsTestSupport.h"
#include "tests/tavo/support/EventRecorder.h"

namespace TavoTest {
namespace {

using Tavo::ActionEnd;
using Tavo::ResultAction;

class EndsTest : public ActionsFixture {};

// Hands the stored number straight to ProcessResult, so a test can ask for an output without any
// choosing logic in between, including one past the end of endings.
class PickSocket final : public Tavo::ActionCheckMultiple {
public:
    int socket = 0;
    ActionEnd End(const Tavo::ActionSequence& actions) override { return ProcessResult(socket, actions); }
};

// Each row is a four-Action list whose Action 0 skips. With index 3 and target 2, the journal
// reads 0, 2, 3: the jump lands on 2, which then goes on to 3 as usual. Had the index won, it
// would read 0, 3.
TEST_F(EndsTest, SkipEndsJumpToTheTargetActionWhileItIsInTheListElseToTheStoredIndex) {
    struct Case {
        const char* name;
        int skipAction;
        // The -2 of the first row matches neither branch below, so skipActionActual is not
        // assigned and the index alone decides.
        int target;  // index of the target Action; -1 for one that is not in the list
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"index", 3, -2, {"0", "3"}},
        {"target in the list wins over the index", 3, 2, {"0", "2", "3"}},
        {"target gone: the stored index", 2, -1, {"0", "2", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal().clear();
        auto first = WithEnd(Probe("0"), ResultAction::Skip, c.skipAction);
        Tavo::ActionSequence actions = {first, Probe("1"), Probe("2"), Probe("3")};
        // Lives until the end of the iteration, so in the last row the target is an existing
        // Action that is merely absent from the list.
        auto stray = Probe("stray");
        if (c.target >= 0)
            first->skipActionActual = actions[static_cast<std::size_t>(c.target)];
        else if (c.target == -1)
            first->skipActionActual = stray;
        auto& list = MakeList("List", actions);
        list.Interact();
        // Compared before any frame has run: Actions that take no time follow one another inside
        // Interact itself.
        EXPECT_EQ(Journal(), c.expected);
        Frame();
    }
}

// Calls GenerateActionEnd directly, without a running list. The -1 has to come back as 0, a usable
// index, rather than as a jump outside the list.
TEST_F(EndsTest, AStoredIndexOfMinusOneJumpsToTheFirstAction) {
    auto action = Probe("0");
    const Tavo::ActionSequence actions = {action, Probe("1")};
    EXPECT_EQ(action->GenerateActionEnd(ResultAction::Skip, nullptr, nullptr, -1, {}, actions).skipAction, 0);
}

TEST_F(EndsTest, AJumpOutsideTheListEndsThatBranch) {
    EventRecorder events;
    events.Record(Tavo::EventManager::OnEndActionList);
    // Index 9 in a list of two is not clamped to the last Action: Probe 1 stays out of the
    // journal, and the list still reports its end once.
    auto& list = MakeList("List", {WithEnd(Probe("0"), ResultAction::Skip, 9), Probe("1")});
    list.Interact();
    Frame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"0"}));
    EXPECT_EQ(events.Count("OnEndActionList"), 1);
}

TEST_F(EndsTest, ACheckThatJumpsOntoItselfReChecksEvery005GameSeconds) {
    auto check = std::make_shared<SwitchCheck>();
    check->answer = false;
    check->resultActionFail = ResultAction::Skip;
    // Index 0 is the check's own place in the list, so each false answer leads back to the same
    // check.
    check->skipActionFail = 0;
    auto& list = MakeList("Waiter", {check, Probe("done")});
    list.Interact();
    EXPECT_EQ(check->asked, 1);  // no recursion within the frame
    RunFrames(10, 0.01);         // 0.1 s
    // One question came at the start. With at least 0.05 s between questions, the 0.1 s played
    // here has room for one or two more, depending on which frame crosses each limit, hence 2 or
    // 3.
    EXPECT_GE(check->asked, 2);
    EXPECT_LE(check->asked, 3);
    // The gap is a minimum, since a question waits for the first frame after the 0.05 s are over.
    // The small tolerance absorbs rounding in the summed frame times.
    for (std::size_t i = 1; i < check->askTimes.size(); ++i)
        EXPECT_GE(check->askTimes[i] - check->askTimes[i - 1], 0.05 - 1e-6);
    // Another 0.1 s is longer than one waiting period, so the check is certain to be asked again
    // and to let the list go on.
    check->answer = true;
    RunFrames(10, 0.01);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"done"}));
}

TEST_F(EndsTest, AMissingSocketLogsTheWarningAndStopsTheList) {
    Engine::ScopedLogCapture log;
    auto pick = std::make_shared<PickSocket>();
    pick->title = "Pick";
    // Valid sockets are 0 to 2, so 5 has no ending to follow. The title set above is what
    // identifies the Action in the warning.
    pick->endings.resize(3);
    pick->socket = 5;
    auto& list = MakeList("List", {pick, Probe("next")});
    list.Interact();
    Frame();
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(log.Contains("Attempting to follow socket 5, but it doesn't exist! (Custom: Pick)"));
}

TEST_F(EndsTest, RunCutsceneStartsTheLinkedListBesideThisOne) {
    // The 0.5 s keeps this list running past the single frame below, so the test can tell it apart
    // from the list that started it, which is over by then.
    auto& other = MakeList("Other", {Probe("other", {0.5f, 0.0f})});
    auto start = WithEnd(Probe("start"), ResultAction::RunCutscene);
    start->linkedCutscene = &other;
    auto& list = MakeList("List", {start, Probe("never")});
    list.Interact();
    // Both entries are there before a frame has passed, so the linked list starts within the same
    // call. The Action after the link is not run.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start", "other"}));
    Frame();
    EXPECT_FALSE(Manager().IsListRunning(list));
    EXPECT_TRUE(Manager().IsListRunning(other));
}

TEST_F(EndsTest, RunCutsceneLinkingTheListItselfStartsItAgain) {
    // The check answers true twice, each time starting the list again from its first Action.
    struct Limited final : Tavo::ActionCheck {
        int left = 2;
        // The post-decrement compares 2, 1 and 0 with zero, which gives true, true, false. The
        // list therefore runs three times, and the addition in its first Action brings the global
        // to 3.
        bool CheckCondition() override { return left-- > 0; }
    };
    auto limited = std::make_shared<Limited>();
    // The list has to exist before the check can link to it, so the link is set afterwards, on the
    // Action the list already holds.
    auto& list = MakeList("Loop", {SetGlobal(0, 1, true), limited});
    limited->resultActionTrue = ResultAction::RunCutscene;
    limited->linkedCutsceneTrue = &list;
    list.Interact();
    EXPECT_EQ(GlobalInt(0), 3);
}

TEST_F(EndsTest, RunCutsceneWithAnAssetRunsACopyOfIt) {
    auto& asset = MakeAsset("Linked", {SetGlobal(0, 7)});
    auto start = WithEnd(Probe("start"), ResultAction::RunCutscene);
    start->linkedAsset.Set(&asset);
    auto& list = MakeList("List", {start});
    list.Interact();
    EXPECT_EQ(GlobalInt(0), 7);
}

// A normal end is handled in the next frame: the count is still 0 right after Interact and 1 after
// Frame. Kill reopens the conversation at once, with no frame in between.
TEST_F(EndsTest, AListThatReturnsToAConversationReopensItWhenItEnds) {
    Engine::SceneObject* object = Engine::World::Instance().CreateObject("Conversation");
    auto* conversation = object->AddComponent<ConversationDouble>();
    auto& list = MakeList("Option", {Probe("0")});
    list.conversation = object;
    list.Interact();
    EXPECT_EQ(conversation->reopened, 0);
    Frame();
    EXPECT_EQ(conversation->reopened, 1);
    list.Interact();
    list.Kill();
    EXPECT_EQ(conversation->reopened, 2);
}

}  // namespace
}  // namespace TavoTest
