// The menu rules that need no running game: which appear types are on in each game state, the four
// saved menu texts (exact strings, malformed pieces skipped), the input box's filters and limits,
// and the inventory box's slot offsets and scrolling.

#include <gtest/gtest.h>

#include <memory>

#include "engine/log/ScopedLogCapture.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/MenuAppearRules.h"
#include "tavo/menus/MenuSaveData.h"
#include "tavo/menus/MousewheelScrollingUI.h"
#include "tavo/menus/elements/MenuCycle.h"
#include "tavo/menus/elements/MenuInput.h"
#include "tavo/menus/elements/MenuInventoryBox.h"
#include "tavo/menus/elements/MenuLabel.h"
#include "tavo/menus/elements/MenuSlider.h"
#include "tavo/menus/elements/MenuTimer.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {
namespace {

using Tavo::AppearType;
using Tavo::GameState;
using Tavo::MenuWish;

// --- Appear types ------------------------------------------------------------------------------

struct AppearRow {
    // The four wishes stand in the same order as the states in the cases array below, so a new
    // state needs both a field and a case.
    AppearType type;
    MenuWish normal, cutscene, dialogOptions, paused;
};

TEST(MenuAppearRulesTest, WhichMenusAreOnInEachGameState) {
    const MenuWish K = MenuWish::Keep, On = MenuWish::On, Off = MenuWish::Off, Force = MenuWish::ForceOff;
    // Keep means the rule leaves the menu as it is: Manual gets it in each state, and OnInputKey
    // gets it because no context in this table has the toggle key down. DuringConversation asks
    // for ForceOff while paused, not the plain Off that the other types get.
    const AppearRow rows[] = {
        {AppearType::Manual, K, K, K, K},
        {AppearType::DuringConversation, Off, Off, On, Force},
        {AppearType::DuringGameplay, On, Off, Off, Off},
        {AppearType::DuringCutscene, Off, On, Off, Off},
        {AppearType::ExceptWhenPaused, On, On, On, Off},
        {AppearType::DuringGameplayAndConversations, On, Off, On, Off},
        {AppearType::OnInputKey, K, K, K, K},
        {AppearType::WhileLoading, Off, Off, Off, Off},
    };
    for (const AppearRow& row : rows) {
        Tavo::Menu menu;
        menu.appearType = row.type;
        const std::pair<GameState, MenuWish> cases[] = {{GameState::Normal, row.normal},
                                                        {GameState::Cutscene, row.cutscene},
                                                        {GameState::DialogOptions, row.dialogOptions},
                                                        {GameState::Paused, row.paused}};
        for (const auto& [state, wish] : cases) {
            // A fresh context per case keeps the flags of one state out of the next. The two flags
            // below are derived from the state: Normal gives true and false, Cutscene gives false
            // and true, DialogOptions and Paused give false for both.
            Tavo::MenuAppearContext context;
            context.gameState = state;
            context.inGameplay = state == GameState::Normal;
            context.gameplayBlocked = state == GameState::Cutscene;
            EXPECT_EQ(Tavo::AppearRuleWish(menu, context), wish)
                << "appear type " << static_cast<int>(row.type) << " in state " << static_cast<int>(state);
        }
    }
}

// One context serves the whole test and its flags pile up, so each step checks that the current
// type reads its own flag and ignores those left on by earlier steps.
TEST(MenuAppearRulesTest, KeysPointersAndSpeechDriveTheirMenus) {
    Tavo::Menu menu;
    Tavo::MenuAppearContext context;
    menu.appearType = AppearType::OnInputKey;
    context.toggleKeyDown = true;
    EXPECT_EQ(Tavo::AppearRuleWish(menu, context), MenuWish::Toggle);
    menu.appearType = AppearType::MouseOver;
    context.pointerInside = true;
    EXPECT_EQ(Tavo::AppearRuleWish(menu, context), MenuWish::On);
    // The pointer is still inside at this point, so the drag has to win over it.
    context.draggingMoveable = true;
    EXPECT_EQ(Tavo::AppearRuleWish(menu, context), MenuWish::Off);
    menu.appearType = AppearType::WhenSpeechPlays;
    context.speechShowing = true;
    EXPECT_EQ(Tavo::AppearRuleWish(menu, context), MenuWish::On);
    // Speech is still showing, so the pause alone turns the wish to Off, and showWhenPaused then
    // lifts just that block.
    context.gameState = GameState::Paused;
    EXPECT_EQ(Tavo::AppearRuleWish(menu, context), MenuWish::Off);
    menu.showWhenPaused = true;
    EXPECT_EQ(Tavo::AppearRuleWish(menu, context), MenuWish::On);
}

// Pausing and manual control are two separate questions about a type, each answered from the type
// alone without a menu or a context.
TEST(MenuAppearRulesTest, PausingAndManualTypes) {
    EXPECT_TRUE(Tavo::IsPausingAppearType(AppearType::Manual));
    EXPECT_TRUE(Tavo::IsPausingAppearType(AppearType::OnViewDocument));
    EXPECT_FALSE(Tavo::IsPausingAppearType(AppearType::DuringGameplay));
    EXPECT_FALSE(Tavo::IsPausingAppearType(AppearType::WhenSpeechPlays));
    EXPECT_TRUE(Tavo::IsManualControlledAppearType(AppearType::OnContainer));
    EXPECT_FALSE(Tavo::IsManualControlledAppearType(AppearType::OnInteraction));
}

// --- Saved texts -------------------------------------------------------------------------------

class MenuSaveDataTest : public ::testing::Test {
protected:
    // Three menus with IDs 0, 1, 2; menu 1 is locked; menus 0 and 2 have two elements each.
    void SetUp() override {
        for (int id = 0; id < 3; ++id) {
            auto menu = std::make_unique<Tavo::Menu>();
            menu->id = id;
            menu->isLocked = id == 1;
            // Menu 2 gets a type that is not manually controlled, which is why the visibility text
            // leaves it out and holds menus 0 and 1 only.
            menu->appearType = id == 2 ? AppearType::DuringGameplay : AppearType::Manual;
            // Menu 1 stays without elements, so the element text has no piece for it.
            if (id != 1) {
                for (int e = 0; e < 2; ++e) {
                    auto label = std::make_unique<Tavo::MenuLabel>();
                    label->ID = e;
                    menu->elements.push_back(std::move(label));
                }
            }
            // The raw pointer is taken before the move, because the unique_ptr is null afterwards.
            pointers.push_back(menu.get());
            owned.push_back(std::move(menu));
        }
    }
    // Keeps the menus alive for the raw pointers below. Both vectors are filled in ID order, so
    // pointers[2] is the menu with ID 2.
    std::vector<std::unique_ptr<Tavo::Menu>> owned;
    std::vector<Tavo::Menu*> pointers;
};

TEST_F(MenuSaveDataTest, TheTextsAreWrittenExactly) {
    pointers[2]->elements[1]->SetVisible(false);
    EXPECT_EQ(Tavo::WriteMenuLockData(pointers), "0:False|1:True|2:False");
    // Menus 0 and 1 are manually controlled; both are off (the locked one counts as off).
    EXPECT_EQ(Tavo::WriteMenuVisibilityData(pointers), "0:False|1:False");
    // Bars part the menus, a colon ends the menu ID and plus signs part the elements, so the one
    // hidden element shows up as 1=False under menu 2.
    EXPECT_EQ(Tavo::WriteMenuElementVisibilityData(pointers), "0:0=True+1=True|2:0=True+1=False");
    // The four fields of a journal are joined by colons and its line IDs by tildes. An empty list
    // leaves nothing between two colons, and the piece still has four fields.
    EXPECT_EQ(Tavo::WriteMenuJournalData({{0, 3, {10, 11, 12}, 1}, {2, 0, {}, 0}}), "0:3:10~11~12:1|2:0::0");
}

TEST_F(MenuSaveDataTest, TheTextsReadBackAndMalformedPiecesAreSkippedWithAWarning) {
    Engine::ScopedLogCapture log;
    // Menu 0 goes from unlocked to locked and menu 1 the other way, so both words are seen to take
    // effect. The piece 9:True is well formed but matches no menu; it is passed over and is not
    // among the three warnings.
    Tavo::ReadMenuLockData("0:True|1|2:maybe|1:False|9:True|", pointers);
    EXPECT_TRUE(pointers[0]->isLocked);
    EXPECT_FALSE(pointers[1]->isLocked);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "menuLockData"), 3);  // "1", "2:maybe" and ""

    // The warnings come from x, which has no equals sign, and from the lone 0, which has no colon.
    // A bad element does not spoil its piece: 1=False before the x is still applied to menu 2.
    Tavo::ReadMenuElementVisibilityData("2:1=False+x|0|0:0=False", pointers);
    EXPECT_FALSE(pointers[2]->elements[1]->IsVisible());
    EXPECT_FALSE(pointers[0]->elements[0]->IsVisible());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "menuElementVisibilityData"), 2);

    // The first and last pieces are read. 0:3:10 has only three fields and 0:x:1:1 has a letter
    // where a number belongs, which makes the two warnings. The empty list in 4:5::0 is valid.
    const auto journals = Tavo::ReadMenuJournalData("0:3:10~11:1|0:3:10|0:x:1:1|4:5::0");
    ASSERT_EQ(journals.size(), 2u);
    EXPECT_EQ(journals[0].pageLineIds, (std::vector<int>{10, 11}));
    EXPECT_EQ(journals[0].shownPage, 1);
    EXPECT_TRUE(journals[1].pageLineIds.empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "menuJournalData"), 2);
}

TEST_F(MenuSaveDataTest, WrittenTextsRoundTrip) {
    pointers[0]->isLocked = true;
    pointers[0]->elements[0]->SetVisible(false);
    const std::string locks = Tavo::WriteMenuLockData(pointers);
    const std::string elements = Tavo::WriteMenuElementVisibilityData(pointers);
    // Everything is unlocked and shown again before reading, so the final comparison can hold only
    // if the texts really bring the changes back.
    for (Tavo::Menu* menu : pointers) {
        menu->isLocked = false;
        for (auto& element : menu->elements)
            element->SetVisible(true);
    }
    Tavo::ReadMenuLockData(locks, pointers);
    Tavo::ReadMenuElementVisibilityData(elements, pointers);
    EXPECT_EQ(Tavo::WriteMenuLockData(pointers), locks);
    EXPECT_EQ(Tavo::WriteMenuElementVisibilityData(pointers), elements);
}

// --- Input box ---------------------------------------------------------------------------------

TEST(MenuInputFilterTest, FiltersAndLimits) {
    using Tavo::MenuInputType;
    struct Row {
        const char* typed;
        MenuInputType type;
        int limit;
        bool spaces;
        const char* kept;
    };
    // A limit of 0 or below means no limit. In the row with the limit of 3 the wide space is
    // dropped before the cut; cutting first would leave only two characters. In the broken row
    // \xC3 lacks its second byte, so it is dropped while the bracket after it is kept, and the
    // unfinished pair at the end goes too.
    const Row rows[] = {
        {"Holmes 221b!", MenuInputType::AlphaNumeric, 0, false, "Holmes221b"},
        {"Holmes 221b!", MenuInputType::AlphaNumeric, 0, true, "Holmes 221b"},
        {"a1-2.3", MenuInputType::NumbericOnly, 0, false, "123"},
        {"[var:0] {x}", MenuInputType::AllowSpecialCharacters, 0, true, "[var:0] {x}"},
        {"霧島　探偵", MenuInputType::AlphaNumeric, 3, false, "霧島探"},  // characters, not bytes
        {"a\nb\tc\x7f", MenuInputType::AllowSpecialCharacters, 0, false, "abc"},
        {"ok\xC3(\xE3\x81", MenuInputType::AllowSpecialCharacters, 0, false, "ok("},  // broken UTF-8 dropped
        {"abcdef", MenuInputType::AlphaNumeric, -1, false, "abcdef"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Tavo::FilterMenuInputText(row.typed, row.type, row.limit, row.spaces), row.kept)
            << row.typed;
}

// --- Inventory box -----------------------------------------------------------------------------

TEST(MenuInventoryBoxTest, SlotsFollowTheOffsetAndScrollingStopsAtTheEnds) {
    Tavo::MenuInventoryBox box;
    box.maxSlots = 2;
    box.SetItems({{10, "Key", 1}, {11, "Letter", 1}, {12, "Coin", 3}});
    EXPECT_EQ(box.GetNumSlots(), 2);
    EXPECT_EQ(box.ItemInSlot(0)->itemID, 10);
    // Three items are held, but the box shows two slots, so slot 2 is out of range and gives null,
    // not the third item.
    EXPECT_EQ(box.ItemInSlot(2), nullptr);
    EXPECT_FALSE(box.CanBeShifted(Tavo::Tavo_ShiftInventory::ShiftPrevious));
    // With 3 items and 2 slots the last offset is 3 - 2 = 1, so a shift of 5 stops there and both
    // slots stay filled.
    box.Shift(Tavo::Tavo_ShiftInventory::ShiftNext, 5);  // clamped to the last full page
    EXPECT_EQ(box.offset, 1);
    EXPECT_EQ(box.ItemInSlot(0)->itemID, 11);
    // Slot 1 at offset 1 is the item at index 2, the coins.
    EXPECT_EQ(box.GetLabel(1, 0), "Coin (3)");
    EXPECT_FALSE(box.CanBeShifted(Tavo::Tavo_ShiftInventory::ShiftNext));
    box.Shift(Tavo::Tavo_ShiftInventory::ShiftPrevious, 1);
    EXPECT_EQ(box.offset, 0);
    // Fewer items than slots.
    box.SetItems({{10, "Key", 1}});
    EXPECT_EQ(box.GetNumSlots(), 1);
    // With Always even a count of one is written out.
    box.inventoryItemCountDisplay = Tavo::InventoryItemCountDisplay::Always;
    EXPECT_EQ(box.GetLabel(0, 0), "Key (1)");
    // With no items there are no slots, and the range for the offset must not go below zero.
    box.SetItems({});
    EXPECT_EQ(box.GetNumSlots(), 0);
    EXPECT_FALSE(box.CanBeShifted(Tavo::Tavo_ShiftInventory::ShiftNext));
}

// --- Slider and timer --------------------------------------------------------------------------

TEST(MenuSliderTest, ValuesAreClampedAndSnappedToTheSteps) {
    Tavo::MenuSlider slider;
    slider.minValue = 0.0f;
    slider.maxValue = 10.0f;
    slider.numberOfSteps = 4;  // 0, 2.5, 5, 7.5, 10
    // The step is 10 / 4 = 2.5 and 6 / 2.5 = 2.4, which rounds to step 2, the value 5.
    slider.SetValue(6.0f);
    EXPECT_FLOAT_EQ(slider.amount, 5.0f);
    slider.SetValue(42.0f);
    EXPECT_FLOAT_EQ(slider.amount, 10.0f);
    // Zero steps means no snapping, which also avoids dividing by zero; the clamp to the minimum
    // still applies.
    slider.numberOfSteps = 0;
    slider.SetValue(-3.0f);
    EXPECT_FLOAT_EQ(slider.amount, 0.0f);
    slider.maxValue = 0.0f;  // an empty range keeps the one value
    // With steps on again, the step size would be 0 / 3 = 0, so snapping must not divide by it.
    slider.numberOfSteps = 3;
    slider.SetValue(1.0f);
    EXPECT_FLOAT_EQ(slider.amount, 0.0f);
}

TEST(MenuTimerTest, SmoothingApproachesTheTargetAndInversionFlipsIt) {
    Tavo::MenuTimer timer;
    timer.SetTarget(0.8f);
    // The first target shows at once, with no call to Advance.
    EXPECT_FLOAT_EQ(timer.ShownValue(), 0.8f);
    timer.doInvert = true;
    // Inversion shows 1 - 0.8 and leaves the stored value alone, as the later steps go on from
    // 0.8.
    EXPECT_FLOAT_EQ(timer.ShownValue(), 0.2f);
    timer.doInvert = false;
    timer.smoothingFactor = 1.0f;  // rate 0.5 per second
    timer.SetTarget(0.0f);
    // Half a second at 0.5 per second closes a quarter of the gap to the target: 0.8 becomes 0.8 *
    // 0.75 = 0.6.
    timer.Advance(0.5f);
    EXPECT_NEAR(timer.ShownValue(), 0.8f * 0.75f, 1e-5f);
    timer.SetTarget(3.0f);  // clamped to 1
    // Each step of 0.1 s closes 5% of the gap, so after 200 steps about 0.00004 of it is left, far
    // inside the tolerance.
    for (int i = 0; i < 200; ++i)
        timer.Advance(0.1f);
    EXPECT_NEAR(timer.ShownValue(), 1.0f, 1e-3f);
    EXPECT_FALSE(timer.isClickable);
}

// --- Wheel scrolling and cycles --------------------------------------------------------------------

TEST(MousewheelScrollingTest, OneShiftPerMovementReArmedInsideTheThreshold) {
    Tavo::MousewheelScrollingUI wheel;
    Tavo::Tavo_ShiftInventory direction = Tavo::Tavo_ShiftInventory::ShiftNext;
    // 0.1 shifts and 0.2 belongs to the same movement. 0.0 re-arms, so 0.3 shifts. -0.4 does not,
    // because a change of sign alone does not re-arm. 0.04 lies inside the threshold and re-arms,
    // so -0.1 shifts.
    const float values[] = {0.1f, 0.2f, 0.0f, 0.3f, -0.4f, 0.04f, -0.1f};
    const bool shifts[] = {true, false, false, true, false, false, true};
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(wheel.Scroll(values[i], direction), shifts[i]) << "value " << i;
    // The shift at 0.3 went the other way, so this value was written by the last shift and is not
    // just the starting one.
    EXPECT_EQ(direction, Tavo::Tavo_ShiftInventory::ShiftNext);  // the last, downwards
    // The last value left the wheel in movement, so it must come to rest before 0.5 can count.
    wheel.Scroll(0.0f, direction);
    ASSERT_TRUE(wheel.Scroll(0.5f, direction));
    EXPECT_EQ(direction, Tavo::Tavo_ShiftInventory::ShiftPrevious);
}

TEST(MenuCycleTest, ClicksStepThroughTheOptionsAndWrap) {
    Tavo::Menu menu;
    Tavo::MenuCycle cycle;
    cycle.cycleType = Tavo::MenuCycleType::CustomScript;
    cycle.label = "Difficulty";
    cycle.optionsArray = {"Easy", "Normal", "Hard"};
    EXPECT_EQ(cycle.GetLabel(0, 0), "Difficulty : Easy");
    // Two clicks go from option 0 over 1 to 2, and the third wraps back to 0.
    cycle.ProcessClick(menu, 0, Tavo::MouseState::SingleClick);
    cycle.ProcessClick(menu, 0, Tavo::MouseState::SingleClick);
    EXPECT_EQ(cycle.GetLabel(0, 0), "Difficulty : Hard");
    cycle.ProcessClick(menu, 0, Tavo::MouseState::SingleClick);
    EXPECT_EQ(cycle.selected, 0);
    // The index is wrapped by the number of options: 7 % 3 = 1, which is Normal.
    cycle.selected = 7;  // out of range (say, from a variable) shows a real option
    EXPECT_EQ(cycle.GetLabel(0, 0), "Difficulty : Normal");
    // With no options a click must not wrap by a count of zero, and the label drops the separator
    // along with the option.
    cycle.optionsArray.clear();
    cycle.ProcessClick(menu, 0, Tavo::MouseState::SingleClick);
    EXPECT_EQ(cycle.GetLabel(0, 0), "Difficulty");
}

}  // namespace
}  // namespace TavoTest
