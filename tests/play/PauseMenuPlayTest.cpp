// The sample's room with its menus, played headless: the in-game menu button in the corner and the
// Menu key open the pause menu (the game is Paused, time stops, the in-game menu and the subtitle
// go; its inventory box lists the carried items), its Resume button and the key close it again (Normal, time
// runs), and a tap a menu takes never reaches the scene.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/menus/elements/MenuInventoryBox.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {
namespace {

using Tavo::GameState;

// Screen points (pixels from the bottom-left of the 1280 x 720 screen).
constexpr Engine::Vector2 kPauseCornerButton{1216.0f, 676.0f};
constexpr Engine::Vector2 kResumeButton{640.0f, 235.0f};
constexpr Engine::Vector2 kDetective{390.0f, 240.0f};

class PauseMenuPlayTest : public FrameworkFixture {
protected:
    void OpenRoom() {
        ASSERT_TRUE(OpenContent("../../content/sample"));
        ASSERT_TRUE(OpenScene("Room"));
        RunFrames(10);
        ASSERT_NE(Tavo::KickStarter::playerMenus(), nullptr);
    }
    static GameState State() { return Tavo::KickStarter::stateHandler()->gameState(); }
    static Tavo::Menu& MenuNamed(const char* title) {
        return *Tavo::KickStarter::playerMenus()->FindMenu(title);
    }
    void Tap(Engine::Vector2 point) {
        const std::vector<Engine::InputEvent> down = {Engine::InputEvents::TouchDown{0, point}};
        GetRuntime().QueueInput(down);
        RunFrames(1);
        const std::vector<Engine::InputEvent> up = {Engine::InputEvents::TouchUp{0, point}};
        GetRuntime().QueueInput(up);
        RunFrames(1);
    }
    void PressEscape() {
        const std::vector<Engine::InputEvent> down = {Engine::InputEvents::KeyDown{Engine::Key::Escape}};
        GetRuntime().QueueInput(down);
        RunFrames(1);
        const std::vector<Engine::InputEvent> up = {Engine::InputEvents::KeyUp{Engine::Key::Escape}};
        GetRuntime().QueueInput(up);
        RunFrames(1);
    }
    static bool ShownOnScreen(const char* title) {
        const Engine::SceneObject* canvas = MenuNamed(title).CanvasObject();
        return canvas && canvas->IsActiveInHierarchy();
    }
};

TEST_F(PauseMenuPlayTest, TheCornerButtonPausesAndResumeUnpauses) {
    OpenRoom();
    EXPECT_EQ(State(), GameState::Normal);
    EXPECT_TRUE(ShownOnScreen("InGame"));
    EXPECT_TRUE(ShownOnScreen("Subtitles"));
    EXPECT_FALSE(ShownOnScreen("Pause"));
    EXPECT_TRUE(MenuNamed("Status").IsEnabled());  // drawn by the framework

    RunFrames(60);  // the arrival cutscene's slow-motion is over
    ASSERT_DOUBLE_EQ(Engine::Time::TimeScale(), 1.0);
    Tap(kPauseCornerButton);
    RunFrames(45);  // the status menu fades out, then the pause menu fades in (a quarter-second each)
    EXPECT_EQ(State(), GameState::Paused);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 0.0);
    EXPECT_TRUE(MenuNamed("Pause").IsVisible());
    EXPECT_FALSE(ShownOnScreen("InGame"));
    EXPECT_FALSE(ShownOnScreen("Subtitles"));
    EXPECT_FALSE(MenuNamed("Status").IsEnabled());
    // The inventory box lists what the detective carries, in its slot buttons' texts.
    auto* items = dynamic_cast<Tavo::MenuInventoryBox*>(MenuNamed("Pause").GetElementWithName("Items"));
    ASSERT_NE(items, nullptr);
    ASSERT_GT(items->GetNumSlots(), 0);
    const Engine::SceneObject* firstSlot =
        Engine::World::Instance().FindByPath("PauseCanvas/Panel/Slot1/Label");
    ASSERT_NE(firstSlot, nullptr);
    EXPECT_EQ(firstSlot->GetComponent<Engine::Text>()->text, items->GetLabel(0, 0));
    EXPECT_FALSE(items->GetLabel(0, 0).empty());

    Tap(kResumeButton);
    RunFrames(30);
    EXPECT_EQ(State(), GameState::Normal);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 1.0);
    EXPECT_FALSE(ShownOnScreen("Pause"));
    EXPECT_TRUE(ShownOnScreen("InGame"));
    EXPECT_TRUE(ShownOnScreen("Subtitles"));
}

TEST_F(PauseMenuPlayTest, TheMenuKeyOpensAndClosesThePauseMenu) {
    OpenRoom();
    PressEscape();
    RunFrames(20);
    EXPECT_EQ(State(), GameState::Paused);
    EXPECT_TRUE(MenuNamed("Pause").IsVisible());
    PressEscape();
    RunFrames(20);
    EXPECT_EQ(State(), GameState::Normal);
    EXPECT_FALSE(ShownOnScreen("Pause"));
}

TEST_F(PauseMenuPlayTest, ATapThePauseMenuTakesNeverReachesTheScene) {
    OpenRoom();
    auto* input = Tavo::KickStarter::playerInput();
    ASSERT_NE(input, nullptr);
    Tap(kDetective);
    EXPECT_TRUE(input->ClickedRecently(false));  // the scene sees a tap on the room
    RunFrames(60);
    Tap(kPauseCornerButton);
    EXPECT_FALSE(input->ClickedRecently(false));  // the menu button's tap is the menu's
    RunFrames(45);
    ASSERT_EQ(State(), GameState::Paused);
    Tap(kDetective);  // on the pause menu's dimmed backdrop
    EXPECT_FALSE(input->ClickedRecently(false));
    EXPECT_EQ(State(), GameState::Paused);
}

}  // namespace
}  // namespace TavoTest
