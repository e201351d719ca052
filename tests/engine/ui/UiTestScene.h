/*
 * Lets user-interface tests assemble their objects in code and compare rectangles within a
 * tolerance. SetUp empties the shared world and screen before it makes the scene, and TearDown
 * empties them again, so objects do not pass from one test to the next. The Make helpers build on
 * each other: a button is a rectangle that gets an image and then a button, and the component
 * added last is returned. Frame hands the events to the fixture's Input and then runs the
 * interface events, so a touch has been handled when it returns.
 */
#pragma once
// A fresh world on an 800 x 600 screen with its own current Input, and helpers that build canvas
// hierarchies in code and run user-interface frames.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/math/Rect.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiImage.h"

namespace Engine::Testing {

// The limit itself still counts as near, and a NaN on either side fails because its comparisons
// are false.
inline ::testing::AssertionResult RectNear(const Rect& actual, const Rect& expected,
                                           float tolerance = 1e-3f) {
    const bool near = std::fabs(actual.x - expected.x) <= tolerance &&
                      std::fabs(actual.y - expected.y) <= tolerance &&
                      std::fabs(actual.width - expected.width) <= tolerance &&
                      std::fabs(actual.height - expected.height) <= tolerance;
    if (near)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "rect (" << actual.x << ", " << actual.y << ", " << actual.width << ", " << actual.height
           << "), expected (" << expected.x << ", " << expected.y << ", " << expected.width << ", "
           << expected.height << ")";
}

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Reset();
        Screen::Reset();
        Screen::SetSize(800, 600);
        scene = world.CreateScene("Ui");
    }
    void TearDown() override {
        world.Reset();
        Screen::Reset();
    }

    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        SceneObject* object = world.CreateObject(name, scene);
        object->AddComponent<RectTransform>();
        auto* canvas = object->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }

    // An element whose rectangle is `area` measured from its parent's bottom-left corner.
    RectTransform* MakeRect(const std::string& name, Component& parent, const Rect& area) {
        SceneObject* object = world.CreateObject(name, nullptr, &parent.GetSceneObject());
        auto* rect = object->AddComponent<RectTransform>();
        // With both anchors and the pivot on the parent's lower left corner, position and size can
        // be taken over as they are: {10, 20, 30, 40} spans (10, 20) to (40, 60) inside the
        // parent.
        rect->anchorMin = rect->anchorMax = rect->pivot = Vector2::Zero();
        rect->anchoredPosition = area.Position();
        rect->sizeDelta = area.Size();
        return rect;
    }

    UiImage* MakeImage(const std::string& name, Component& parent, const Rect& area) {
        return MakeRect(name, parent, area)->GetSceneObject().AddComponent<UiImage>();
    }

    // An image with a button on it; the button counts its clicks in `clicks` when given.
    Button* MakeButton(const std::string& name, Component& parent, const Rect& area, int* clicks = nullptr) {
        auto* button = MakeImage(name, parent, area)->GetSceneObject().AddComponent<Button>();
        // The lambda keeps the bare pointer, so the counter has to outlive the button.
        if (clicks)
            button->Clicked().Subscribe([clicks] { ++*clicks; });
        return button;
    }

    EventSystem* MakeEventSystem() {
        return world.CreateObject("EventSystem", scene)->AddComponent<EventSystem>();
    }

    // One frame of input and user-interface events.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        const std::vector<InputEvent> list(events);
        // Input comes first, so the interface events see the touches of this same frame. Component
        // updates are not run here.
        input.Poll(1.0f / 60, list);
        RunUiEvents();
    }
    void TouchDown(Vector2 at, int finger = 0) { Frame({InputEvents::TouchDown{finger, at}}); }
    void TouchMove(Vector2 at, int finger = 0) { Frame({InputEvents::TouchMove{finger, at}}); }
    void TouchUp(Vector2 at, int finger = 0) { Frame({InputEvents::TouchUp{finger, at}}); }
    // Takes two frames, so the release arrives after the press has been handled.
    void Tap(Vector2 at, int finger = 0) {
        TouchDown(at, finger);
        TouchUp(at, finger);
    }

    World& world = World::Instance();
    Scene* scene = nullptr;
    Input input;
    // Declared after input, so it is set up after it and gone before it: the current Input never
    // points at a destroyed object.
    ScopedCurrentInput currentInput{input};
};

}  // namespace Engine::Testing
