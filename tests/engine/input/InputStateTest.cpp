/*
 * Checks how raw input events turn into per-frame state: touch phases and deltas, tap counts,
 * mouse and key edges, wheel and text. Most tests drive the state through one helper that begins a
 * frame, applies the events in order and returns the state's text picture. A test then compares
 * that picture or asks the state directly. What one frame leaves behind is the starting point of
 * the next, so the order of the calls inside a test matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputState.h"
#include "tests/engine/input/InputSnapshot.h"

using namespace Engine;
using Engine::Testing::Snapshot;
namespace Ev = Engine::InputEvents;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Runs one frame with the given events and returns the state's picture.
std::string Frame(InputState& state, std::vector<InputEvent> events, float dt = kFrame) {
    // BeginFrame has to come before the events: it ends the previous frame's one-frame values,
    // such as a Began phase or a button edge, and the events then set this frame's.
    state.BeginFrame(dt);
    for (const InputEvent& event : events) {
        state.Apply(event);
    }
    return Snapshot(state);
}

}  // namespace

TEST(InputState, TouchGoesThroughBeganStationaryMovedEndedThenDisappears) {
    InputState state;
    Frame(state, {Ev::TouchDown{3, {100, 200}}});
    ASSERT_EQ(state.TouchCount(), 1);
    EXPECT_EQ(state.Touches()[0].fingerId, 3);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(state.Touches()[0].deltaPosition.ExactlyEquals(Vector2::Zero()));

    Frame(state, {});
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Stationary);

    // The touch starts this frame at (100,200) and ends it at (110,180), so the delta is (10,-20);
    // the last event alone would give (6,-10).
    Frame(state, {Ev::TouchMove{3, {104, 190}}, Ev::TouchMove{3, {110, 180}}});
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_TRUE(state.Touches()[0].deltaPosition.ExactlyEquals({10, -20})) << "delta spans the whole frame";

    Frame(state, {});
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_TRUE(state.Touches()[0].deltaPosition.ExactlyEquals(Vector2::Zero()));

    // The phase follows the net movement: x goes 110, 120, 110, so the delta is zero and the touch
    // reads Stationary although two move events came in.
    Frame(state, {Ev::TouchMove{3, {120, 180}}, Ev::TouchMove{3, {110, 180}}});
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Stationary) << "moved away and back within the frame";

    // A release carries its own position. Going from (110,180) to (115,185) still gives a delta of
    // (5,5), but the phase is Ended, not Moved.
    Frame(state, {Ev::TouchUp{3, {115, 185}}});
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(state.Touches()[0].position.ExactlyEquals({115, 185}));
    EXPECT_TRUE(state.Touches()[0].deltaPosition.ExactlyEquals({5, 5}));

    // An ended touch can be read for the one frame in which it ends; the next BeginFrame drops it.
    Frame(state, {});
    EXPECT_EQ(state.TouchCount(), 0);
    EXPECT_EQ(state.FindTouch(3), nullptr);
}

TEST(InputState, CancelledTouchReadsCanceledForOneFrame) {
    InputState state;
    Frame(state, {Ev::TouchDown{0, {5, 5}}});
    Frame(state, {Ev::TouchCancel{0}});
    ASSERT_EQ(state.TouchCount(), 1);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Canceled);
    Frame(state, {});
    EXPECT_EQ(state.TouchCount(), 0);
}

TEST(InputState, TapsShorterThanAFrameAreSpreadOverFramesNotLost) {
    InputState state;
    // Braced initializers are evaluated left to right, so these calls run as frames 0 to 4 in that
    // order. All four events arrive in frame 0, and the empty frames let the waiting ones out one
    // phase at a time.
    const std::vector<std::string> frames = {
        Frame(state, {Ev::TouchDown{0, {10, 10}}, Ev::TouchUp{0, {12, 10}}, Ev::TouchDown{0, {50, 50}},
                      Ev::TouchUp{0, {50, 50}}}),
        Frame(state, {}), Frame(state, {}), Frame(state, {}), Frame(state, {})};
    EXPECT_EQ(frames[0], "touch 0 Began (10,10) d(0,0) taps 1; mouse (0,0)");
    // The release waited a frame so that Began could be seen; its 2 units of movement show up
    // here, with the Ended phase.
    EXPECT_EQ(frames[1], "touch 0 Ended (12,10) d(2,0) taps 1; mouse (0,0)");
    // The second press reuses finger 0, so it has to wait until the first touch has been seen as
    // Ended. At (50,50) it is too far from (10,10) to count as a double tap.
    EXPECT_EQ(frames[2], "touch 0 Began (50,50) d(0,0) taps 1; mouse (0,0)");
    EXPECT_EQ(frames[3], "touch 0 Ended (50,50) d(0,0) taps 1; mouse (0,0)");
    EXPECT_EQ(frames[4], "mouse (0,0)");
}

TEST(InputState, SeveralFingersKeepTheOrderTheyBeganIn) {
    InputState state;
    // The higher finger ID goes down first, so a list sorted by ID would fail the checks below.
    Frame(state, {Ev::TouchDown{7, {1, 1}}});
    Frame(state, {Ev::TouchDown{2, {9, 9}}});
    ASSERT_EQ(state.TouchCount(), 2);
    EXPECT_EQ(state.Touches()[0].fingerId, 7);
    EXPECT_EQ(state.Touches()[1].fingerId, 2);
    EXPECT_EQ(state.Touches()[1].phase, TouchPhase::Began) << "the second touch just began";
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Stationary);

    Frame(state, {Ev::TouchUp{7, {1, 1}}});
    // Finger 7 is still listed, as Ended, in the frame of its release; this empty frame removes it
    // and finger 2 moves up to index 0.
    Frame(state, {});
    ASSERT_EQ(state.TouchCount(), 1);
    EXPECT_EQ(state.Touches()[0].fingerId, 2);
    ASSERT_NE(state.FindTouch(2), nullptr);
    EXPECT_EQ(state.FindTouch(2)->phase, TouchPhase::Stationary);
}

TEST(InputState, ATapIsALoneBeginningAndAFingerIsHeldUntilItsTouchEnds) {
    InputState state;
    Frame(state, {Ev::TouchDown{1, {10, 10}}});
    EXPECT_TRUE(state.SingleTouchBegan());
    EXPECT_TRUE(state.AnyTouchHeld());

    // Finger 1 is still down here, so although finger 2 has just begun it is not a lone touch.
    Frame(state, {Ev::TouchDown{2, {50, 50}}});
    EXPECT_FALSE(state.SingleTouchBegan()) << "a second finger makes a gesture, not a tap";
    EXPECT_TRUE(state.AnyTouchHeld());

    Frame(state, {Ev::TouchUp{1, {10, 10}}, Ev::TouchUp{2, {50, 50}}});
    EXPECT_FALSE(state.SingleTouchBegan());
    EXPECT_FALSE(state.AnyTouchHeld()) << "both touches read Ended this frame";
}

TEST(InputState, EventsForFingersThatAreNotDownAreIgnored) {
    InputState state;
    EXPECT_EQ(Frame(state, {Ev::TouchMove{4, {1, 1}}, Ev::TouchUp{4, {1, 1}}, Ev::TouchCancel{4}}),
              "mouse (0,0)");
    Frame(state, {Ev::TouchDown{4, {1, 1}}});
    // The second press of finger 4 acts as a move from (1,1) to (3,1), so the phase is Moved, not
    // Began, and no second touch appears.
    Frame(state, {Ev::TouchDown{4, {3, 1}}});  // a lost release: the touch goes on
    ASSERT_EQ(state.TouchCount(), 1);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Moved);
}

TEST(InputState, QuickTapsNearTheSamePointCountUp) {
    struct Case {
        const char* what;
        float secondsBetween;
        Vector2 secondAt;
        int expectedTaps;
    };
    // The first tap is at (100,100) each time. The near case lands 5 units away and the far one
    // 200; the slow case repeats the same point, so time alone makes it fail.
    const Case cases[] = {
        {"quick and near", 0.2f, {105, 100}, 2},
        {"too slow", 0.8f, {100, 100}, 1},
        {"too far", 0.2f, {300, 100}, 1},
    };
    for (const Case& c : cases) {
        InputState state;
        Frame(state, {Ev::TouchDown{0, {100, 100}}});
        Frame(state, {Ev::TouchUp{0, {100, 100}}});
        Frame(state, {});
        // The wait is passed as this frame's length. With the two 1/60 s frames before it, a wait
        // of 0.2 puts the second press about 0.23 s after the first. It uses another finger ID, so
        // the tap count can't depend on the ID.
        Frame(state, {Ev::TouchDown{1, c.secondAt}}, c.secondsBetween);
        ASSERT_EQ(state.TouchCount(), 1) << c.what;
        EXPECT_EQ(state.Touches()[0].tapCount, c.expectedTaps) << c.what;
    }
}

TEST(InputState, MouseButtonsHaveHeldAndPerFrameEdges) {
    InputState state;
    // A button event also moves the pointer, so the press at (11,20) overrides the move to (10,20)
    // in the same frame.
    EXPECT_EQ(Frame(state, {Ev::PointerMove{{10, 20}}, Ev::PointerDown{0, {11, 20}}}), "mouse (11,20) b0hd");
    // The pointer starts at (0,0), and the delta covers both events of the frame.
    EXPECT_TRUE(state.MouseDelta().ExactlyEquals({11, 20}));
    EXPECT_EQ(Frame(state, {}), "mouse (11,20) b0h");
    EXPECT_TRUE(state.MouseDelta().ExactlyEquals(Vector2::Zero()));
    EXPECT_EQ(Frame(state, {Ev::PointerDown{0, {11, 20}}}), "mouse (11,20) b0h")
        << "no second press while held";
    EXPECT_EQ(Frame(state, {Ev::PointerUp{0, {30, 40}}}), "mouse (30,40) b0u");
    // The button is up again when the frame ends, so it isn't held, but neither edge is lost.
    EXPECT_EQ(Frame(state, {Ev::PointerDown{1, {30, 40}}, Ev::PointerUp{1, {30, 40}}}), "mouse (30,40) b1du")
        << "a click within one frame shows both edges";
    // Only the button is ignored: the event's position is still taken, which moves the pointer
    // from (30,40) to (0,0).
    EXPECT_EQ(Frame(state, {Ev::PointerDown{4, {0, 0}}}), "mouse (0,0)") << "unknown buttons are ignored";
    EXPECT_FALSE(state.GetMouseButton(4));
    // Button numbers outside the range read as not pressed, on the negative side as well.
    EXPECT_FALSE(state.GetMouseButtonDown(-1));
}

TEST(InputState, KeysAnyKeyWheelAndTextAreKeptForOneFrame) {
    InputState state;
    // Within one frame wheel steps add up, 1 + 2 = 3, and text pieces are joined in the order they
    // came.
    Frame(state, {Ev::KeyDown{Key::Space}, Ev::Wheel{{0, 1}}, Ev::Wheel{{0, 2}}, Ev::Text{"こん"},
                  Ev::Text{"にちは"}});
    EXPECT_TRUE(state.GetKey(Key::Space));
    EXPECT_TRUE(state.GetKeyDown(Key::Space));
    EXPECT_TRUE(state.AnyKey());
    EXPECT_TRUE(state.AnyKeyDown());
    EXPECT_TRUE(state.WheelDelta().ExactlyEquals({0, 3}));
    EXPECT_EQ(state.TypedText(), "こんにちは");

    // The picture shows no wheel or text part, so both were cleared when this frame began, while
    // the held key stayed.
    EXPECT_EQ(Frame(state, {Ev::KeyDown{Key::Space}}), "mouse (0,0) spaceh") << "a repeat is not a new press";
    EXPECT_FALSE(state.AnyKeyDown());
    // Space was held and is released, so it has only an up edge; F12 goes down and up within the
    // frame and has both.
    EXPECT_EQ(Frame(state, {Ev::KeyUp{Key::Space}, Ev::KeyDown{Key::F12}, Ev::KeyUp{Key::F12}}),
              "mouse (0,0) spaceu f12du");
    EXPECT_FALSE(state.AnyKey());
    // Key::Count is asked for like a key and has to read as not held.
    EXPECT_FALSE(state.GetKey(Key::Count));

    Frame(state, {Ev::PointerDown{2, {0, 0}}});
    EXPECT_TRUE(state.AnyKey()) << "mouse buttons count as keys";
    EXPECT_TRUE(state.AnyKeyDown());
}
