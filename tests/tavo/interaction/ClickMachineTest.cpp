// The click and drag state machine of PlayerInput, as a table of timed touch sequences (60 frames a
// second) with the click state seen each frame, and the drag bookkeeping around a frame without time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tests/tavo/hotspots/HotspotTestSupport.h"

namespace TavoTest {
namespace {

// What a frame feeds: d = first finger down, u = first finger up, m = it moves 5 pixels left,
// 2 = a second finger down, v = the second finger up, . = nothing.
struct ClickSequence {
    const char* name;
    std::string frames;
    std::string expected;  // per frame: N normal, S single, R right, D double, H held, L let go
};

char ClickLetter(Tavo::MouseState state) {
    switch (state) {
        case Tavo::MouseState::Normal:
            return 'N';
        case Tavo::MouseState::SingleClick:
            return 'S';
        case Tavo::MouseState::RightClick:
            return 'R';
        case Tavo::MouseState::DoubleClick:
            return 'D';
        case Tavo::MouseState::HeldDown:
            return 'H';
        case Tavo::MouseState::LetGo:
            return 'L';
    }
    return '?';
}

class ClickMachineTest : public HotspotFixture {
protected:
    Tavo::PlayerInput& Input() { return *Tavo::KickStarter::playerInput<Tavo::PlayerInput>(); }

    std::string Play(const std::string& frames) {
        std::string seen;
        for (char step : frames) {
            switch (step) {
                case 'd':
                    Queue(Engine::InputEvents::TouchDown{0, at});
                    break;
                case 'u':
                    Queue(Engine::InputEvents::TouchUp{0, at});
                    break;
                case 'm':
                    at.x -= 5;
                    Queue(Engine::InputEvents::TouchMove{0, at});
                    break;
                case '2':
                    Queue(Engine::InputEvents::TouchDown{1, at + Engine::Vector2(50, 0)});
                    break;
                case 'v':
                    Queue(Engine::InputEvents::TouchUp{1, at + Engine::Vector2(50, 0)});
                    break;
                default:
                    break;
            }
            RunFrames(1);
            seen += ClickLetter(Input().GetMouseState());
        }
        return seen;
    }

    Engine::Vector2 at{700, 500};  // clear of every hotspot, so no interaction resets the click
};

TEST_F(ClickMachineTest, TimedTouchSequencesGiveTheirClicks) {
    const ClickSequence sequences[] = {
        {"a tap", "du..", "SNNN"},
        // 0.1 s apart: the second tap falls in the double-click window (0.25 s) after the lock-out.
        {"a double tap", "du....du..", "SNNNNNDNNN"},
        // 0.3 s apart: past the double-click window, two single clicks.
        {"two slow taps", "du................du", "SNNNNNNNNNNNNNNNNNSN"},
        // 0.033 s apart: the second press falls within the lock-out (0.075 s) and is ignored.
        {"a tap inside the lock-out", "dudu..", "SNNNNN"},
        // Held past the lock-out, released without a drag: one frame of LetGo.
        {"a long press", "d......u..", "SHHHHHHLNN"},
        // Released within the lock-out: Normal at once.
        {"a short press", "d.u..", "SHNNN"},
        {"a moving hold", "dmmmmu.", "SHHHHLN"},
        {"a moving hold released within the lock-out", "dmmmu.", "SHHHNN"},
        {"a second finger", "d2.uv.", "SRNNNN"},
    };
    for (const ClickSequence& sequence : sequences) {
        RunFrames(30);  // every timer back to rest
        EXPECT_EQ(Play(sequence.frames), sequence.expected) << sequence.name;
    }
}

TEST_F(ClickMachineTest, RecentClicksAndTheirKindLastClickDelaySeconds) {
    Play("du");
    EXPECT_TRUE(Input().ClickedRecently(false));
    EXPECT_FALSE(Input().ClickedRecently(true));
    Play("....du");
    EXPECT_TRUE(Input().ClickedRecently(true));
    RunFrames(20);  // 0.33 s: no longer recent
    EXPECT_FALSE(Input().ClickedRecently(true));
    EXPECT_FALSE(Input().ClickedRecently(false));
}

TEST_F(ClickMachineTest, ADragKeepsItsSpeedThroughAFrameWithoutTime) {
    auto* settings = Tavo::KickStarter::settingsManager();
    ASSERT_NE(settings, nullptr);
    settings->movementMethod = Tavo::MovementMethod::Drag;
    Play("dmm");
    ASSERT_EQ(Input().GetDragState(), Tavo::DragState::Player);
    const Engine::Vector2 speed = Input().deltaDragMouse;
    EXPECT_NEAR(speed.x, -300.0f, 1.0f);  // 5 pixels a frame at 60 frames a second
    EXPECT_NEAR(Input().GetDragVector().x, -10.0f, 0.01f);
    Engine::Time::SetTimeScale(0.0);  // paused: the frame takes no game time
    Play("m");
    EXPECT_EQ(Input().deltaDragMouse, speed);
    EXPECT_NEAR(Input().GetDragVector().x, -15.0f, 0.01f);
    Engine::Time::SetTimeScale(1.0);
    Play("u.");
    EXPECT_EQ(Input().GetDragVector(), Engine::Vector2());
}

TEST_F(ClickMachineTest, ASimulatedButtonIsSeenByOneQueryOrNoneAfterATenthOfASecond) {
    Input().SimulateInputButton("Submit");
    EXPECT_TRUE(Input().InputGetButtonDown("Submit"));
    EXPECT_FALSE(Input().InputGetButtonDown("Submit"));
    Input().SimulateInputButton("Submit");
    RunFrames(7);
    EXPECT_FALSE(Input().InputGetButtonDown("Submit"));
}

TEST_F(ClickMachineTest, AScreenOfNoSizeAndNoTouchesAreHandled) {
    Engine::Screen::SetSize(0, 0);
    Play("du.2uv");
    EXPECT_FALSE(Input().IsMouseOnScreen());
    Engine::Screen::SetSize(800, 600);
    Play("..");
    EXPECT_EQ(Input().GetMouseState(), Tavo::MouseState::Normal);
}

}  // namespace
}  // namespace TavoTest
