// ActionSystemLock switches exactly the systems it names and leaves the NoChange ones as they are;
// it also drives the save lock, the movement method and the keyboard menu control.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tavo/actions/library/engine/ActionSystemLock.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {
namespace {

using Tavo::ActionSystemLock;
using Tavo::LockType;
using Tavo::StateHandler;

struct SystemSwitch {
    std::string name;
    LockType ActionSystemLock::*field;
    std::function<bool(const StateHandler&)> isOn;
};

const std::vector<SystemSwitch>& Switches() {
    static const std::vector<SystemSwitch> switches = {
        {"cursor", &ActionSystemLock::cursorLock, [](const StateHandler& s) { return !s.IsCursorOff(); }},
        {"input", &ActionSystemLock::inputLock, [](const StateHandler& s) { return !s.IsInputOff(); }},
        {"interaction", &ActionSystemLock::interactionLock,
         [](const StateHandler& s) { return s.CanInteract(); }},
        {"draggables", &ActionSystemLock::draggableLock,
         [](const StateHandler& s) { return s.CanInteractWithDraggables(); }},
        {"menus", &ActionSystemLock::menuLock, [](const StateHandler& s) { return !s.IsMenuOff(); }},
        {"movement", &ActionSystemLock::movementLock,
         [](const StateHandler& s) { return !s.MovementIsOff(); }},
        {"camera", &ActionSystemLock::cameraLock, [](const StateHandler& s) { return !s.IsCameraOff(); }},
        {"triggers", &ActionSystemLock::triggerLock,
         [](const StateHandler& s) { return !s.AreTriggersDisabled(); }},
        {"player", &ActionSystemLock::playerLock, [](const StateHandler& s) { return !s.IsPlayerOff(); }},
    };
    return switches;
}

using SystemLockTest = ActionsFixture;

TEST_F(SystemLockTest, EachLockSwitchesItsOwnSystemOnly) {
    StateHandler& state = *Tavo::KickStarter::stateHandler();
    for (const SystemSwitch& target : Switches()) {
        ActionSystemLock lock;
        lock.*target.field = LockType::Disabled;
        EXPECT_EQ(lock.Run(), 0.0f);
        for (const SystemSwitch& other : Switches())
            EXPECT_EQ(other.isOn(state), &other != &target) << target.name << " disabled; " << other.name;

        lock.*target.field = LockType::Enabled;
        lock.Run();
        EXPECT_TRUE(target.isOn(state)) << target.name << " enabled again";
    }
}

TEST_F(SystemLockTest, NoChangeLeavesASwitchedOffSystemOff) {
    StateHandler& state = *Tavo::KickStarter::stateHandler();
    ActionSystemLock off;
    off.inputLock = LockType::Disabled;
    off.cameraLock = LockType::Disabled;
    off.Run();
    ActionSystemLock onlyInput;
    onlyInput.inputLock = LockType::Enabled;
    onlyInput.Run();
    EXPECT_FALSE(state.IsInputOff());
    EXPECT_TRUE(state.IsCameraOff());
}

TEST_F(SystemLockTest, SaveLockDisabledLocksSavingAndEnabledUnlocksIt) {
    ActionSystemLock lock;
    lock.saveLock = LockType::Disabled;
    lock.Run();
    EXPECT_TRUE(Menus().lockSave);
    lock.saveLock = LockType::Enabled;
    lock.Run();
    EXPECT_FALSE(Menus().lockSave);
}

TEST_F(SystemLockTest, ChangingTheMovementMethodSetsTheSettingAndTheCursorLock) {
    auto* input = Tavo::KickStarter::playerInput();
    ASSERT_NE(input, nullptr);
    ActionSystemLock lock;
    lock.changeMovementMethod = true;
    lock.newMovementMethod = Tavo::MovementMethod::FirstPerson;
    lock.Run();
    EXPECT_EQ(Tavo::KickStarter::settingsManager()->movementMethod, Tavo::MovementMethod::FirstPerson);
    EXPECT_TRUE(input->toggleCursorOn);

    lock.newMovementMethod = Tavo::MovementMethod::PointAndClick;
    lock.Run();
    EXPECT_FALSE(input->toggleCursorOn);
}

TEST_F(SystemLockTest, KeyboardMenuControlChangesOnlyWhenNotPlayedByTouch) {
    auto* input = Tavo::KickStarter::playerInput();
    Tavo::SettingsManager* settings = Tavo::KickStarter::settingsManager();
    ASSERT_EQ(settings->inputMethod, Tavo::InputMethod::TouchScreen);
    ActionSystemLock lock;
    lock.keyboardGameplayMenusLock = LockType::Enabled;
    lock.Run();
    EXPECT_FALSE(input->canKeyboardControlMenusDuringGameplay);

    settings->inputMethod = Tavo::InputMethod::KeyboardOrController;
    lock.Run();
    EXPECT_TRUE(input->canKeyboardControlMenusDuringGameplay);
    lock.keyboardGameplayMenusLock = LockType::Disabled;
    lock.Run();
    EXPECT_FALSE(input->canKeyboardControlMenusDuringGameplay);
}

}  // namespace
}  // namespace TavoTest
