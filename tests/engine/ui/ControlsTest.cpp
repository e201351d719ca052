// The controls under pointer and keyboard input: slider drags, scroll views held within bounds,
// toggle groups and a text entry field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// Controls are built on a canvas, driven with simulated pointer and keyboard input, and checked
// through their values, their rects and the notifications they send. Pointer positions are in the
// same coordinates as the rects, so each expected value follows from where a press lands inside a
// control. ScrollTest adds a viewport with taller content on top of the same canvas. Rects are
// placed by a canvas update, so UpdateCanvases comes before a screen rect is checked.
class ControlsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas("Canvas");
    }

    // A 200 x 20 slider at (100, 100): a stretched handle area with a 20 x 20 handle, and a fill.
    Slider* MakeSlider() {
        // Fill and handle sit in stretched areas so that the slider can place them through their
        // anchors, which are fractions of the 200-unit width.
        UiImage* background = MakeImage("Slider", *canvas, {100, 100, 200, 20});
        auto* slider = background->GetSceneObject().AddComponent<Slider>();
        RectTransform* fillArea = MakeRect("FillArea", *background, {});
        fillArea->anchorMax = {1, 1};
        slider->fillRect = MakeImage("Fill", *fillArea, {})->GetRectTransform();
        slider->fillRect->sizeDelta = {0, 0};
        RectTransform* handleArea = MakeRect("HandleArea", *background, {});
        handleArea->anchorMax = {1, 1};
        RectTransform* handle = MakeImage("Handle", *handleArea, {})->GetRectTransform();
        handle->pivot = {0.5f, 0.5f};
        // The width is fixed at 20, while the zero leaves the height to the anchors. With the
        // centred pivot, the handle's middle lies on its anchor.
        handle->sizeDelta = {20, 0};
        slider->handleRect = handle;
        slider->ValueChanged().Subscribe([this](float value) { changes.push_back(value); });
        return slider;
    }

    // Presses, moves through the points and releases at the last one, so the release itself adds
    // no movement. The first point may be used up by starting the drag.
    void Drag(Vector2 from, std::initializer_list<Vector2> through) {
        TouchDown(from);
        Vector2 last = from;
        for (Vector2 point : through) {
            TouchMove(point);
            last = point;
        }
        TouchUp(last);
    }

    Canvas* canvas = nullptr;
    std::vector<float> changes;
};

TEST_F(ControlsTest, SliderFollowsPressesAndDrags) {
    Slider* slider = MakeSlider();
    // 50 units into a 200-unit slider that starts at 100 gives 0.25; 250 gives 0.75 in the same
    // way.
    TouchDown({150, 110});
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f) << "a press jumps to the pointer";
    TouchMove({250, 110});
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.75f);
    TouchMove({900, 300});
    EXPECT_FLOAT_EQ(slider->GetValue(), 1) << "held within the range";
    TouchUp({900, 300});
    // One notification for each changed value; the release at the last position adds none.
    EXPECT_THAT(changes, ElementsAre(0.25f, 0.75f, 1));

    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1);
    slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 0.5f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.5f);
    // SetValue has already moved the anchors, but the screen rect follows only with a canvas
    // update. The handle's middle is then at 100 + 0.5 * 200 = 200, so its left edge is at 190.
    UpdateCanvases();
    EXPECT_TRUE(RectNear(slider->handleRect->GetScreenRect(), {190, 100, 20, 20}));

    // Taking the handle off-centre keeps the grip: no jump on the press.
    changes.clear();
    // The press is 5 units right of the handle's middle and that offset is kept: the pointer at
    // 255 puts the middle at 250, which is 0.75. A jump on the press would have added another
    // entry.
    Drag({205, 110}, {{255, 110}});
    EXPECT_THAT(changes, ElementsAre(0.75f));
}

TEST_F(ControlsTest, SliderRangeWholeNumbersDirectionAndInteractable) {
    Slider* slider = MakeSlider();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // 63 of 200 units on a range of 10 is 3.15, rounded to 3.
    Tap({163, 110});
    EXPECT_FLOAT_EQ(slider->GetValue(), 3);
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->GetValue(), 10);

    slider->direction = SliderDirection::RightToLeft;
    Tap({150, 110});
    EXPECT_FLOAT_EQ(slider->GetValue(), 8) << "7.5 from the right end, rounded";

    slider->interactable = false;
    // This position would give a value near 0, so the unchanged 8 shows that the tap was ignored.
    Tap({290, 110});
    EXPECT_FLOAT_EQ(slider->GetValue(), 8);
}

class ScrollTest : public ControlsTest {
protected:
    // A 100 x 100 viewport at (300, 300) with a 300-unit-high content pinned to its top.
    void SetUp() override {
        ControlsTest::SetUp();
        UiImage* viewport = MakeImage("Viewport", *canvas, {300, 300, 100, 100});
        viewport->GetSceneObject().AddComponent<RectMask2D>();
        scroll = viewport->GetSceneObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = MakeRect("Content", *viewport, {});
        // Anchors and pivot are all at the top, so anchoredPosition.y is how far the content has
        // moved up: 0 shows its top, and 300 - 100 = 200 shows its bottom.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 300};
        scroll->content = content;
        // The item takes the top 50 units of the content, so at the start it covers 350 to 400 on
        // screen.
        button = MakeButton("Item", *content, {0, 250, 100, 50}, &clicks);
        UpdateCanvases();
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ScrollTest, DraggingMovesTheContentWithinTheViewport) {
    EXPECT_FLOAT_EQ(scroll->GetNormalizedPosition().y, 1) << "showing the top";
    // The first move, to 370, only begins the drag. The content then follows from 370 to 420,
    // which is 50.
    Drag({350, 350}, {{350, 370}, {350, 420}});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 50) << "moves with the pointer once the drag began";
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0) << "the horizontal axis is off";
    // Continues from 50; the pointer asks for another 530, which is cut to the limit of 200.
    Drag({350, 350}, {{350, 370}, {350, 900}});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 200) << "the bottom stops at the viewport's bottom";
    EXPECT_FLOAT_EQ(scroll->GetNormalizedPosition().y, 0);
    Drag({350, 350}, {{350, 330}, {350, 0}});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0) << "the top stops at the viewport's top";
}

TEST_F(ScrollTest, WheelScrollsAndIsClamped) {
    scroll->scrollSensitivity = 30;
    // The pointer is moved over the viewport first, and the later frames that carry only a wheel
    // event rely on it staying there.
    Frame({InputEvents::PointerMove{{350, 350}}, InputEvents::Wheel{{0, -1}}});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 30) << "turning the wheel down shows what is below";
    // Ten more steps of 30 would reach 330, past the limit of 200.
    for (int i = 0; i < 10; ++i)
        Frame({InputEvents::Wheel{{0, -1}}});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 200);
    Frame({InputEvents::Wheel{{0, 20}}});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);

    // Counted from the bottom, where 1 is the top, so 0.5 is half of the 200 units of travel.
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 100);
}

TEST_F(ScrollTest, ATapOnAnItemClicksButADragDoesNot) {
    Tap({350, 380});
    EXPECT_EQ(clicks, 1);
    // A single move of 15 units is enough to begin a drag, and although the release is still over
    // the item, no click follows.
    Drag({350, 380}, {{350, 395}});
    EXPECT_EQ(clicks, 1) << "the drag took the press away from the item";
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0) << "it went up against the top";
}

TEST_F(ScrollTest, SmallContentStaysInsideTheViewport) {
    // Content of 40 in a viewport of 100 has nothing to scroll, so the clamp undoes the -30
    // offset. The normalized position is then 0, although the content lies at the top.
    content->sizeDelta.y = 40;
    content->anchoredPosition.y = -30;
    scroll->ClampContent();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0) << "held at its pivot's end";
    EXPECT_FLOAT_EQ(scroll->GetNormalizedPosition().y, 0);
}

TEST_F(ControlsTest, ToggleGroupKeepsOneToggleOn) {
    auto* group =
        world.CreateObject("Group", nullptr, &canvas->GetSceneObject())->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<UiImage*> checks;
    for (int i = 0; i < 3; ++i) {
        UiImage* box = MakeImage("Toggle" + std::to_string(i), *canvas, {100.0f * i, 0, 50, 50});
        auto* toggle = box->GetSceneObject().AddComponent<Toggle>();
        checks.push_back(MakeImage("Check", *box, {10, 10, 30, 30}));
        toggle->graphic = checks.back();
        // The state is set before joining the group, so the group meets one toggle that is on and
        // two that are off.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    int notifications = 0;
    // Subscribed after the setup, so only changes caused by taps are counted. The first toggle is
    // never tapped itself: its one notification comes from the group switching it off.
    toggles[0]->ValueChanged().Subscribe([&notifications](bool) { ++notifications; });

    Tap({125, 25});
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[1]->isOn);
    EXPECT_FALSE(checks[0]->IsEnabled());
    EXPECT_TRUE(checks[1]->IsEnabled());
    EXPECT_EQ(notifications, 1);

    Tap({125, 25});
    EXPECT_TRUE(toggles[1]->isOn) << "the group keeps its one toggle on";
    group->allowSwitchOff = true;
    Tap({125, 25});
    EXPECT_FALSE(toggles[1]->isOn);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, InputFieldTakesTypedTextWhileEditing) {
    UiImage* box = MakeImage("Field", *canvas, {100, 100, 200, 30});
    auto* field = box->GetSceneObject().AddComponent<InputField>();
    auto* shown = MakeRect("Text", *box, {0, 0, 200, 30})->GetSceneObject().AddComponent<Text>();
    UiImage* hint = MakeImage("Placeholder", *box, {0, 0, 200, 30});
    field->textComponent = shown;
    field->placeholder = hint;
    field->characterLimit = 4;
    std::vector<std::string> ended;
    field->EndEdit().Subscribe([&ended](std::string text) { ended.push_back(text); });

    Frame({InputEvents::Text{"ignored"}});
    EXPECT_EQ(field->text, "") << "not editing yet";
    Tap({150, 110});
    EXPECT_TRUE(field->IsEditing());
    Frame({InputEvents::Text{"abc"}});
    Frame({InputEvents::KeyDown{Key::Backspace}});
    // The text was "ab" after the backspace, so two of the three characters fit. The limit and the
    // caret count characters, not UTF-8 bytes: "ab日本" is 4 characters but 8 bytes.
    Frame({InputEvents::KeyUp{Key::Backspace}, InputEvents::Text{"日本語"}});
    EXPECT_EQ(field->text, "ab日本") << "the fifth character is over the limit";
    EXPECT_EQ(shown->text, "ab日本");
    EXPECT_FALSE(hint->IsEnabled());
    EXPECT_EQ(field->GetCaretPosition(), 4);

    // Moves the caret from 4 to 3, between the last two characters, so the backspace removes 日 and
    // not 本.
    Frame({InputEvents::KeyDown{Key::Left}});
    Frame({InputEvents::KeyUp{Key::Left}, InputEvents::KeyDown{Key::Backspace}});
    EXPECT_EQ(field->text, "ab本") << "deletes before the caret";

    Frame({InputEvents::KeyUp{Key::Backspace}, InputEvents::KeyDown{Key::Return}});
    EXPECT_FALSE(field->IsEditing());
    EXPECT_THAT(ended, ElementsAre("ab本"));
    // Return ended the editing, so typed text is ignored again, as it was before the tap.
    Frame({InputEvents::KeyUp{Key::Return}, InputEvents::Text{"x"}});
    EXPECT_EQ(field->text, "ab本");

    field->contentType = InputContentType::IntegerNumber;
    field->characterLimit = 0;
    // The digits and the leading minus are kept; the letter and the minus in the middle are
    // dropped. SetText works although the field is not being edited.
    field->SetText("-12a-3");
    EXPECT_EQ(field->text, "-123");
    field->SetText("");
    EXPECT_TRUE(hint->IsEnabled());
}

}  // namespace
}  // namespace Engine::Testing
