#pragma once
// Runs the menus test game (tests/fixtures/menus/game) headless: a pause menu on a scene canvas
// opened by the "Menu" key, a Native in-game menu with a pause button, a Native notes menu with a
// label, an inventory box and a variable label, a locked menu and a menu whose template is missing.

#include <vector>

#include "engine/input/InputEvents.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {

class MenusFixture : public FrameworkFixture {
protected:
    void OpenMenusGame() {
        ASSERT_TRUE(OpenContent("menus/game"));
        ASSERT_TRUE(OpenScene("Start"));
        RunFrames(2);
        ASSERT_NE(Menus(), nullptr);
    }
    static Tavo::PlayerMenus* Menus() { return Tavo::KickStarter::playerMenus(); }
    static Tavo::Menu& MenuNamed(const char* title) {
        Tavo::Menu* menu = Menus()->FindMenu(title);
        EXPECT_NE(menu, nullptr) << title;
        return *menu;
    }
    static Tavo::GameState State() { return Tavo::KickStarter::stateHandler()->gameState(); }

    // A tap: down in one frame, up in the next.
    void Tap(Engine::Vector2 point) {
        const std::vector<Engine::InputEvent> down = {Engine::InputEvents::TouchDown{0, point}};
        GetRuntime().QueueInput(down);
        RunFrames(1);
        const std::vector<Engine::InputEvent> up = {Engine::InputEvents::TouchUp{0, point}};
        GetRuntime().QueueInput(up);
        RunFrames(1);
    }
    void PressKey(Engine::Key key) {
        const std::vector<Engine::InputEvent> down = {Engine::InputEvents::KeyDown{key}};
        GetRuntime().QueueInput(down);
        RunFrames(1);
        const std::vector<Engine::InputEvent> up = {Engine::InputEvents::KeyUp{key}};
        GetRuntime().QueueInput(up);
        RunFrames(1);
    }
    // The centre of the pause menu's "Resume" button (screen centre, canvas in pixels).
    static constexpr Engine::Vector2 kResumePoint{640.0f, 360.0f};
};

}  // namespace TavoTest
