// Keyboard and controller navigation between controls: arrows and named axes, explicit and
// disabled links, submit through the named input or Return, the first selected object, and the
// tint of the selected state.
#include <gtest/gtest.h>

#include "engine/serial/Json.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine::Testing {
namespace {

// Fixture with four buttons in a square grid, so an arrow has one control straight ahead and
// another on the diagonal. Only A counts its clicks, since the submit test needs no other.
class NavigationTest : public UiTest {
protected:
    // A B
    // C D   (100 x 50 buttons, 200 apart)
    void SetUp() override {
        UiTest::SetUp();
        events = MakeEventSystem();
        canvas = MakeCanvas("Canvas");
        a = MakeButton("A", *canvas, {100, 300, 100, 50}, &clicksA);
        b = MakeButton("B", *canvas, {300, 300, 100, 50});
        c = MakeButton("C", *canvas, {100, 100, 100, 50});
        d = MakeButton("D", *canvas, {300, 100, 100, 50});
    }

    // Down and up get a frame each, so the key is released again before the next press and
    // successive calls count as separate moves.
    void Press(Key key) {
        Frame({InputEvents::KeyDown{key}});
        Frame({InputEvents::KeyUp{key}});
    }
    SceneObject* Selected() const { return events->GetSelectedGameObject(); }
    // Replaces the named inputs as a whole. The ASSERT ends only this helper on failure: the test
    // is marked failed but carries on after the call.
    void DefineInputs(const char* json) {
        ContentErrors errors;
        input.SetNamedInputs(NamedInputs::Load(Json::parse(json), "test", "/inputs", errors));
        ASSERT_TRUE(errors.Empty());
    }

    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
    Button *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    int clicksA = 0;
};

// Walks once round the grid without any named inputs defined, so the arrow keys have to work by
// themselves.
TEST_F(NavigationTest, ArrowsMoveToTheNearestControlAhead) {
    events->SetSelectedGameObject(&a->GetSceneObject());
    Press(Key::Right);
    EXPECT_EQ(Selected(), &b->GetSceneObject());
    Press(Key::Down);
    EXPECT_EQ(Selected(), &d->GetSceneObject());
    Press(Key::Left);
    EXPECT_EQ(Selected(), &c->GetSceneObject());
    Press(Key::Up);
    EXPECT_EQ(Selected(), &a->GetSceneObject());
    Press(Key::Up);
    EXPECT_EQ(Selected(), &a->GetSceneObject()) << "nothing above: the selection stays";
}

TEST_F(NavigationTest, ExplicitLinksAndUnselectableControls) {
    // Takes B out of the automatic search. It can still be reached by an explicit link, as the
    // second part shows.
    b->navigation.mode = NavigationMode::None;
    events->SetSelectedGameObject(&a->GetSceneObject());
    Press(Key::Right);
    EXPECT_EQ(Selected(), &d->GetSceneObject()) << "B cannot be selected, D lies ahead too";

    a->navigation.mode = NavigationMode::Explicit;
    a->navigation.selectOnDown = b;
    events->SetSelectedGameObject(&a->GetSceneObject());
    Press(Key::Down);
    EXPECT_EQ(Selected(), &b->GetSceneObject());
    events->SetSelectedGameObject(&a->GetSceneObject());
    // Explicit mode does not fall back to searching: B lies to the right, but only the downward
    // link is set.
    Press(Key::Right);
    EXPECT_EQ(Selected(), &a->GetSceneObject()) << "no explicit link to the right";

    c->interactable = false;
    d->interactable = false;
    // Vertical mode searches by position again and ignores the explicit link. A stays selected
    // even though selectOnDown still points to B, because C and D below are out of play.
    a->navigation.mode = NavigationMode::Vertical;
    Press(Key::Down);
    EXPECT_EQ(Selected(), &a->GetSceneObject()) << "nothing interactable below";
}

TEST_F(NavigationTest, SubmitPressesTheSelectedButton) {
    events->SetSelectedGameObject(&a->GetSceneObject());
    Press(Key::Return);
    EXPECT_EQ(clicksA, 1) << "Return without a Submit input";

    // Once a Submit input exists it replaces the Return fallback, so Return stops clicking and
    // only the bound key counts.
    DefineInputs(R"({"buttons": {"Submit": ["space"]}})");
    Press(Key::Return);
    EXPECT_EQ(clicksA, 1);
    Press(Key::Space);
    EXPECT_EQ(clicksA, 2);
    // The button was selected while interactable and then switched off, so submit has to check the
    // flag at the time of the press.
    a->interactable = false;
    Press(Key::Space);
    EXPECT_EQ(clicksA, 2);
}

TEST_F(NavigationTest, NamedAxesMoveOncePerPush) {
    DefineInputs(R"({"axes": {"Horizontal": {"negative": ["a"], "positive": ["d"]}}})");
    events->SetSelectedGameObject(&a->GetSceneObject());
    // The key stays down through the two empty frames that follow. Only the change from rest to
    // pushed makes a move.
    Frame({InputEvents::KeyDown{Key::D}});
    EXPECT_EQ(Selected(), &b->GetSceneObject());
    Frame();
    Frame();
    EXPECT_EQ(Selected(), &b->GetSceneObject()) << "holding the axis does not move again";
    // The axis goes back to rest before the opposite push, which then counts as a new move.
    Frame({InputEvents::KeyUp{Key::D}});
    Frame({InputEvents::KeyDown{Key::A}});
    EXPECT_EQ(Selected(), &a->GetSceneObject());
}

TEST_F(NavigationTest, FirstSelectedObjectAndSelectFirstSelectable) {
    events->firstSelectedGameObject = &c->GetSceneObject();
    // The key press is spent on making the selection. It does not also move on from C to D.
    Press(Key::Right);
    EXPECT_EQ(Selected(), &c->GetSceneObject()) << "a move with nothing selected selects the first object";

    a->interactable = false;
    // A is skipped as non-interactable and B comes next. The call both returns the object and
    // selects it.
    EXPECT_EQ(events->SelectFirstSelectable(canvas->GetSceneObject()), &b->GetSceneObject());
    EXPECT_EQ(Selected(), &b->GetSceneObject());
}

TEST_F(NavigationTest, SliderTakesMovesAlongItsAxis) {
    // The track lies between the two rows, with its centre at x = 250. A and B are centred at 150
    // and 350, equally far to either side, so changing these positions can change which one Up
    // selects.
    UiImage* track = MakeImage("Slider", *canvas, {100, 200, 300, 20});
    auto* slider = track->GetSceneObject().AddComponent<Slider>();
    slider->SetValue(0.5f);
    events->SetSelectedGameObject(&track->GetSceneObject());
    // One move along the axis changes the value by a tenth and is used up there, so the selection
    // stays on the slider.
    Press(Key::Right);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.6f);
    EXPECT_EQ(Selected(), &track->GetSceneObject());
    Press(Key::Up);
    EXPECT_EQ(Selected(), &a->GetSceneObject()) << "across its axis it navigates";
}

TEST_F(NavigationTest, TheSelectedAndDisabledStatesTintTheButton) {
    Graphic* graphic = a->targetGraphic.Get();
    ASSERT_NE(graphic, nullptr);
    // Both colours are set before the selection changes, because the tint is read right after it,
    // without a frame in between.
    a->colors.selectedColor = Color::Yellow();
    a->colors.disabledColor = Color::Gray();
    events->SetSelectedGameObject(&a->GetSceneObject());
    EXPECT_EQ(graphic->GetTransitionTint(), Color::Yellow());
    canvas->GetSceneObject().AddComponent<CanvasGroup>()->interactable = false;
    // The group's change is picked up in the next frame. Disabled then takes precedence over
    // Selected, although nothing here has cleared the selection.
    Frame();
    EXPECT_EQ(a->GetCurrentState(), SelectionState::Disabled);
    EXPECT_EQ(graphic->GetTransitionTint(), Color::Gray());
}

}  // namespace
}  // namespace Engine::Testing
