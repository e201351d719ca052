// The menu Actions against the menus test game: turning on only manually controlled menus, locking
// with and without a fade, hiding elements, the checks (false for what is missing), filling an
// input box and the warnings for missing menus and elements.

#include <gtest/gtest.h>

#include "engine/log/ScopedLogCapture.h"
#include "tavo/actions/library/menu/ActionMenuCheck.h"
#include "tavo/actions/library/menu/ActionMenuElements.h"
#include "tavo/actions/library/menu/ActionMenuState.h"
#include "tavo/menus/elements/MenuInput.h"
#include "tavo/menus/elements/MenuInventoryBox.h"
#include "tests/tavo/menus/MenusFixture.h"

namespace TavoTest {
namespace {

using Tavo::MenuChangeType;

class MenuActionsTest : public MenusFixture {
protected:
    static float RunState(MenuChangeType type, const char* menu, const char* element = "", bool fade = false,
                          bool wait = false) {
        Tavo::ActionMenuState action;
        action.changeType = type;
        action.menuToChange = menu;
        action.elementToChange = element;
        action.doFade = fade;
        action.willWait = wait;
        return action.Run();
    }
};

TEST_F(MenuActionsTest, TurnOnIsOnlyForManuallyControlledMenus) {
    OpenMenusGame();
    Engine::ScopedLogCapture log;
    MenuNamed("InGame").ForceOff(true);
    RunState(MenuChangeType::TurnOnMenu, "InGame");
    EXPECT_TRUE(MenuNamed("InGame").IsOff());
    EXPECT_TRUE(log.Contains("Can only turn on Menus with an Appear Type of Manual, OnInputKey, OnContainer or "
                             "OnViewDocument - did you mean 'Unlock Menu'?"));
    RunState(MenuChangeType::TurnOnMenu, "Notes");
    EXPECT_TRUE(MenuNamed("Notes").IsOn());
    RunState(MenuChangeType::TurnOnMenu, "Nowhere");
    EXPECT_TRUE(log.Contains("Could not find menu of name 'Nowhere'"));
    log.Clear();
    RunState(MenuChangeType::TurnOnMenu, "");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(MenuActionsTest, AWaitingFadeWaitsItsDurationAndLockingFadesOutFirst) {
    OpenMenusGame();
    EXPECT_FLOAT_EQ(RunState(MenuChangeType::TurnOnMenu, "Notes", "", true, true), 0.5f);
    RunFrames(40);
    EXPECT_TRUE(MenuNamed("Notes").IsOn());
    EXPECT_FLOAT_EQ(RunState(MenuChangeType::LockMenu, "Notes", "", true, true), 0.5f);
    EXPECT_TRUE(MenuNamed("Notes").isLocked);
    EXPECT_TRUE(MenuNamed("Notes").IsEnabled());  // a locked menu still finishes its fade-out
    RunFrames(40);
    EXPECT_FALSE(MenuNamed("Notes").IsEnabled());
    RunState(MenuChangeType::UnlockMenu, "Notes");
    EXPECT_FALSE(MenuNamed("Notes").isLocked);
}

TEST_F(MenuActionsTest, ChecksAreFalseForWhatIsMissing) {
    OpenMenusGame();
    Tavo::ActionMenuCheck check;
    check.menuToCheck = "Nowhere";
    EXPECT_FALSE(check.CheckCondition());
    check.menuToCheck = "InGame";
    EXPECT_TRUE(check.CheckCondition());
    check.checkType = Tavo::MenuCheckType::MenuIsLocked;
    check.menuToCheck = "Locked";
    EXPECT_TRUE(check.CheckCondition());
    check.checkType = Tavo::MenuCheckType::ElementIsVisible;
    check.menuToCheck = "Notes";
    check.elementToCheck = "Heading";
    EXPECT_TRUE(check.CheckCondition());
    RunState(MenuChangeType::HideMenuElement, "Notes", "Heading");
    EXPECT_FALSE(check.CheckCondition());
    check.elementToCheck = "Nothing";
    EXPECT_FALSE(check.CheckCondition());

    auto* items = dynamic_cast<Tavo::MenuInventoryBox*>(MenuNamed("Notes").GetElementWithName("Items"));
    ASSERT_NE(items, nullptr);
    items->SetItems({{1, "Key", 1}, {2, "Map", 1}, {3, "Pen", 1}});
    Tavo::ActionMenuSlotCheck slots;
    slots.menuToCheck = "Notes";
    slots.elementToCheck = "Items";
    slots.numToCheck = 2;
    EXPECT_TRUE(slots.CheckCondition());  // two slots of three items
    slots.intCondition = Tavo::IntCondition::MoreThan;
    EXPECT_FALSE(slots.CheckCondition());
    slots.elementToCheck = "Nothing";
    EXPECT_FALSE(slots.CheckCondition());
}

TEST_F(MenuActionsTest, AnInputBoxIsFilledThroughItsFilters) {
    OpenMenusGame();
    Engine::ScopedLogCapture log;
    Tavo::ActionMenuSetInputBox set;
    set.menuName = "Pause";
    set.elementName = "Name";
    set.newLabel = "Jo hn!!";
    set.Run();
    auto* name = dynamic_cast<Tavo::MenuInput*>(MenuNamed("Pause").GetElementWithName("Name"));
    EXPECT_EQ(name->GetContents(), "John");
    set.setMenuInputBoxSource = Tavo::SetMenuInputBoxSource::FromGlobalVariable;
    set.varID = 0;  // "Find the <b>key</b>"
    set.Run();
    EXPECT_EQ(name->GetContents(), "Find");
    set.elementName = "Resume";  // not an input box
    set.Run();
    EXPECT_TRUE(log.Contains("Cannot find Element 'Resume' within Menu 'Pause'"));

    Tavo::ActionMenuJournal journal;
    journal.menuToChange = "Notes";
    journal.elementToChange = "Diary";
    journal.Run();
    EXPECT_TRUE(log.Contains("Could not find menu element of name 'Diary' inside 'Notes'"));
}

}  // namespace
}  // namespace TavoTest
