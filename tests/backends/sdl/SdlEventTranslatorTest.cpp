/*
 * Feeds hand-made SDL events to the translator and checks the engine events that come out, or the
 * input state they lead to. Small builders make one SDL event each; TranslateOne shows the direct
 * output for a single event, while Session carries a translator and an input state over several
 * frames, so phases can be followed from press to release. SDL counts y from the top and the
 * engine from the bottom, so many expected positions are flipped against the window height.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "backends/sdl/SdlEventTranslator.h"
#include "backends/sdl/SdlKeyMap.h"
#include "engine/input/InputState.h"

using namespace Engine;
namespace Ev = Engine::InputEvents;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// The default `which` of 0 stands for a real mouse; tests pass SDL_TOUCH_MOUSEID to imitate the
// mouse events SDL makes out of touches.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.which = which;
    return event;
}

// SDL gives finger positions as fractions of the window, 0 to 1, with y from the top. The default
// device 7 is an arbitrary number that the FingerIdOf checks below repeat.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

SDL_Event WindowEvent(Uint8 which, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = which;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

// Frames of a desktop session: SDL events in, the engine's input state after each frame.
class Session {
public:
    Session() : translator(kWidth, kHeight) {}

    // Translates the whole batch first, then opens a frame of 1/60 s and applies the events in
    // arrival order. An empty batch still advances the state by one frame, which is how the tests
    // see a held touch turn stationary or an ended one disappear.
    const InputState& Frame(const std::vector<SDL_Event>& events) {
        std::vector<InputEvent> fed;
        for (const SDL_Event& event : events) {
            translator.Translate(event, fed);
        }
        state.BeginFrame(1.0f / 60.0f);
        for (const InputEvent& event : fed) {
            state.Apply(event);
        }
        // This refers to the session's single state, so a result kept from an earlier call shows
        // the newer frame after the next one. Check each result before calling Frame again.
        return state;
    }

    SdlEventTranslator translator;
    InputState state;
};

// Starts from an empty list, so the size of the result is exactly what this one event produced.
// The window signal that Translate returns is dropped here; tests that need it call Translate
// themselves.
std::vector<InputEvent> TranslateOne(SdlEventTranslator& translator, const SDL_Event& event) {
    std::vector<InputEvent> out;
    translator.Translate(event, out);
    return out;
}

}  // namespace

// One press is followed through began, moved, stationary and ended. The press at SDL row 0 must
// land on engine row 479, as 480 - 1 - 0, while the mouse button state is reported beside the
// touch.
TEST(SdlEventTranslator, LeftMouseButtonIsATouchThroughItsPhasesWithYFlipped) {
    Session session;
    const InputState& began = session.Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 0)});
    ASSERT_EQ(began.TouchCount(), 1);
    EXPECT_EQ(began.Touches()[0].fingerId, MouseTouchEmulation::kFingerId);
    EXPECT_EQ(began.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(began.Touches()[0].position, Vector2(10, kHeight - 1));
    EXPECT_TRUE(began.GetMouseButtonDown(0));

    const InputState& moved = session.Frame({MouseMotion(30, kHeight - 1)});
    ASSERT_EQ(moved.TouchCount(), 1);
    EXPECT_EQ(moved.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(moved.Touches()[0].position, Vector2(30, 0));
    // The pointer went from (10, 479) to (30, 0) in engine rows, so the delta is (20, -479):
    // moving down the window is negative y.
    EXPECT_EQ(moved.Touches()[0].deltaPosition, Vector2(20, -(kHeight - 1)));

    // With no events the finger is still down, so the touch stays listed but no longer counts as
    // moving.
    EXPECT_EQ(session.Frame({}).Touches()[0].phase, TouchPhase::Stationary);

    const InputState& ended =
        session.Frame({MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, kHeight - 1)});
    ASSERT_EQ(ended.TouchCount(), 1);
    EXPECT_EQ(ended.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(ended.GetMouseButtonUp(0));
    // An ended touch is reported for one frame only and is gone in the next.
    EXPECT_EQ(session.Frame({}).TouchCount(), 0);
}

TEST(SdlEventTranslator, RightAndMiddleButtonsStayMouseButtonsAndOthersAreDropped) {
    Session session;
    const InputState& state = session.Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5),
                                             MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 5, 5)});
    // The engine numbers the buttons 0 left, 1 right, 2 middle, whereas SDL has middle as 2 and
    // right as 3, so the two must not be passed through unchanged.
    EXPECT_TRUE(state.GetMouseButtonDown(1));
    EXPECT_TRUE(state.GetMouseButtonDown(2));
    EXPECT_EQ(state.TouchCount(), 0);
    EXPECT_TRUE(
        TranslateOne(session.translator, MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 5, 5)).empty());
}

// SDL can report one contact both as a finger and as a mouse. Letting both through would turn a
// single tap into two touches, so the copies are recognised by their special device ids and give
// no event.
TEST(SdlEventTranslator, MouseEventsMadeFromTouchesAreDropped) {
    SdlEventTranslator translator(kWidth, kHeight);
    EXPECT_TRUE(
        TranslateOne(translator, MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID))
            .empty());
    EXPECT_TRUE(TranslateOne(translator, MouseMotion(2, 2, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(
        TranslateOne(translator, MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID))
            .empty());
    // ...and touches made from the mouse as well.
    EXPECT_TRUE(TranslateOne(translator, Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)).empty());
}

// SDL's finger ids can be large and arbitrary, so the translator hands out its own, starting from
// 1. The mouse's touch uses MouseTouchEmulation::kFingerId, which the recorded input in the
// platform tests shows as 0.
TEST(SdlEventTranslator, FingersGetSmallIdsFromOneReusedAfterRelease) {
    SdlEventTranslator translator(kWidth, kHeight);
    const SDL_FingerID first = 0x7fff0001;
    const SDL_FingerID second = 123456789;
    const SDL_FingerID third = 42;

    std::vector<InputEvent> out = TranslateOne(translator, Finger(SDL_FINGERDOWN, first, 0.0f, 0.0f));
    ASSERT_EQ(out.size(), 1u);
    const auto* down = std::get_if<Ev::TouchDown>(&out[0]);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->fingerId, 1);
    EXPECT_EQ(down->position, Vector2(0, kHeight - 1));

    out = TranslateOne(translator, Finger(SDL_FINGERDOWN, second, 1.0f, 1.0f));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(std::get<Ev::TouchDown>(out[0]).fingerId, 2);
    // The fraction 1.0 must map to the last pixel, 639, and not to 640, which would lie outside
    // the window. Its y of 1.0 is the bottom edge, hence row 0.
    EXPECT_EQ(std::get<Ev::TouchDown>(out[0]).position, Vector2(kWidth - 1, 0));
    // The same finger number on another device is another finger.
    EXPECT_EQ(
        std::get<Ev::TouchDown>(TranslateOne(translator, Finger(SDL_FINGERDOWN, first, 0.5f, 0.5f, 8))[0])
            .fingerId,
        3);

    // The same SDL finger number is now down on devices 7 and 8, so the move has to be matched by
    // device as well to find id 1 and not 3.
    out = TranslateOne(translator, Finger(SDL_FINGERMOTION, first, 0.5f, 0.25f));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(std::get<Ev::TouchMove>(out[0]).fingerId, 1);

    out = TranslateOne(translator, Finger(SDL_FINGERUP, first, 0.5f, 0.25f));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(std::get<Ev::TouchUp>(out[0]).fingerId, 1);
    // A released finger has no id any more, which FingerIdOf reports as -1.
    EXPECT_EQ(translator.FingerIdOf(7, first), -1);

    // The freed ID is the smallest free one again.
    EXPECT_EQ(
        std::get<Ev::TouchDown>(TranslateOne(translator, Finger(SDL_FINGERDOWN, third, 0, 0))[0]).fingerId,
        1);
    // Events for fingers that never went down here (e.g. before the window had focus) are dropped.
    EXPECT_TRUE(TranslateOne(translator, Finger(SDL_FINGERUP, 999, 0, 0)).empty());
}

TEST(SdlEventTranslator, LosingFocusCancelsTheFingersDown) {
    Session session;
    session.Frame({Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)});
    // No finger-up is sent here, so the focus loss alone has to end the touch. It ends as
    // canceled, not as ended, so a tap is not completed by switching windows.
    const InputState& state = session.Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    ASSERT_EQ(state.TouchCount(), 1);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(session.translator.FingerIdOf(7, 5), -1);
}

TEST(SdlEventTranslator, KeysMapAndRepeatsAreDropped) {
    struct Case {
        SDL_Keycode sdl;
        std::optional<Key> key;
    };
    // Covers both ends of the letter, digit, keypad and function key ranges, plus single keys.
    // Both enter keys give Return, and keys the engine has no name for give nullopt.
    const Case cases[] = {
        {SDLK_a, Key::A},
        {SDLK_z, Key::Z},
        {SDLK_0, Key::Digit0},
        {SDLK_9, Key::Digit9},
        {SDLK_KP_0, Key::Keypad0},
        {SDLK_KP_9, Key::Keypad9},
        {SDLK_F1, Key::F1},
        {SDLK_F12, Key::F12},
        {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::Return},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_LEFT, Key::Left},
        {SDLK_RSHIFT, Key::RightShift},
        {SDLK_LCTRL, Key::LeftCtrl},
        {SDLK_RALT, Key::RightAlt},
        {SDLK_F13, std::nullopt},
        {SDLK_CAPSLOCK, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyFromSdlKeycode(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
    }

    SdlEventTranslator translator(kWidth, kHeight);
    std::vector<InputEvent> out = TranslateOne(translator, KeyEvent(SDL_KEYDOWN, SDLK_SPACE));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(std::get<Ev::KeyDown>(out[0]).key, Key::Space);
    // The last argument marks a key repeat. The engine should see one press for a held key,
    // however long it is held.
    EXPECT_TRUE(TranslateOne(translator, KeyEvent(SDL_KEYDOWN, SDLK_SPACE, 1)).empty());
    EXPECT_TRUE(TranslateOne(translator, KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK)).empty());
    out = TranslateOne(translator, KeyEvent(SDL_KEYUP, SDLK_SPACE));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(std::get<Ev::KeyUp>(out[0]).key, Key::Space);
}

TEST(SdlEventTranslator, WheelTextResizeAndQuit) {
    SdlEventTranslator translator(kWidth, kHeight);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    // A flipped wheel reports its values with the opposite sign, so 1.5 has to come out as -1.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    std::vector<InputEvent> out = TranslateOne(translator, wheel);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(std::get<Ev::Wheel>(out[0]).delta, Vector2(0, -1.5f));

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "\xe6\x8e\xa2", sizeof(text.text.text));  // 探
    out = TranslateOne(translator, text);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(std::get<Ev::Text>(out[0]).utf8, "\xe6\x8e\xa2");

    // Emptied so that the check below sees only what the resize adds. Window changes come back
    // through the returned signal and leave the event list alone.
    out.clear();
    const SdlWindowSignal resized =
        translator.Translate(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600), out);
    EXPECT_TRUE(resized.resized);
    EXPECT_FALSE(resized.quit);
    EXPECT_EQ(resized.width, 800);
    EXPECT_EQ(resized.height, 600);
    EXPECT_TRUE(out.empty());
    // Later positions flip against the new height.
    out = TranslateOne(translator, MouseMotion(0, 0));
    // With the height now 600, SDL row 0 becomes 600 - 1 - 0 = 599; the old height would have
    // given 479.
    EXPECT_EQ(std::get<Ev::PointerMove>(out[0]).position, Vector2(0, 599));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(translator.Translate(quit, out).quit);
}
