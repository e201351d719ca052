// ActionInputCheck takes its condition one frame after it starts, from the engine's named inputs
// and recent taps; ActionInputActive toggles the settings' active inputs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "tavo/actions/library/input/ActionInputActive.h"
#include "tavo/actions/library/input/ActionInputCheck.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tests/tavo/actions/InputTestSupport.h"

namespace TavoTest {
namespace {

using Engine::Key;
using Tavo::InputCheckType;
using Tavo::IntCondition;

// One row of the table below. The axis fields matter to the Axis rows only; the others fill them
// with neutral values.
struct InputCheckCase {
    std::string name;
    InputCheckType checkType;
    std::string inputName;
    IntCondition axisCondition;
    float axisValue;
    InputPlan plan;  // played before the check starts, for `lead` frames
    // Also the number of frames played before the check starts. With 0 nothing is played, and the
    // plan has no effect.
    int lead;
    bool expected;
};

class InputCheckTest : public InputActionsFixture {
protected:
    // Starts [check, "true" (then stop), "false"], runs the frame after the start with `input`,
    // and answers which branch was taken ("" for none).
    std::string RunCheck(std::shared_ptr<Tavo::ActionInputCheck> check, const InputPlan& input) {
        // A false condition jumps to index 2, the "false" probe. A true one goes on to index 1,
        // whose Stop keeps the list from running into "false" as well, so the journal holds one
        // entry at most.
        check->resultActionFail = Tavo::ResultAction::Skip;
        check->skipActionFail = 2;
        MakeList("Check", {check, WithEnd(Probe("true"), Tavo::ResultAction::Stop), Probe("false")},
                 Tavo::ActionListType::RunInBackground)
            .Interact();
        // An entry at this point would mean that the condition was taken in the starting frame,
        // before the planned input could arrive.
        EXPECT_TRUE(Journal().empty()) << "the condition waits for the next frame";
        // Exactly one frame is played, so input planned for frame 1 is what the condition sees.
        Play(input, 1);
        return Journal().empty() ? "" : Journal().front();
    }
};

// Every row gets the same input in the check's frame, Space and Right going down, and only the
// question differs. "Horizontal" then exceeds 0.5, while "Vertical" has no key down and stays at
// 0, so NotEqualTo 0 is false. The tap rows depend on what was played before the start.
TEST_F(InputCheckTest, TheConditionIsTakenOneFrameAfterTheStart) {
    const std::vector<InputCheckCase> cases = {
        {"held button", InputCheckType::Button, "Jump", IntCondition::EqualTo, 0, {}, 0, true},
        {"other button", InputCheckType::Button, "Other", IntCondition::EqualTo, 0, {}, 0, false},
        {"empty name", InputCheckType::Button, "", IntCondition::EqualTo, 0, {}, 0, false},
        {"axis pushed", InputCheckType::Axis, "Horizontal", IntCondition::MoreThan, 0.5f, {}, 0, true},
        {"axis not equal", InputCheckType::Axis, "Vertical", IntCondition::NotEqualTo, 0.0f, {}, 0, false},
        {"single tap",
         InputCheckType::SingleTapOrClick,
         "",
         IntCondition::EqualTo,
         0,
         {TouchDown(1), TouchUp(2)},
         2,
         true},
        {"single tap is no double",
         InputCheckType::DoubleTapOrClick,
         "",
         IntCondition::EqualTo,
         0,
         {TouchDown(1), TouchUp(2)},
         2,
         false},
        // The second tap comes 5 frames (0.083 s) later: after the lock-out, within the window.
        {"double tap",
         InputCheckType::DoubleTapOrClick,
         "",
         IntCondition::EqualTo,
         0,
         {TouchDown(1), TouchUp(2), TouchDown(6), TouchUp(7)},
         7,
         true},
        {"no tap", InputCheckType::SingleTapOrClick, "", IntCondition::EqualTo, 0, {}, 0, false},
    };
    for (const InputCheckCase& c : cases) {
        // RunCheck expects an empty journal at the start and reads its first entry as the answer,
        // so the branch of the previous row must go first.
        Journal().clear();
        Play(c.plan, c.lead);
        auto check = std::make_shared<Tavo::ActionInputCheck>();
        check->checkType = c.checkType;
        check->inputName = c.inputName;
        check->axisCondition = c.axisCondition;
        check->axisValue = c.axisValue;
        // Jump and right go down in the frame after the start, and up again in the frame after.
        const std::string branch = RunCheck(check, {KeyDown(1, Key::Space), KeyDown(1, Key::Right)});
        EXPECT_EQ(branch, c.expected ? "true" : "false") << c.name;
        // Long enough for the last click to stop counting as recent.
        Play({KeyUp(1, Key::Space), KeyUp(1, Key::Right)}, 30);
    }
}

// Space is down when the check starts and goes up in the very frame the condition is taken. The
// answer is false, so the state at the start is not remembered. The check type is left at its
// default, which reads a button.
TEST_F(InputCheckTest, AButtonReleasedBeforeTheCheckFrameIsNotHeld) {
    Play({KeyDown(1, Key::Space)}, 1);
    auto check = std::make_shared<Tavo::ActionInputCheck>();
    check->inputName = "Jump";
    EXPECT_EQ(RunCheck(check, {KeyUp(1, Key::Space)}), "false");
}

TEST_F(InputCheckTest, WithoutAnInputManagerTheFalseOutputIsTakenWithAWarning) {
    // Destroyed immediately, so that it is already gone when the check looks for it one frame
    // later. Space still goes down in that frame, so the false answer comes from the missing
    // component and not from missing input.
    Engine::World::Instance().DestroyImmediate(Tavo::KickStarter::playerInput());
    Engine::ScopedLogCapture log;
    auto check = std::make_shared<Tavo::ActionInputCheck>();
    check->inputName = "Jump";
    EXPECT_EQ(RunCheck(check, {KeyDown(1, Key::Space)}), "false");
    EXPECT_TRUE(log.Contains("Cannot check the input: no PlayerInput was found."));
}

using InputActiveTest = InputActionsFixture;

TEST_F(InputActiveTest, TogglesTheActiveInputWithThatID) {
    // A reference to the settings' own list: the Action finds the inputs by ID there, and the test
    // reads the results from the same elements.
    std::vector<Tavo::ActiveInput>& inputs = Tavo::KickStarter::settingsManager()->activeInputs;
    inputs.resize(2);
    inputs[0].ID = 1;
    inputs[0].inputName = "Jump";
    // The name stays empty, which the third row needs: enabling this input must warn and leave it
    // disabled.
    inputs[1].ID = 2;

    struct Case {
        int id;
        bool newState;
        std::string warning;
        bool enabledAfter;  // of the input with that ID
    };
    // The rows build on each other: the first enables input 1 and the second disables it again.
    // For ID 9 no input exists, so its last value is not checked.
    const std::vector<Case> cases = {
        {1, true, "", true},
        {1, false, "", false},
        {2, true, "Active input 2 has no input name!", false},
        {9, true, "Couldn't find the Active Input with ID=9", false},
    };
    for (const Case& c : cases) {
        // A capture per row, so that a warning from one row cannot satisfy or spoil the next.
        Engine::ScopedLogCapture log;
        Tavo::ActionInputActive toggle;
        toggle.activeInputID = c.id;
        toggle.newState = c.newState;
        // A return of 0 means that the Action is done at once and asks for no waiting time.
        EXPECT_EQ(toggle.Run(), 0.0f);
        if (c.warning.empty()) {
            EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0) << c.id;
        } else {
            EXPECT_TRUE(log.Contains(c.warning)) << c.id;
        }
        // IDs 1 and 2 sit at indices 0 and 1, hence the subtraction; 9 would read past the end.
        if (c.id <= 2) {
            EXPECT_EQ(inputs[c.id - 1].IsEnabled(), c.enabledAfter) << c.id << " " << c.newState;
        }
    }
}

// No active inputs are added here, so the list is empty. The warning is then about the whole list
// and not about the ID asked for.
TEST_F(InputActiveTest, WithoutActiveInputsItWarns) {
    Engine::ScopedLogCapture log;
    Tavo::ActionInputActive toggle;
    toggle.activeInputID = 1;
    toggle.newState = true;
    toggle.Run();
    EXPECT_TRUE(log.Contains("No Active Inputs found! Is the Settings Manager assigned properly?"));
}

}  // namespace
}  // namespace TavoTest
