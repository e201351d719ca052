/*
 * Checks how a held left mouse button is turned into touch finger 0 while the mouse events
 * themselves still reach the state. A small harness plays the part of a desktop backend: it passes
 * polled events through the emulation, applies what comes out to the state and returns the frame's
 * text picture. Both objects live as long as the harness, so a press in one frame can be followed
 * by its release in a later one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputState.h"
#include "engine/input/MouseTouchEmulation.h"
#include "tests/engine/input/InputSnapshot.h"

using namespace Engine;
using Engine::Testing::Snapshot;
namespace Ev = Engine::InputEvents;

namespace {

// A desktop backend's frame: every polled event goes through the emulation, then into the state.
class DesktopFrames {
public:
    explicit DesktopFrames(bool enabled = true) : emulation_(enabled) {}

    // One polled event may become several fed ones: a left press gives both a pointer press and a
    // touch. The whole list is built before the state begins its frame, then applied in order.
    std::string Frame(std::vector<InputEvent> polled) {
        std::vector<InputEvent> fed;
        for (const InputEvent& event : polled) {
            emulation_.Feed(event, fed);
        }
        state_.BeginFrame(1.0f / 60.0f);
        for (const InputEvent& event : fed) {
            state_.Apply(event);
        }
        return Snapshot(state_);
    }

    MouseTouchEmulation& Emulation() { return emulation_; }
    const InputState& State() const { return state_; }

private:
    MouseTouchEmulation emulation_;
    InputState state_;
};

}  // namespace

TEST(MouseTouchEmulation, LeftButtonIsFingerZeroThroughEveryPhase) {
    DesktopFrames desktop;
    EXPECT_EQ(desktop.Frame({Ev::PointerMove{{5, 5}}}), "mouse (5,5)") << "hovering makes no touch";
    EXPECT_EQ(desktop.Frame({Ev::PointerDown{0, {10, 10}}}),
              "touch 0 Began (10,10) d(0,0) taps 1; mouse (10,10) b0hd");
    EXPECT_EQ(desktop.Frame({}), "touch 0 Stationary (10,10) d(0,0) taps 1; mouse (10,10) b0h");
    // The touch moves with the pointer from (10,10) to (14,7), giving a delta of (4,-3).
    EXPECT_EQ(desktop.Frame({Ev::PointerMove{{14, 7}}}),
              "touch 0 Moved (14,7) d(4,-3) taps 1; mouse (14,7) b0h");
    EXPECT_EQ(desktop.Frame({Ev::PointerUp{0, {14, 7}}}),
              "touch 0 Ended (14,7) d(0,0) taps 1; mouse (14,7) b0u");
    EXPECT_EQ(desktop.Frame({Ev::PointerMove{{20, 20}}}), "mouse (20,20)")
        << "moving after release makes no touch";
}

TEST(MouseTouchEmulation, RightButtonStaysAMouseButtonOnly) {
    DesktopFrames desktop;
    EXPECT_EQ(desktop.Frame({Ev::PointerDown{1, {10, 10}}}), "mouse (10,10) b1hd");
    // The left press starts a touch while the right button is released in the same frame; the
    // right button leaves no trace among the touches.
    EXPECT_EQ(desktop.Frame({Ev::PointerDown{0, {10, 10}}, Ev::PointerUp{1, {10, 10}}}),
              "touch 0 Began (10,10) d(0,0) taps 1; mouse (10,10) b0hd b1u");
    EXPECT_EQ(desktop.State().TouchCount(), 1);
}

TEST(MouseTouchEmulation, OffMakesNoTouchesAndTurningItOffMidPressStillEndsTheTouch) {
    DesktopFrames off(false);
    EXPECT_EQ(off.Frame({Ev::PointerDown{0, {1, 1}}}), "mouse (1,1) b0hd");

    DesktopFrames desktop;
    desktop.Frame({Ev::PointerDown{0, {1, 1}}});
    // Switched off between press and release. The release must still end the touch that is already
    // down, or finger 0 would stay held for good.
    desktop.Emulation().SetEnabled(false);
    desktop.Frame({Ev::PointerUp{0, {1, 1}}});
    ASSERT_EQ(desktop.State().TouchCount(), 1);
    EXPECT_EQ(desktop.State().Touches()[0].phase, TouchPhase::Ended);
    // The touch from before is gone and this new press starts none, so now the emulation is really
    // off.
    EXPECT_EQ(desktop.Frame({Ev::PointerDown{0, {1, 1}}}), "mouse (1,1) b0hd");
}
