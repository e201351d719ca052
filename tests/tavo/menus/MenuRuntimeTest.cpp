// The menus of a running game: building from the manager (a missing canvas template keeps its menu
// off), lookup by name, opening the pause menu by key and by a tap on a Native button, the Paused
// state and the time scale, fades, locks, the touch-first rule and the "Pause" save-button hook.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputEvents.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/MainData.h"
#include "tavo/menus/MenuLink.h"
#include "tavo/menus/MenuManager.h"
#include "tavo/menus/elements/MenuButton.h"
#include "tavo/menus/elements/MenuDrag.h"
#include "tavo/menus/elements/MenuInput.h"
#include "tavo/menus/elements/MenuLabel.h"
#include "tests/tavo/menus/MenusFixture.h"
#include "tests/tavo/support/EventRecorder.h"

namespace TavoTest {
namespace {

using Tavo::GameState;

// The fixture does not open the game by itself: each test calls OpenMenusGame, so it can start a
// log capture before or after the start-up.
class MenuRuntimeTest : public MenusFixture {};

TEST_F(MenuRuntimeTest, BuildsEveryMenuInOrderAndKeepsABrokenOneOff) {
    // The capture has to exist before the game opens, since the message about the template is
    // logged while the menus are built.
    Engine::ScopedLogCapture log;
    OpenMenusGame();
    std::vector<std::string> titles;
    for (const auto& menu : Menus()->Menus())
        titles.push_back(menu->title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Pause", "InGame", "Notes", "Locked", "Broken", "Hud"}));
    EXPECT_TRUE(log.Contains("Menu 'Broken': its canvas template 'Templates/Missing' cannot be found"));
    // The broken menu keeps its place in the list, so the menus after it keep theirs. Turning it
    // on simply leaves it off.
    Tavo::Menu& broken = MenuNamed("Broken");
    EXPECT_FALSE(broken.IsUsable());
    broken.TurnOnMenu(false);
    EXPECT_TRUE(broken.IsOff());
    // The pause canvas is bound and hidden until the menu opens; the in-game HUD is on.
    ASSERT_NE(MenuNamed("Pause").CanvasObject(), nullptr);
    EXPECT_FALSE(MenuNamed("Pause").CanvasObject()->IsActiveSelf());
    EXPECT_TRUE(MenuNamed("InGame").IsOn());
    EXPECT_EQ(State(), GameState::Normal);
}

TEST_F(MenuRuntimeTest, LookupByNameWarnsForWhatIsMissing) {
    OpenMenusGame();
    // Started after the game is open, so the capture holds only what the lookups log.
    Engine::ScopedLogCapture log;
    EXPECT_EQ(Tavo::PlayerMenus::MenuWithName("Pause"), &MenuNamed("Pause"));
    EXPECT_EQ(Tavo::PlayerMenus::MenuWithName("Nope"), nullptr);
    EXPECT_TRUE(log.Contains("Couldn't find menu with the name 'Nope'"));
    EXPECT_NE(Tavo::PlayerMenus::GetElementWithName("Pause", "Resume"), nullptr);
    EXPECT_EQ(Tavo::PlayerMenus::GetElementWithName("Pause", "Quit"), nullptr);
    EXPECT_TRUE(log.Contains("Couldn't find menu element 'Quit' in a menu named 'Pause'"));
}

TEST_F(MenuRuntimeTest, TheMenuKeyPausesAndResumeRestoresTheTimeScale) {
    OpenMenusGame();
    Tavo::Menu& pause = MenuNamed("Pause");
    // The state is Paused as soon as the menu is enabled, while it is still fading in; it does not
    // wait for the menu to be fully on.
    PressKey(Engine::Key::Escape);
    EXPECT_TRUE(pause.IsEnabled());
    EXPECT_TRUE(pause.IsFading());
    EXPECT_EQ(State(), GameState::Paused);
    RunFrames(2);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 0.0);
    // The time scale is already 0 during these frames, so the fade must run on unscaled time or it
    // would never finish.
    RunFrames(30);  // the 0.5 s fade is over
    EXPECT_TRUE(pause.IsOn());
    EXPECT_FLOAT_EQ(pause.TransitionProgress(), 1.0f);
    // The in-game menu goes while paused.
    EXPECT_FALSE(MenuNamed("InGame").IsEnabled());

    Tap(kResumePoint);
    EXPECT_TRUE(pause.IsOff());
    // The menu is off right after the tap, but the game state and the time scale are settled by
    // the frame update, so frames must run before they are checked.
    RunFrames(2);
    EXPECT_EQ(State(), GameState::Normal);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 1.0);
    EXPECT_TRUE(MenuNamed("InGame").IsOn());
}

TEST_F(MenuRuntimeTest, ATapOnAMenuNeverReachesTheScene) {
    OpenMenusGame();
    auto* input = Tavo::KickStarter::playerInput();
    ASSERT_NE(input, nullptr);
    RunFrames(10);  // past the click lock-out of the start
    // Elsewhere, the scene sees the tap.
    Tap({300.0f, 300.0f});
    EXPECT_TRUE(input->ClickedRecently(false));
    // The first tap has to age out, or the check after the second tap would still see it.
    RunFrames(60);
    EXPECT_FALSE(input->ClickedRecently(false));
    // On the in-game menu's pause button the menu takes it: the pause menu opens, the scene sees
    // nothing.
    const Engine::Rect button = MenuNamed("InGame").VisibleElements().front()->GetNativeRect();
    Tap({button.x + button.width / 2.0f, button.y + button.height / 2.0f});
    EXPECT_FALSE(input->ClickedRecently(false));
    EXPECT_TRUE(MenuNamed("Pause").IsEnabled());
    EXPECT_EQ(State(), GameState::Paused);
}

TEST_F(MenuRuntimeTest, AFadeTakesItsDurationAndTurningOffHalfWayFadesBackFromThere) {
    OpenMenusGame();
    Tavo::Menu& notes = MenuNamed("Notes");
    EventRecorder events;
    events.Record(Tavo::EventManager::OnMenuTurnOn);
    // The event is raised when the fade starts, not when it ends, and its last argument tells
    // whether the turn-on is instant.
    ASSERT_TRUE(notes.TurnOnMenu(true));
    ASSERT_EQ(events.Calls().size(), 1u);
    EXPECT_EQ(events.Calls()[0].args.back(), "false");  // not instant
    RunFrames(15);                                      // 0.25 s of 0.5
    // The fixture runs 60 frames a second, so 0.25 / 0.5 gives 0.5; the tolerance is a little more
    // than one frame, which is worth 0.033. IsVisible stays false until the fade in is complete.
    EXPECT_NEAR(notes.TransitionProgress(), 0.5f, 0.05f);
    EXPECT_FALSE(notes.IsVisible());
    // Pan Down: half-way the menu sits a quarter of the pan distance below its place.
    EXPECT_LT(notes.PanOffset().y, 0.0f);
    const float halfWay = notes.TransitionProgress();
    notes.TurnOffMenu(true);
    RunFrames(1);
    // One frame takes 0.033 off the 0.5 reached so far. A fade that began again from 1 would stand
    // near 0.97 and fail.
    EXPECT_NEAR(notes.TransitionProgress(), halfWay - 1.0f / 60.0f / 0.5f, 0.05f);
    // 20 frames are 0.33 s: enough for the half that is left, which takes 0.25 s, but too short
    // for a whole fade of 0.5 s.
    RunFrames(20);
    EXPECT_TRUE(notes.IsOff());
    EXPECT_FLOAT_EQ(notes.TransitionProgress(), 0.0f);
}

TEST_F(MenuRuntimeTest, WithFadeSpeedZeroATurnOnIsInstant) {
    OpenMenusGame();
    Tavo::Menu& notes = MenuNamed("Notes");
    // The speed is set before the menu is turned on. The call still asks for a fade, but a zero
    // duration overrides that, and the event reports the turn-on as instant.
    notes.fadeSpeed = 0.0f;
    EventRecorder events;
    events.Record(Tavo::EventManager::OnMenuTurnOn);
    notes.TurnOnMenu(true);
    EXPECT_TRUE(notes.IsVisible());
    ASSERT_EQ(events.Calls().size(), 1u);
    EXPECT_EQ(events.Calls()[0].args.back(), "true");
    EXPECT_FALSE(notes.TurnOnMenu(true));  // already on
}

TEST_F(MenuRuntimeTest, LockedMenusNeverShowAndTurningOffAClosedMenuFails) {
    OpenMenusGame();
    Tavo::Menu& locked = MenuNamed("Locked");
    // The call returns true although the menu stays off, so its result does not tell whether a
    // menu is showing; ask IsOn or IsOff for that.
    EXPECT_TRUE(locked.TurnOnMenu(false));
    EXPECT_TRUE(locked.IsOff());
    EXPECT_FALSE(locked.TurnOffMenu(false));
    Tavo::Menu& notes = MenuNamed("Notes");
    EXPECT_FALSE(notes.TurnOffMenu(true));
}

TEST_F(MenuRuntimeTest, APausingMenuPausesAndANonPausingOneDoesNot) {
    OpenMenusGame();
    MenuNamed("Notes").TurnOnMenu(false);
    // The state follows the menus in the frame update, so a few frames run after each change.
    // Notes stays on for the rest of the test and never pauses the game.
    RunFrames(2);
    EXPECT_EQ(State(), GameState::Normal);
    MenuNamed("Pause").TurnOnMenu(false);
    RunFrames(2);
    EXPECT_EQ(State(), GameState::Paused);
    EXPECT_TRUE(Menus()->ArePauseMenusOn(nullptr));
    // The argument is a menu to leave out of the count. With Pause left out, no other pausing menu
    // is on.
    EXPECT_FALSE(Menus()->ArePauseMenusOn(&MenuNamed("Pause")));
    MenuNamed("Pause").TurnOffMenu(false);
    RunFrames(2);
    EXPECT_EQ(State(), GameState::Normal);
}

TEST_F(MenuRuntimeTest, ThePauseMenusSaveButtonShowsOnlyWhileSavingIsAllowed) {
    OpenMenusGame();
    Tavo::Menu& pause = MenuNamed("Pause");
    // The lock is set while the menu is closed, as the save button is shown or hidden when its
    // menu is turned on.
    Menus()->SetLockSave(true);
    pause.TurnOnMenu(false);
    EXPECT_FALSE(pause.GetElementWithName("SaveButton")->IsVisible());
    EXPECT_FALSE(pause.GetElementWithName("SaveButton")->LinkedObject()->IsActiveSelf());
    // The menu is closed and opened again so that the rule is applied afresh with saving allowed.
    pause.TurnOffMenu(false);
    Menus()->SetLockSave(false);
    pause.TurnOnMenu(false);
    EXPECT_TRUE(pause.GetElementWithName("SaveButton")->IsVisible());

    // A menu shown with the pause menu follows the same rule; others keep their button.
    for (const char* title : {"PauseFiles", "Files"}) {
        // The two menus are built alike and differ only in title, so the title alone decides
        // whether the save button follows the lock.
        auto menu = std::make_unique<Tavo::Menu>();
        menu->title = title;
        auto button = std::make_unique<Tavo::MenuButton>();
        button->title = "SaveButton";
        menu->elements.push_back(std::move(button));
        // The reference is taken before the menu is moved into the manager. Moving the unique_ptr
        // does not move the menu itself, so the reference stays good while the manager owns it.
        Tavo::Menu& files = *menu;
        Menus()->RegisterCustomMenu(std::move(menu));
        Menus()->SetLockSave(true);
        files.TurnOnMenu(false);
        EXPECT_EQ(files.GetElementWithName("SaveButton")->IsVisible(), std::string(title) == "Files")
            << title;
        files.TurnOffMenu(false);
        // Lifting the lock shows the button in both menus, and it also leaves the lock open for
        // the next pass of the loop.
        Menus()->SetLockSave(false);
        files.TurnOnMenu(false);
        EXPECT_TRUE(files.GetElementWithName("SaveButton")->IsVisible()) << title;
    }
}

TEST_F(MenuRuntimeTest, ADragHandleMovesACanvasMenusContentsAndKeepsThemOnScreen) {
    OpenMenusGame();
    Tavo::Menu& pause = MenuNamed("Pause");
    auto handle = std::make_unique<Tavo::MenuDrag>();
    handle->title = "Handle";
    handle->linkedUiID = 503;  // the name box serves as the handle
    // The handle is bound while the test still owns it; after the move into the menu's elements
    // the local pointer is null. Binding by hand is needed because the menu was bound when the
    // game opened.
    ASSERT_TRUE(handle->BindUI(pause, *pause.CanvasObject()));
    pause.elements.push_back(std::move(handle));
    pause.TurnOnMenu(false);
    RunFrames(1);
    // Finds the object and reads its rectangle on each call, because the drag moves the contents
    // between the checks.
    const auto screenRectOf = [](const char* path) {
        return Engine::RectTransform::Of(*Engine::World::Instance().FindByPath(path))->GetScreenRect();
    };
    const Engine::Rect resumeBefore = screenRectOf("PauseCanvas/Resume");
    const Engine::Rect nameBefore = screenRectOf("PauseCanvas/Name");
    const Engine::Vector2 grip{nameBefore.x + nameBefore.width / 2.0f,
                               nameBefore.y + nameBefore.height / 2.0f};

    // Each event gets a frame of its own, so the press is handled before the movement that follows
    // it.
    const auto touch = [this](Engine::InputEvent event) {
        const std::vector<Engine::InputEvent> events = {event};
        GetRuntime().QueueInput(events);
        RunFrames(1);
    };
    touch(Engine::InputEvents::TouchDown{0, grip});
    // The handle is gripped at its centre and moved by (50, -30). The other contents and the
    // handle itself must shift by the same amount.
    touch(Engine::InputEvents::TouchMove{0, grip + Engine::Vector2(50.0f, -30.0f)});
    EXPECT_NEAR(screenRectOf("PauseCanvas/Resume").x, resumeBefore.x + 50.0f, 0.5f);
    EXPECT_NEAR(screenRectOf("PauseCanvas/Resume").y, resumeBefore.y - 30.0f, 0.5f);
    EXPECT_NEAR(screenRectOf("PauseCanvas/Name").x, nameBefore.x + 50.0f, 0.5f);
    // Far past the right edge: the contents stop at the screen's edge.
    touch(Engine::InputEvents::TouchMove{0, grip + Engine::Vector2(5000.0f, -30.0f)});
    // The handle need not be the part that touches the edge, so the rightmost edge of all three
    // elements is compared with the screen width.
    float right = 0.0f;
    for (const char* path : {"PauseCanvas/Resume", "PauseCanvas/Save", "PauseCanvas/Name"})
        right = std::max(right, screenRectOf(path).x + screenRectOf(path).width);
    EXPECT_NEAR(right, static_cast<float>(Engine::Screen::Width()), 0.5f);
    // Ends the touch so that the drag does not stay open after the test.
    touch(Engine::InputEvents::TouchUp{0, grip});
}

TEST_F(MenuRuntimeTest, ElementVisibilityRaisesOneEventPerChange) {
    OpenMenusGame();
    EventRecorder events;
    events.Record(Tavo::EventManager::OnMenuElementHide);
    events.Record(Tavo::EventManager::OnMenuElementShow);
    Tavo::MenuElement* heading = MenuNamed("Notes").GetElementWithName("Heading");
    // Three calls make two events: the second call hides what is already hidden and raises
    // nothing.
    heading->SetVisible(false);
    heading->SetVisible(false);
    heading->SetVisible(true);
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"OnMenuElementHide", "OnMenuElementShow"}));
}

TEST_F(MenuRuntimeTest, AVariableLabelShowsTheValueAsPlainText) {
    OpenMenusGame();
    Tavo::Menu& notes = MenuNamed("Notes");
    notes.TurnOnMenu(false);
    RunFrames(1);
    auto* quest = dynamic_cast<Tavo::MenuLabel*>(notes.GetElementWithName("Quest"));
    ASSERT_NE(quest, nullptr);
    // The tags in the variable's value come through as typed characters.
    EXPECT_EQ(quest->ShownText(), "Find the <b>key</b>");
}

TEST_F(MenuRuntimeTest, TypedTextIsFilteredAndCutToTheLimit) {
    OpenMenusGame();
    auto* name = dynamic_cast<Tavo::MenuInput*>(MenuNamed("Pause").GetElementWithName("Name"));
    ASSERT_NE(name, nullptr);
    // Filtering comes before the cut: the text becomes Abcvar0, and its first four characters are
    // Abcv. Cutting first would leave only Ab. The brackets are dropped like other signs, so the
    // token stays plain letters and is not replaced by a variable's value.
    name->SetLabel("A-b c[var:0]");
    EXPECT_EQ(name->GetContents(), "Abcv");  // alphanumeric, no spaces, four characters
}

TEST_F(MenuRuntimeTest, ATemplateCanvasIsMadeAtStartAndItsButtonWorks) {
    OpenMenusGame();
    Tavo::Menu& hud = MenuNamed("Hud");
    ASSERT_NE(hud.CanvasObject(), nullptr);
    EXPECT_TRUE(hud.CanvasObject()->SurvivesSceneChanges());
    EXPECT_TRUE(hud.IsOn());  // enabled on start
    Tap({50.0f, 50.0f});      // its "Notes" button in the bottom-left corner
    // 40 frames outlast the 0.5 s fade of Notes, which takes 30.
    RunFrames(40);
    EXPECT_TRUE(MenuNamed("Notes").IsOn());
    // Rebuilding the menus destroys the canvas made from the template and makes a new one.
    const Engine::Handle<Engine::SceneObject> old(hud.CanvasObject());
    Menus()->RebuildMenus(Tavo::KickStarter::menuManager());
    // The frame lets the destruction of the old canvas take effect.
    RunFrames(1);
    EXPECT_EQ(old.Get(), nullptr);
    // The menu is looked up again by name, since hud was taken before the rebuild.
    EXPECT_NE(MenuNamed("Hud").CanvasObject(), nullptr);
}

TEST_F(MenuRuntimeTest, SavedMenuStateRestoresLocksVisibilityAndElements) {
    OpenMenusGame();
    MenuNamed("Notes").TurnOnMenu(false);
    MenuNamed("Notes").GetElementWithName("Heading")->SetVisible(false);
    // Unlocked before saving, so the saved text has False for each menu and loading has a lock to
    // remove.
    MenuNamed("Locked").isLocked = false;
    Tavo::MainData saved;
    Menus()->SaveMainData(saved);
    EXPECT_EQ(saved.menuLockData, "0:False|1:False|2:False|3:False|4:False|5:False");
    // Menu 1, InGame, is on but has no entry, because only manually controlled menus are saved.
    // Notes and Hud are the two that are on.
    EXPECT_EQ(saved.menuVisibilityData, "0:False|2:True|3:False|4:False|5:True");

    // Each of the three saved changes is undone, so the checks after loading can pass only if the
    // data restores them.
    MenuNamed("Notes").TurnOffMenu(false);
    MenuNamed("Notes").GetElementWithName("Heading")->SetVisible(true);
    MenuNamed("Locked").isLocked = true;
    Menus()->LoadMainData(saved);
    EXPECT_TRUE(MenuNamed("Notes").IsOn());
    EXPECT_FALSE(MenuNamed("Notes").GetElementWithName("Heading")->IsVisible());
    EXPECT_FALSE(MenuNamed("Locked").isLocked);
}

TEST_F(MenuRuntimeTest, ZoomGrowsTheMenuAndAZeroSizeScreenLaysNothingOut) {
    OpenMenusGame();
    Tavo::Menu& notes = MenuNamed("Notes");
    notes.transitionType = Tavo::MenuTransition::Zoom;
    notes.TurnOnMenu(true);
    // Half of the 0.5 s fade. The wide bounds ask only that the zoom is clearly under way, not for
    // an exact curve.
    RunFrames(15);
    EXPECT_GT(notes.ZoomAmount(), 0.3f);
    EXPECT_LT(notes.ZoomAmount(), 0.7f);
    RunFrames(30);
    EXPECT_FLOAT_EQ(notes.ZoomAmount(), 1.0f);
    // A minimised window: the layout stays finite (no division by a zero size).
    Engine::Screen::SetSize(0, 0);
    notes.Recalculate();
    RunFrames(2);
    EXPECT_TRUE(std::isfinite(notes.GetRect().width) && std::isfinite(notes.GetRect().height));
    EXPECT_TRUE(std::isfinite(notes.PanOffset().x) && std::isfinite(notes.PanOffset().y));
    // The screen size is global state, so it is set back for the tests that run after this one.
    Engine::Screen::SetSize(1280, 720);
}

TEST_F(MenuRuntimeTest, CanvasMenusHideForTheSaveScreenshotAndComeBack) {
    OpenMenusGame();
    Tavo::Menu& pause = MenuNamed("Pause");
    pause.TurnOnMenu(false);
    // The backup hides the canvas object directly and does not turn the menu off, so no fade or
    // change of game state comes with the screenshot.
    Menus()->PreScreenshotBackup();
    EXPECT_FALSE(pause.CanvasObject()->IsActiveSelf());
    EXPECT_TRUE(pause.IsEnabled());  // only its canvas is hidden
    Menus()->PostScreenshotBackup();
    EXPECT_TRUE(pause.CanvasObject()->IsActiveSelf());
    // A menu that was off stays off.
    pause.TurnOffMenu(false);
    // Restoring must follow the state of the menu: switching each canvas back on would show a menu
    // that was closed.
    Menus()->PreScreenshotBackup();
    Menus()->PostScreenshotBackup();
    EXPECT_FALSE(pause.CanvasObject()->IsActiveSelf());
}

TEST_F(MenuRuntimeTest, CrossFadingToALockedMenuOnlyWarnsAndForcingOffSkipsTheLists) {
    OpenMenusGame();
    Engine::ScopedLogCapture log;
    // The lock is checked before anything is turned off, so a refused crossfade leaves the current
    // menu on.
    Menus()->CrossFade(&MenuNamed("Locked"));
    EXPECT_TRUE(log.Contains("Cannot crossfade to menu Locked as it is locked."));
    EXPECT_TRUE(MenuNamed("InGame").IsOn());
    MenuNamed("Pause").TurnOnMenu(false);
    MenuNamed("Notes").TurnOnMenu(false);
    // Both menus are on at this point; Notes does not pause the game, so the flag spares it.
    Menus()->ForceOffAllMenus(true);  // only the pausing ones
    EXPECT_TRUE(MenuNamed("Pause").IsOff());
    EXPECT_TRUE(MenuNamed("Notes").IsOn());
}

TEST_F(MenuRuntimeTest, AMenuLinkMirrorsItsElementAndClicksIt) {
    // The capture starts before the game opens, as the message about the Quit element is logged
    // during the start-up.
    Engine::ScopedLogCapture log;
    OpenMenusGame();
    EXPECT_TRUE(log.Contains("Cannot find Menu Element with name: Quit on Menu: Pause"));
    Engine::SceneObject* mirror = Engine::World::Instance().FindByPath("PauseMirror");
    ASSERT_NE(mirror, nullptr);
    auto* link = mirror->GetComponent<Tavo::MenuLink>();
    ASSERT_NE(link, nullptr);
    // The link copies the label of its element in the frame update, so a few frames must pass
    // before the text is checked.
    RunFrames(3);
    EXPECT_EQ(mirror->GetComponent<Engine::Text>()->text, "||");
    EXPECT_TRUE(link->IsVisible());
    link->Interact();  // the in-game pause button: opens the pause menu
    // Long enough for the pause menu's 0.5 s fade, which runs on although the game is now paused.
    RunFrames(40);
    EXPECT_TRUE(MenuNamed("Pause").IsOn());
    EXPECT_FALSE(link->IsVisible());  // the in-game menu went when the game paused
}

}  // namespace
}  // namespace TavoTest
