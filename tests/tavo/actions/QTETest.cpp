// ActionQTE runs each kind of quick-time event of PlayerQTE, driven by scripted input over frames,
// and follows its true output on a win and its fail output otherwise.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "tavo/actions/library/input/ActionQTE.h"
#include "tavo/interaction/PlayerQTE.h"
#include "tavo/kernel/KickStarter.h"
#include "tests/tavo/actions/InputTestSupport.h"

namespace TavoTest {
namespace {

using Engine::Key;
using Tavo::ActionQTE;
using Tavo::QTEType;

// Input plans, lists of input events tied to frames, are put together from small builders and
// played against an ActionQTE inside a real list. The list holds a probe for each outcome, so the
// first name in the journal tells which output the Action followed. Join only appends its parts
// and does not sort them by frame. The cases share one PlayerQTE, reached through KickStarter, so
// an event has to be over before the next one starts. RunQTE does the playing and waiting for most
// tests; those about immediate failure or killing build their list themselves.
InputPlan Join(std::vector<InputPlan> parts) {
    InputPlan plan;
    for (InputPlan& part : parts)
        plan.insert(plan.end(), part.begin(), part.end());
    return plan;
}

// Presses space once at each of the frames.
InputPlan Presses(std::vector<int> frames) {
    // Each press is a hold of one frame, so frames that lie apart count as separate presses.
    InputPlan plan;
    for (int frame : frames)
        plan = Join({plan, HoldKey(frame, Key::Space, 1)});
    return plan;
}

// Moves the stick through the directions, `frames` frames each.
InputPlan Stick(const std::vector<Key>& directions, int frames = 4) {
    InputPlan plan;
    // The directions follow each other without a gap: with 4 frames each they start at frames 2,
    // 6, 10, 14 and so on.
    int frame = 2;
    for (Key key : directions) {
        plan = Join({plan, HoldKey(frame, key, frames)});
        frame += frames;
    }
    return plan;
}

// Thirteen directions make three turns that share their end points: one anticlockwise, then two
// clockwise. The first clockwise turn makes up for the wrong one and the second completes the
// event. Steps of 4 frames put the last direction at frame 2 + 12 * 4 = 50, still inside the
// one-second limit.
InputPlan WrongThenTwoRight() {
    return Stick({Key::Up, Key::Left, Key::Down, Key::Right, Key::Up, Key::Right, Key::Down, Key::Left,
                  Key::Up, Key::Right, Key::Down, Key::Left, Key::Up},
                 4);
}

// One row of the table. The configure function runs after the common defaults are set, so it can
// override them.
struct QTECase {
    std::string name;
    std::function<void(ActionQTE&)> configure;
    InputPlan plan;
    bool won;
};

class QTETest : public InputActionsFixture {
protected:
    // Runs [qte, "won" (then stop), "lost"] with the input for up to 90 frames (the events last
    // one second) and answers the branch taken.
    std::string RunQTE(std::shared_ptr<ActionQTE> qte, const InputPlan& plan) {
        // On a fail the list jumps to index 2, the "lost" probe. On a win it goes on to index 1,
        // whose Stop end keeps "lost" from running as well.
        qte->resultActionFail = Tavo::ResultAction::Skip;
        qte->skipActionFail = 2;
        MakeList("QTE", {qte, WithEnd(Probe("won"), Tavo::ResultAction::Stop), Probe("lost")},
                 Tavo::ActionListType::RunInBackground)
            .Interact();
        // The last frame is searched for because a joined plan need not be in frame order. An
        // empty plan is handled apart, as max_element would return the end iterator, which must
        // not be dereferenced.
        const int last = plan.empty() ? 0 : std::max_element(plan.begin(), plan.end(), [](auto& a, auto& b) {
                                                return a.frame < b.frame;
                                            })->frame;
        Play(plan, last);
        // After the last input, idle frames let the time limit run out. The loop ends at the first
        // journal entry, and the bound of 90 keeps an event that never finishes from hanging the
        // test.
        for (int frame = last; frame < 90 && Journal().empty(); ++frame)
            Frame();
        // An event without an outcome gives an empty string, which equals neither "won" nor "lost"
        // and so fails the comparison.
        return Journal().empty() ? "" : Journal().front();
    }
};

TEST_F(QTETest, EachKindIsWonOrLostByItsRules) {
    const auto type = [](QTEType t) { return [t](ActionQTE& q) { q.qteType = t; }; };
    const auto with = [](QTEType t, std::function<void(ActionQTE&)> more) {
        // The type and the extra setup are captured by value, because the returned function is
        // called long after this one has returned.
        return [t, more](ActionQTE& q) {
            q.qteType = t;
            more(q);
        };
    };
    // Every row has one second unless it says otherwise, which is why a press at frame 5 wins and
    // one at frame 70 is too late. A hold has to be unbroken: two stretches of 20 frames do not
    // add up to the half second that a single hold of 40 frames covers. A hold begun at frame 40
    // is long enough in itself, but the time limit cuts it off.
    const std::vector<QTECase> cases = {
        {"keypress in time", type(QTEType::SingleKeypress), Presses({5}), true},
        {"keypress too late", type(QTEType::SingleKeypress), Presses({70}), false},
        {"no keypress", type(QTEType::SingleKeypress), {}, false},
        {"wrong key ignored", type(QTEType::SingleKeypress), Join({HoldKey(3, Key::X, 1), Presses({6})}),
         true},
        {"wrong key fails", with(QTEType::SingleKeypress, [](ActionQTE& q) { q.wrongKeyFails = true; }),
         Join({HoldKey(3, Key::X, 1), Presses({6})}), false},
        {"tap on a touch screen", type(QTEType::SingleKeypress), {TouchDown(5), TouchUp(6)}, true},

        {"held long enough", with(QTEType::HoldKey, [](ActionQTE& q) { q.holdDuration = 0.5f; }),
         HoldKey(5, Key::Space, 40), true},
        {"hold broken", with(QTEType::HoldKey, [](ActionQTE& q) { q.holdDuration = 0.5f; }),
         Join({HoldKey(5, Key::Space, 20), HoldKey(30, Key::Space, 20)}), false},
        {"hold cut by the time limit", with(QTEType::HoldKey, [](ActionQTE& q) { q.holdDuration = 0.5f; }),
         HoldKey(40, Key::Space, 40), false},

        {"enough presses", with(QTEType::ButtonMash, [](ActionQTE& q) { q.targetPresses = 3; }),
         Presses({2, 20, 40}), true},
        {"too few presses", with(QTEType::ButtonMash, [](ActionQTE& q) { q.targetPresses = 3; }),
         Presses({2, 20}), false},
        {"cooldown undoes slow presses",
         with(QTEType::ButtonMash,
              [](ActionQTE& q) {
                  // The same presses at 2, 20 and 40 win without a cooldown. Here the gaps of 18
                  // and 20 frames are longer than 0.1 seconds, so earlier presses are taken back
                  // before the third arrives.
                  q.targetPresses = 3;
                  q.doCooldown = true;
                  q.cooldownTime = 0.1f;
              }),
         Presses({2, 20, 40}), false},
        {"cooldown spares quick presses",
         with(QTEType::ButtonMash,
              [](ActionQTE& q) {
                  // Gaps of 2 frames are shorter than the cooldown, so all three presses still
                  // count.
                  q.targetPresses = 3;
                  q.doCooldown = true;
                  q.cooldownTime = 0.1f;
              }),
         Presses({2, 4, 6}), true},

        {"axis past the threshold",
         with(QTEType::SingleAxis, [](ActionQTE& q) { q.inputName = "Horizontal"; }),
         HoldKey(5, Key::Right, 10), true},
        {"axis the wrong way", with(QTEType::SingleAxis, [](ActionQTE& q) { q.inputName = "Horizontal"; }),
         HoldKey(5, Key::Left, 10), false},
        {"negative threshold",
         with(QTEType::SingleAxis,
              [](ActionQTE& q) {
                  q.inputName = "Horizontal";
                  // The sign of the threshold picks the winning direction: with -0.5 the stick has
                  // to go left, where the default of 0.5 asks for right.
                  q.axisThreshold = -0.5f;
              }),
         HoldKey(5, Key::Left, 10), true},
        {"axis the wrong way fails",
         with(QTEType::SingleAxis,
              [](ActionQTE& q) {
                  q.inputName = "Horizontal";
                  q.axisThreshold = -0.5f;
                  // The push to the right at frame 5 ends the event as lost, so the push to the
                  // left at frame 10, which would have won, comes too late.
                  q.wrongKeyFails = true;
              }),
         Join({HoldKey(5, Key::Right, 3), HoldKey(10, Key::Left, 10)}), false},

        {"clockwise turn", type(QTEType::ThumbstickRotation),
         Stick({Key::Up, Key::Right, Key::Down, Key::Left, Key::Up}), true},
        {"three quarters only", type(QTEType::ThumbstickRotation),
         Stick({Key::Up, Key::Right, Key::Down, Key::Left}), false},
        {"anticlockwise turn",
         with(QTEType::ThumbstickRotation, [](ActionQTE& q) { q.rotationIsClockwise = false; }),
         Stick({Key::Up, Key::Left, Key::Down, Key::Right, Key::Up}), true},
        // A full turn the wrong way, then two the right way.
        {"wrong turn made up for", type(QTEType::ThumbstickRotation), WrongThenTwoRight(), true},
        {"wrong turn fails", with(QTEType::ThumbstickRotation, [](ActionQTE& q) { q.wrongKeyFails = true; }),
         WrongThenTwoRight(), false},
    };
    for (const QTECase& c : cases) {
        // RunQTE reads the first journal entry, so one left from the previous row would be taken
        // for this row's result.
        Journal().clear();
        auto qte = std::make_shared<ActionQTE>();
        qte->inputName = "Jump";
        qte->verticalInputName = "Vertical";
        qte->duration = 1.0f;
        qte->axisThreshold = 0.5f;
        if (c.configure)
            c.configure(*qte);
        // A rotation reads two axes, and its horizontal one comes from inputName. This is set
        // after configure, as the type is known only then, and it replaces the "Jump" default that
        // suits the key events.
        if (qte->qteType == QTEType::ThumbstickRotation)
            qte->inputName = "Horizontal";
        EXPECT_EQ(RunQTE(qte, c.plan), c.won ? "won" : "lost") << c.name;
        EXPECT_FALSE(Tavo::KickStarter::playerQTE()->IsQTERunning()) << c.name;
        // Gives the finished list frames in which to end before the next row starts another on the
        // same PlayerQTE.
        RunFrames(5);
    }
}

TEST_F(QTETest, WithoutADurationOrAnInputNameTheFailOutputFollowsAtOnce) {
    // Three setups that cannot start: no time, no input, and a rotation without its second axis.
    // The last keeps a valid inputName, so the missing vertical name alone must stop it.
    for (auto configure : std::vector<std::function<void(ActionQTE&)>>{
             [](ActionQTE& q) { q.duration = 0.0f; }, [](ActionQTE& q) { q.inputName.clear(); },
             [](ActionQTE& q) {
                 q.qteType = QTEType::ThumbstickRotation;
                 q.verticalInputName.clear();
             }}) {
        Journal().clear();
        auto qte = std::make_shared<ActionQTE>();
        qte->inputName = "Jump";
        qte->verticalInputName = "Vertical";
        configure(*qte);
        qte->resultActionFail = Tavo::ResultAction::Skip;
        qte->skipActionFail = 2;
        MakeList("QTE", {qte, WithEnd(Probe("won"), Tavo::ResultAction::Stop), Probe("lost")},
                 Tavo::ActionListType::RunInBackground)
            .Interact();
        // No frame has run since Interact, so the fail output must have been followed inside that
        // call.
        EXPECT_EQ(Journal(), (std::vector<std::string>{"lost"}));
        EXPECT_FALSE(Tavo::KickStarter::playerQTE()->IsQTERunning());
    }
}

TEST_F(QTETest, AnEarlierWinDoesNotCountForAnEventThatDidNotStart) {
    auto won = std::make_shared<ActionQTE>();
    won->inputName = "Jump";
    ASSERT_EQ(RunQTE(won, Presses({3})), "won");
    Journal().clear();
    // This Action is given no input name, so no event starts. PlayerQTE still holds the result of
    // the first event, and the Action must not take that for its own.
    auto empty = std::make_shared<ActionQTE>();
    EXPECT_EQ(RunQTE(empty, {}), "lost");
}

TEST_F(QTETest, AMissingMenuIsReportedAndTheEventStillRuns) {
    Engine::ScopedLogCapture log;
    auto qte = std::make_shared<ActionQTE>();
    qte->inputName = "Jump";
    // No menu of this name is made, so the lookup fails. That costs only the prompt: the key press
    // is still read and wins.
    qte->menuName = "QTEPrompt";
    EXPECT_EQ(RunQTE(qte, Presses({3})), "won");
    EXPECT_TRUE(log.Contains("Cannot find the Menu 'QTEPrompt' to show during the QTE."));
}

TEST_F(QTETest, WithoutAPlayerQTEItWarnsAndFails) {
    // The removal is immediate, so PlayerQTE is already gone when RunQTE starts the list. The
    // Action must still finish, through its fail output, and not leave the list waiting.
    Engine::World::Instance().DestroyImmediate(Tavo::KickStarter::playerQTE());
    Engine::ScopedLogCapture log;
    auto qte = std::make_shared<ActionQTE>();
    qte->inputName = "Jump";
    EXPECT_EQ(RunQTE(qte, Presses({3})), "lost");
    EXPECT_TRUE(log.Contains("Cannot run the QTE: no PlayerQTE was found."));
}

TEST_F(QTETest, EndingTheListEndsTheEvent) {
    auto qte = std::make_shared<ActionQTE>();
    qte->inputName = "Jump";
    auto& list = MakeList("QTE", {qte}, Tavo::ActionListType::RunInBackground);
    list.Interact();
    Frame();
    // Asserted first, as the checks after Kill mean something only if an event was under way.
    ASSERT_TRUE(Tavo::KickStarter::playerQTE()->IsQTERunning());
    list.Kill();
    // Kill has to reach PlayerQTE in the same call, with no frame in between. An event cut short
    // this way counts as lost.
    EXPECT_FALSE(Tavo::KickStarter::playerQTE()->IsQTERunning());
    EXPECT_EQ(Tavo::KickStarter::playerQTE()->GetState(), Tavo::QTEState::Lose);
}

}  // namespace
}  // namespace TavoTest
