// Pointer events through the event system: clicks and what prevents them, the secondary button,
// enter/exit along the hierarchy, canvas groups, pointer-over-UI per finger for the whole frame,
// and a replaced input module.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/ScopedLogCapture.h"
#include "engine/serial/Json.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/StandardInputModule.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes "<object> <event>" for every pointer event it receives into a shared list.
class PointerRecorder final : public Component,
                              public IPointerEnterHandler,
                              public IPointerExitHandler,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler {
public:
    // Must be set before the first event arrives, because Write follows it without a null check.
    // Record does so straight after adding the component.
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData& data) override {
        // Only the right button gets its own wording. A middle click would be logged as a plain
        // "click".
        Write(data.button == PointerButton::Right ? "right click" : "click");
    }

private:
    // The object's name leads the entry, so recorders on several objects can share one list and a
    // test can check the order between them as well as within one.
    void Write(const char* what) { log->push_back(GetSceneObject().GetName() + " " + what); }
};

// Fixture with one button whose rectangle spans x 100 to 300 and y 100 to 200. Points such as
// (150, 150) therefore land on it, while (500, 500) and (600, 500) hit nothing. Primary and
// secondary clicks are counted apart, so a test can tell which of the two a gesture raised.
class EventSystemTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        events = MakeEventSystem();
        canvas = MakeCanvas("Canvas");
        button = MakeButton("Button", *canvas, {100, 100, 200, 100}, &clicks);
        // The primary counter is handed to MakeButton above; the secondary one needs its own
        // subscription.
        button->SecondaryClicked().Subscribe([this] { ++secondaryClicks; });
    }

    // Puts a recorder on the same object as the given component, beside whatever handlers are
    // already there. On the button, both the recorder and the Button itself receive the event.
    PointerRecorder* Record(Component& on) {
        auto* recorder = on.GetSceneObject().AddComponent<PointerRecorder>();
        recorder->log = &log;
        return recorder;
    }

    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    int secondaryClicks = 0;
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, PressAndReleaseOnTheSameButtonClicks) {
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);

    // Over a child, the press and the click go to the nearest handler: the button.
    MakeImage("Label", *button, {10, 10, 50, 20});
    // The label's offsets are relative to the button, so it covers x 110 to 160 and y 110 to 130
    // on screen, and this tap lands on it. The label has no click handler of its own.
    Tap({115, 115});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(secondaryClicks, 0);
}

// Four gestures run one after another against the same running count, which has to stay 0 through
// the first three and reach 1 in the last. Each gesture ends in a release or a cancel, so no
// finger is left down for the next.
TEST_F(EventSystemTest, NoClickWhenThePressAndReleaseAreNotBothOnTheButton) {
    TouchDown({150, 150});
    TouchMove({500, 500});
    TouchUp({500, 500});
    EXPECT_EQ(clicks, 0) << "moved off before the release";

    TouchDown({500, 500});
    TouchMove({150, 150});
    TouchUp({150, 150});
    EXPECT_EQ(clicks, 0) << "pressed elsewhere";

    TouchDown({150, 150});
    // The finger has not moved off the button, so the cancel alone has to be what prevents the
    // click.
    Frame({InputEvents::TouchCancel{0}});
    EXPECT_EQ(clicks, 0) << "a touch the system took away";

    TouchDown({150, 150});
    // Ten units to the right is still well inside the button's 100 to 300 span.
    TouchMove({160, 150});
    TouchUp({160, 150});
    EXPECT_EQ(clicks, 1) << "moving within the button still clicks";
}

// Follows the mouse from empty space onto the label, then onto bare button, then away. The log is
// cleared between steps, so each expectation lists only the events of its own step.
TEST_F(EventSystemTest, EventsArriveInOrderAlongTheHierarchy) {
    Record(*button);
    UiImage* label = MakeImage("Label", *button, {10, 10, 50, 20});
    Record(*label);
    const Vector2 onLabel{115, 115};
    // Right of the label, which ends at x = 160, but still within the button.
    const Vector2 onButton{250, 150};
    Frame({InputEvents::PointerMove{onLabel}});
    // One move enters both objects, the innermost first and its parent after it.
    EXPECT_THAT(log, ElementsAre("Label enter", "Button enter"));
    log.clear();
    Frame({InputEvents::PointerMove{onButton}});
    EXPECT_THAT(log, ElementsAre("Label exit")) << "still inside the button";
    log.clear();
    // Press and release come in separate frames here. The click is expected after the up event,
    // not before it.
    Frame({InputEvents::PointerDown{0, onButton}});
    Frame({InputEvents::PointerUp{0, onButton}});
    EXPECT_THAT(log, ElementsAre("Button down", "Button up", "Button click"));
    log.clear();
    Frame({InputEvents::PointerMove{{700, 500}}});
    EXPECT_THAT(log, ElementsAre("Button exit"));
}

// Mouse button index 1 is the right button and index 0 the left. The two counters show that a
// right click does not also count as a primary one.
TEST_F(EventSystemTest, RightButtonMakesASecondaryClick) {
    Frame({InputEvents::PointerMove{{150, 150}}});
    Frame({InputEvents::PointerDown{1, {150, 150}}});
    Frame({InputEvents::PointerUp{1, {150, 150}}});
    EXPECT_EQ(secondaryClicks, 1);
    EXPECT_EQ(clicks, 0);
    // Both events reach the system in the same frame, so the press must not be lost just because
    // the button is already up when the frame is handled.
    Frame({InputEvents::PointerDown{0, {150, 150}}, InputEvents::PointerUp{0, {150, 150}}});
    EXPECT_EQ(clicks, 1) << "a press and release within one frame is a click";
}

// Two buttons share the same rectangle on stacked canvases, so a tap at (150, 150) reaches the
// lower one only if the upper lets it through. The steps build on each other: flags and counts
// carry over from one tap to the next.
TEST_F(EventSystemTest, CanvasGroupsStopClicksOrLetThemThrough) {
    Canvas* top = MakeCanvas("Top", 1);
    int topClicks = 0;
    Button* topButton = MakeButton("TopButton", *top, {100, 100, 200, 100}, &topClicks);
    // The group sits on the canvas object, above the button in the hierarchy, so its flags reach
    // the button by inheritance.
    auto* group = top->GetSceneObject().AddComponent<CanvasGroup>();

    group->interactable = false;
    Tap({150, 150});
    EXPECT_EQ(topClicks, 0) << "a non-interactable control does not react";
    EXPECT_EQ(clicks, 0) << "but it still covers what is beneath";
    EXPECT_FALSE(topButton->IsInteractable());

    // The group is still non-interactable here; only the blocking changes. That separates "does
    // not react" from "does not cover".
    group->blocksRaycasts = false;
    Tap({150, 150});
    EXPECT_EQ(clicks, 1) << "a group that does not block lets the tap through";

    group->interactable = true;
    group->blocksRaycasts = true;
    Tap({150, 150});
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(clicks, 1);

    // The group allows interaction again, so now the button's own flag is what stops the click.
    // Both have to permit it.
    topButton->interactable = false;
    Tap({150, 150});
    EXPECT_EQ(topClicks, 1);
}

TEST_F(EventSystemTest, PointerOverUiPerFingerHoldsForTheWholeFrame) {
    // Finger 0 starts on the button and finger 3 over empty space. The ids have a gap, so fingers
    // must be looked up by id and not by position in a list.
    Frame({InputEvents::TouchDown{0, {150, 150}}, InputEvents::TouchDown{3, {600, 500}}});
    EXPECT_TRUE(events->IsPointerOverUI(0));
    EXPECT_FALSE(events->IsPointerOverUI(3));
    EXPECT_FALSE(events->IsPointerOverUI(7)) << "no such finger";
    // Without an argument the question is about the mouse, which no event has moved yet.
    EXPECT_FALSE(events->IsPointerOverUI()) << "the mouse rests at the origin";
    EXPECT_TRUE(EventSystem::AnyPointerOverUI()) << "finger 0 is";
    // Stops the test here if there is no hit, since the next line dereferences it.
    ASSERT_NE(events->GetPointerHit(0), nullptr);
    EXPECT_EQ(events->GetPointerHit(0)->gameObject.Get(), &button->GetSceneObject());

    // The frame's updates hide the button: the answer stands until the next frame's events.
    button->GetSceneObject().SetActive(false);
    EXPECT_TRUE(events->IsPointerOverUI(0));
    // A frame without events is enough to work the answer out afresh: the finger has not moved,
    // but the button under it is gone.
    Frame();
    EXPECT_FALSE(events->IsPointerOverUI(0));
    EXPECT_FALSE(events->IsAnyPointerOverUI());

    button->GetSceneObject().SetActive(true);
    Frame({InputEvents::TouchUp{0, {150, 150}}, InputEvents::TouchUp{3, {600, 500}}});
    EXPECT_TRUE(events->IsPointerOverUI(0)) << "still over it in the frame it lifts";
    // One frame after lifting, finger 0 no longer exists and its answer turns false. The mouse has
    // its own entry and is now over the button.
    Frame({InputEvents::PointerMove{{150, 150}}});
    EXPECT_TRUE(events->IsPointerOverUI());
    EXPECT_FALSE(events->IsPointerOverUI(0));
    EXPECT_TRUE(events->IsAnyPointerOverUI()) << "the mouse is";
}

// Selection changes on the press, before any release. While the finger is down the button shows
// Pressed, though it is already selected; Selected appears only after the release.
TEST_F(EventSystemTest, ThePressedControlTakesTheSelection) {
    TouchDown({150, 150});
    EXPECT_EQ(events->GetSelectedGameObject(), &button->GetSceneObject());
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Pressed);
    TouchUp({150, 150});
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Selected);
    Tap({600, 500});
    EXPECT_EQ(events->GetSelectedGameObject(), nullptr) << "a press elsewhere deselects";
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Normal);
}

class ThrowingClickHandler final : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("broken handler"); }
};

// Covers two ways to fail during one click: a handler component that throws, and a subscriber of
// the button's own event that throws.
TEST_F(EventSystemTest, ErrorsInHandlersAreLoggedAndTheOthersStillRun) {
    ScopedLogCapture capture;
    button->GetSceneObject().AddComponent<ThrowingClickHandler>();
    button->Clicked().Subscribe([] { throw std::runtime_error("broken subscriber"); });
    int later = 0;
    // Subscribed after the throwing lambda, so it runs only if the exception is caught per
    // subscriber and not around the whole list.
    button->Clicked().Subscribe([&later] { ++later; });
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "broken subscriber"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "'Button'"), 1) << "the failing handler is named by its object";
}

// A module that takes its primary button from a named input at the mouse position, as a game
// driven by a controller cursor might.
class NamedButtonModule final : public StandardInputModule {
protected:
    // With touches refused, the pointer comes from the mouse and the button state from the
    // override below.
    bool UsesTouches(const Input&) const override { return false; }
    PointerButtonFrame MouseButtonFrame(const Input& input, PointerButton button) const override {
        // An empty frame means no press and no release, so the other mouse buttons do nothing
        // under this module.
        if (button != PointerButton::Left)
            return {};
        // The named input's down and up edges stand in for the mouse button's, so holding the key
        // is one long press.
        return {input.Named().GetButtonDown("InteractionA"), input.Named().GetButtonUp("InteractionA"),
                false};
    }
};

TEST_F(EventSystemTest, AReplacedInputModuleDecidesWhereButtonsComeFrom) {
    ContentErrors errors;
    input.SetNamedInputs(NamedInputs::Load(Json::parse(R"({"buttons": {"InteractionA": ["space"]}})"), "test",
                                           "/inputs", errors));
    // The event system takes ownership of the module, replacing the one in use.
    events->SetInputModule(std::make_unique<NamedButtonModule>());
    // The mouse has to be over the button first, because the key press carries no position of its
    // own.
    Frame({InputEvents::PointerMove{{150, 150}}});
    Frame({InputEvents::PointerDown{0, {150, 150}}, InputEvents::PointerUp{0, {150, 150}}});
    EXPECT_EQ(clicks, 0) << "the mouse button is not this module's primary button";
    // Key down gives the press and key up the release; together they make one click at the resting
    // mouse position.
    Frame({InputEvents::KeyDown{Key::Space}});
    Frame({InputEvents::KeyUp{Key::Space}});
    EXPECT_EQ(clicks, 1);

    // Passing null restores the standard module. The tap that follows proves it, as it arrives by
    // touch, which the replaced module refused.
    events->SetInputModule(nullptr);
    Tap({150, 150});
    EXPECT_EQ(clicks, 2) << "back to the standard module";
}

TEST_F(EventSystemTest, TheMostRecentlyEnabledEventSystemIsCurrent) {
    EXPECT_EQ(EventSystem::Current(), events);
    EventSystem* second = MakeEventSystem();
    EXPECT_EQ(EventSystem::Current(), second);
    // Disabling the newer system hands the role back to the older one, which was never disabled.
    second->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), events);
    // Deactivating the object counts like disabling the component. With no system left to be
    // current, the tap below reaches nobody.
    events->GetSceneObject().SetActive(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace Engine::Testing
