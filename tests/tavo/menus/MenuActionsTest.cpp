// The menu Actions against the menus test game: turning on only manually controlled menus, locking
// with and without a fade, hiding elements, the checks (false for what is missing), filling an
// input box and the warnings for missing menus and elements.

#include <gtest/gtest.h>

#include "engine/log/ScopedLogCapture.h"
#include "tavo/actions/library/menu/ActionMenuCheck.h"
#include "tavo/actions/library/menu/ActionMenuElements.h"
#include "tavo/actions/library/menu/ActionMenuState.h"
#include "tavo/kernel/MainData.h"
#include "tavo/menus/elements/MenuInput.h"
#include "tavo/menus/elements/MenuInventoryBox.h"
#include "tavo/menus/elements/MenuJournal.h"
#include "tests/tavo/menus/MenusFixture.h"

namespace TavoTest {
namespace {

using Tavo::MenuChangeType;

// Menu Actions are filled in by hand and run directly, without an action list around them, and
// their effect is read from the menus or from the captured log. RunState does this for the
// state-changing Action; the checks, the input box and the journal Actions are set up inside the
// tests. Each test opens the menus game first, because the Actions find menus and elements by name
// in what is loaded.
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
    // The menu is forced off first, so that the refused turn-on can be seen: it has to stay off.
    MenuNamed("InGame").ForceOff(true);
    RunState(MenuChangeType::TurnOnMenu, "InGame");
    EXPECT_TRUE(MenuNamed("InGame").IsOff());
    EXPECT_TRUE(
        log.Contains("Can only turn on Menus with an Appear Type of Manual, OnInputKey, OnContainer or "
                     "OnViewDocument - did you mean 'Unlock Menu'?"));
    RunState(MenuChangeType::TurnOnMenu, "Notes");
    EXPECT_TRUE(MenuNamed("Notes").IsOn());
    RunState(MenuChangeType::TurnOnMenu, "Nowhere");
    EXPECT_TRUE(log.Contains("Could not find menu of name 'Nowhere'"));
    // The warnings logged so far are dropped, so the count of zero concerns only the empty name.
    // An empty name does nothing and says nothing, while an unknown one is reported.
    log.Clear();
    RunState(MenuChangeType::TurnOnMenu, "");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(MenuActionsTest, AWaitingFadeWaitsItsDurationAndLockingFadesOutFirst) {
    OpenMenusGame();
    // With both the fade and the wait asked for, Run returns the seconds to wait, here the menu's
    // half-second fade.
    EXPECT_FLOAT_EQ(RunState(MenuChangeType::TurnOnMenu, "Notes", "", true, true), 0.5f);
    // Forty frames are enough for the half-second fade to finish, so the menu is fully on before
    // it is locked.
    RunFrames(40);
    EXPECT_TRUE(MenuNamed("Notes").IsOn());
    EXPECT_FLOAT_EQ(RunState(MenuChangeType::LockMenu, "Notes", "", true, true), 0.5f);
    // The lock flag is set at once, while the menu itself goes off only when its fade has ended.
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
    // The same check object is reused with one field changed at a time, so whatever is not set
    // again carries over from the step before.
    EXPECT_TRUE(check.CheckCondition());
    check.checkType = Tavo::MenuCheckType::MenuIsLocked;
    check.menuToCheck = "Locked";
    EXPECT_TRUE(check.CheckCondition());
    check.checkType = Tavo::MenuCheckType::ElementIsVisible;
    check.menuToCheck = "Notes";
    check.elementToCheck = "Heading";
    EXPECT_TRUE(check.CheckCondition());
    // Hiding affects the element alone. The check turns false although its menu and element names
    // are unchanged.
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
    // The box shows two slots, and two is not more than two.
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
    // The space and the exclamation marks are filtered out of the new text, which leaves "John".
    EXPECT_EQ(name->GetContents(), "John");
    set.setMenuInputBoxSource = Tavo::SetMenuInputBoxSource::FromGlobalVariable;
    set.varID = 0;  // "Find the <b>key</b>"
    set.Run();
    // The same filters apply to text from a variable. The result ends after four characters:
    // without its spaces the text would begin "Findthe", and only "Find" is kept.
    EXPECT_EQ(name->GetContents(), "Find");
    set.elementName = "Resume";  // not an input box
    set.Run();
    // An element of the wrong type is reported in the same words as one that is not there.
    EXPECT_TRUE(log.Contains("Cannot find Element 'Resume' within Menu 'Pause'"));

    Tavo::ActionMenuJournal journal;
    journal.menuToChange = "Notes";
    journal.elementToChange = "Ledger";
    journal.Run();
    EXPECT_TRUE(log.Contains("Could not find menu element of name 'Ledger' inside 'Notes'"));
}

TEST_F(MenuActionsTest, JournalPagesAreAddedTurnedRemovedAndSaved) {
    OpenMenusGame();
    Engine::ScopedLogCapture log;
    auto* diary = dynamic_cast<Tavo::MenuJournal*>(MenuNamed("Notes").GetElementWithName("Diary"));
    ASSERT_NE(diary, nullptr);
    // A new Action for each page keeps the onlyNew setting of one call from leaking into the next.
    auto addPage = [](const char* text, int lineID, bool onlyNew = false) {
        Tavo::ActionMenuState add;
        add.changeType = MenuChangeType::AddJournalPage;
        add.menuToChange = "Notes";
        add.elementToChange = "Diary";
        add.journalText = text;
        add.lineID = lineID;
        add.onlyAddNewJournal = onlyNew;
        add.Run();
    };
    addPage("Day three.", 12);
    // The diary starts with two authored pages, so the first added page makes three.
    EXPECT_EQ(diary->pages.size(), 3u);
    EXPECT_EQ(diary->GetLabel(0, 0), "Day three.");  // a new page is turned to
    addPage("Day two again.", 11, true);             // its line is there already
    EXPECT_EQ(diary->pages.size(), 3u);
    // An empty text adds no page. The count of three after "Unsaved." has been added and removed
    // again confirms it.
    addPage("", 13);
    EXPECT_TRUE(log.Contains("No journal text to add!"));
    // A page with the line ID -1 is still added and shown, but a save has no number by which to
    // record it.
    addPage("Unsaved.", -1);
    EXPECT_TRUE(
        log.Contains("The new Journal page has no ID number, and will not be included in save game files"));
    Tavo::ActionMenuState notAJournal;
    notAJournal.changeType = MenuChangeType::AddJournalPage;
    notAJournal.menuToChange = "Notes";
    notAJournal.elementToChange = "Heading";
    notAJournal.journalText = "x";
    notAJournal.Run();
    EXPECT_TRUE(log.Contains("'Heading' is not a journal!"));

    Tavo::ActionMenuState remove;
    remove.changeType = MenuChangeType::RemoveJournalPage;
    remove.menuToChange = "Notes";
    remove.elementToChange = "Diary";
    // The removal method is left at its default, which takes out the page being shown. Adding
    // "Unsaved." had turned the diary to it.
    remove.Run();  // the page shown: "Unsaved."
    EXPECT_EQ(diary->pages.size(), 3u);

    Tavo::ActionMenuJournal turn;
    turn.menuToChange = "Notes";
    turn.elementToChange = "Diary";
    turn.setJournalPage = Tavo::SetJournalPage::SetHere;
    // Page numbers count from 1 here, so 2 shows the second page, at index 1 of the list.
    turn.pageNumber = 2;
    turn.Run();
    EXPECT_EQ(diary->GetLabel(0, 0), "Day two.");

    Tavo::MainData saved;
    Menus()->SaveMainData(saved);
    // The page line IDs are joined by tildes in page order, and the last field is the page shown.
    // Texts are not saved.
    EXPECT_EQ(saved.menuJournalData, "2:3:10~11~12:2");
    remove.removeJournalPageMethod = Tavo::RemoveJournalPageMethod::RemoveAllPages;
    remove.Run();
    EXPECT_TRUE(diary->pages.empty());
    // A journal without pages must give an empty label rather than read a page that is not there.
    EXPECT_EQ(diary->GetLabel(0, 0), "");
    // Loading rebuilds the pages from their saved IDs, so it works although the list has just been
    // emptied, and it returns to the page that was shown.
    Menus()->LoadMainData(saved);
    ASSERT_EQ(diary->pages.size(), 3u);
    EXPECT_EQ(diary->GetLabel(0, 0), "Day two.");
    EXPECT_EQ(diary->pages[2].text, "");  // a page added at run time has no authored text to restore
}

}  // namespace
}  // namespace TavoTest
