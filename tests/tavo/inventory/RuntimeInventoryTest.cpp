// The carried items: start items, adding and removing with their events, counted and separate-slot
// items, gaps when items can be reordered, replacing, selection, combining and crafting.

#include <gtest/gtest.h>

#include "tavo/inventory/InventoryManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/MainData.h"
#include "tavo/kernel/SettingsManager.h"
#include "tests/tavo/inventory/InventoryTestSupport.h"

namespace TavoTest {
namespace {

constexpr int kKey = 0, kCoin = 1, kMatch = 2, kLamp = 3, kOil = 4, kFootprint = 5, kLetter = 6;

using Entries = std::vector<std::string>;

class RuntimeInventoryTest : public InventoryFixture {};

TEST_F(RuntimeInventoryTest, StartsWithTheStartItemsAndTheCataloguePropertyValues) {
    EXPECT_EQ(SlotIDs(), std::vector<int>{kLetter});
    Inventory().Add(kKey);
    Inventory().Add(kFootprint);
    // The key's authored weight; the footprint takes the definition's weight and its objective.
    ASSERT_NE(Inventory().GetItem(kKey)->GetProperty(0), nullptr);
    EXPECT_EQ(Inventory().GetItem(kKey)->GetProperty(0)->val, 3);
    EXPECT_EQ(Inventory().GetItem(kKey)->GetProperty(2), nullptr);
    EXPECT_EQ(Inventory().GetItem(kFootprint)->GetProperty(0)->val, 1);
    EXPECT_EQ(Inventory().GetItem(kFootprint)->GetProperty(2)->val, 1);
    EXPECT_EQ(Inventory().GetItem(kFootprint)->GetLabel(0), "Muddy footprint");
    EXPECT_EQ(Inventory().GetTotalIntProperty(0), 1 + 3 + 1);
    // A carried copy is not the catalogue's entry.
    Inventory().GetItem(kKey)->GetProperty(0)->val = 9;
    EXPECT_EQ(Tavo::KickStarter::inventoryManager()->GetItem(kKey)->GetProperty(0)->val, 3);
}

TEST_F(RuntimeInventoryTest, CountedAndSeparateSlotItems) {
    Inventory().Add(kCoin, 2);
    Inventory().Add(kCoin, 3);
    EXPECT_EQ(Inventory().GetItems(kCoin).size(), 1u);
    EXPECT_EQ(Inventory().GetCount(kCoin), 5);
    Inventory().Add(kMatch, 3);
    EXPECT_EQ(Inventory().GetItems(kMatch).size(), 3u);
    EXPECT_EQ(Inventory().GetCount(kMatch), 3);
    Inventory().Add(kKey);
    Inventory().Add(kKey);
    EXPECT_EQ(Inventory().GetCount(kKey), 1);
    // Letter, coin, three matches, key: six slots; with counts the five coins count as five.
    EXPECT_EQ(Inventory().GetNumberOfItemsCarried(false), 6);
    EXPECT_EQ(Inventory().GetNumberOfItemsCarried(true), 10);
    EXPECT_EQ(Inventory().GetNumberOfItemsCarriedInCategory(0, false), 6);

    Inventory().Remove(kCoin, 2);
    EXPECT_EQ(Inventory().GetCount(kCoin), 3);
    Inventory().Remove(kMatch, 2);
    EXPECT_EQ(Inventory().GetCount(kMatch), 1);
    Inventory().Remove(kCoin);
    EXPECT_FALSE(Inventory().IsCarryingItem(kCoin));
    Inventory().Add(kCoin, 0);
    Inventory().Remove(kLamp);
    EXPECT_EQ(SlotIDs(), (std::vector<int>{kLetter, kMatch, kKey}));
}

TEST_F(RuntimeInventoryTest, EventOrderOfAddingAndRemoving) {
    InventoryEventJournal journal;
    Inventory().Add(kCoin, 2, true);
    Inventory().Add(kKey);
    Inventory().Add(kKey);  // held already: nothing is added, so nothing is announced
    Inventory().Add(kMatch, 2);
    EXPECT_EQ(journal.entries, (Entries{"Select 1", "Add 1 x2", "Add 0 x1", "Add 2 x2"}));

    journal.entries.clear();
    Inventory().Remove(kCoin, 1);
    Inventory().Remove(kMatch, 2);
    Inventory().Remove(kKey);
    // Before each instance, then once more with the instance still carried.
    EXPECT_EQ(journal.entries, (Entries{"Remove 1 x1", "Remove 1 x1", "Remove 2 x2", "Remove 2 x1", "Remove 0 x1"}));
}

TEST_F(RuntimeInventoryTest, AnItemTheCatalogueLacksIsReportedAndChangesNothing) {
    InventoryLog log;
    InventoryEventJournal journal;
    Inventory().Add(99);
    EXPECT_EQ(log.Warnings(),
              Entries{"Cannot add inventory with ID=99, because it cannot be found in the Inventory Manager."});
    EXPECT_EQ(SlotIDs(), std::vector<int>{kLetter});
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(RuntimeInventoryTest, GapsStayOnlyWhenItemsCanBeReordered) {
    Inventory().Add(kKey);
    Inventory().Add(kLamp);
    Inventory().Remove(kKey);
    EXPECT_EQ(SlotIDs(), (std::vector<int>{kLetter, kLamp}));

    Settings().canReorderItems = true;
    Inventory().Add(kKey, 1, false, -1, true);
    EXPECT_EQ(SlotIDs(), (std::vector<int>{kKey, kLetter, kLamp}));
    Inventory().Remove(kLetter);
    EXPECT_EQ(SlotIDs(), (std::vector<int>{kKey, -1, kLamp}));
    EXPECT_EQ(Inventory().GetInventoryData(), "0:1:0_3|-1:0:_|3:1:0_1");
    Inventory().Add(kCoin);
    EXPECT_EQ(SlotIDs(), (std::vector<int>{kKey, kCoin, kLamp}));
    // A gap at the end goes.
    Inventory().Remove(kLamp);
    EXPECT_EQ(SlotIDs(), (std::vector<int>{kKey, kCoin}));
}

TEST_F(RuntimeInventoryTest, ReplaceTakesTheOldSlot) {
    Inventory().Add(kKey);
    Inventory().Add(kLamp);
    Inventory().Replace(kLamp, kKey, 1);  // the lamp is carried already
    EXPECT_EQ(SlotIDs(), (std::vector<int>{kLetter, kKey, kLamp}));

    InventoryEventJournal journal;
    Inventory().Replace(kCoin, kKey, 4);
    EXPECT_EQ(SlotIDs(), (std::vector<int>{kLetter, kCoin, kLamp}));
    EXPECT_EQ(Inventory().GetCount(kCoin), 4);
    EXPECT_EQ(journal.entries, (Entries{"Remove 0 x1", "Add 1 x4"}));
    Inventory().Replace(kOil, kKey, 2);  // neither carried: simply added
    EXPECT_EQ(Inventory().GetCount(kOil), 2);
}

TEST_F(RuntimeInventoryTest, SelectionTogglesWarnsAndIsSaved) {
    InventoryEventJournal journal;
    InventoryLog log;
    Inventory().Add(kKey);
    journal.entries.clear();
    Inventory().SelectItemByID(kKey);
    Inventory().SelectItem(Inventory().GetItem(kKey));  // the selected item again deselects
    EXPECT_EQ(journal.entries, (Entries{"Select 0", "Deselect 0"}));
    EXPECT_EQ(Inventory().SelectedItem(), nullptr);
    EXPECT_EQ(Inventory().LastSelectedItem()->id, kKey);

    Inventory().SelectItemByID(kLamp);
    EXPECT_EQ(log.Warnings(), Entries{"Want to select inventory item Lamp but player is not carrying it."});
    EXPECT_EQ(Inventory().SelectedItem(), nullptr);
    Inventory().SelectItemByID(kLamp, Tavo::SelectItemMode::Use, true);
    ASSERT_NE(Inventory().SelectedItem(), nullptr);
    EXPECT_FALSE(Inventory().IsCarryingItem(kLamp));

    Inventory().SelectItemByID(kKey);
    Tavo::MainData saved;
    Inventory().SaveMainData(saved);
    EXPECT_EQ(saved.selectedInventoryID, kKey);
    Inventory().SetNull();
    Inventory().LoadMainData(saved);
    EXPECT_EQ(Inventory().SelectedItem(), Inventory().GetItem(kKey));
    Inventory().SetNull();
    Inventory().SaveMainData(saved);
    EXPECT_EQ(saved.selectedInventoryID, -1);
}

TEST_F(RuntimeInventoryTest, ARemovedSelectedItemStaysAliveForItsHolders) {
    Inventory().Add(kMatch, 2);
    const std::shared_ptr<Tavo::InvItem> held = Inventory().GetItem(kMatch);
    Inventory().SelectItem(held);
    Inventory().Remove(held, 1);
    EXPECT_EQ(Inventory().SelectedItem(), nullptr);
    EXPECT_EQ(held->id, kMatch);  // still a whole object
    EXPECT_EQ(Inventory().GetCount(kMatch), 1);
    EXPECT_NE(Inventory().GetItem(kMatch), held);
}

TEST_F(RuntimeInventoryTest, CombiningRaisesTheCombineEventThenRunsTheList) {
    InventoryLog log;
    Inventory().Add(kKey);
    InventoryEventJournal journal;
    Inventory().SelectItem(Inventory().GetItem(kKey));
    Inventory().Combine(Inventory().GetItem(kKey), Inventory().GetItem(kLetter));
    RunFrames(2);
    EXPECT_EQ(journal.entries, (Entries{"Select 0", "Combine 0+6", "Deselect 0"}));
    EXPECT_TRUE(log.Contains("The key opens the letter box."));
}

TEST_F(RuntimeInventoryTest, CraftingWithAndWithoutAMatchingRecipe) {
    Inventory().Add(kMatch, 2);
    Inventory().Add(kOil, 3);
    Inventory().TransferLocalToCrafting(Inventory().GetItem(kMatch), 0);
    EXPECT_EQ(Inventory().CalculateRecipe(), nullptr);  // the oil is missing
    Inventory().TransferLocalToCrafting(Inventory().GetItem(kOil), 1);
    EXPECT_EQ(Inventory().GetCount(kOil), 0);
    const Tavo::Recipe* recipe = Inventory().CalculateRecipe();
    ASSERT_NE(recipe, nullptr);
    Inventory().PerformCrafting(*recipe, false);
    EXPECT_TRUE(Inventory().IsCarryingItem(kLamp));
    // One oil was left over in its slot; clearing returns it.
    Inventory().RemoveRecipes();
    EXPECT_EQ(Inventory().GetCount(kOil), 1);
    EXPECT_EQ(Inventory().GetCount(kMatch), 1);
    EXPECT_TRUE(Inventory().craftingItems.empty());

    // A key is no ingredient of the recipe, so nothing matches.
    Inventory().Add(kKey);
    Inventory().TransferLocalToCrafting(Inventory().GetItem(kMatch), 0);
    Inventory().TransferLocalToCrafting(Inventory().GetItem(kKey), 1);
    EXPECT_EQ(Inventory().CalculateRecipe(), nullptr);
}

TEST_F(RuntimeInventoryTest, AnotherPlayersListIsItsSavedText) {
    Settings().playerSwitching = Tavo::PlayerSwitching::Allow;
    Saves().currentPlayerID = 0;
    Inventory().Add(kCoin, 2, false, 3);
    Inventory().Add(kCoin, 1, false, 3);
    EXPECT_FALSE(Inventory().IsCarryingItem(kCoin));
    EXPECT_EQ(Inventory().GetOtherPlayerInventoryData(3), "1:3:0_1");
    EXPECT_EQ(Inventory().GetCount(kCoin, 3), 3);
    Inventory().RemoveFromOtherPlayer(kCoin, 2, true, 3);
    EXPECT_EQ(Inventory().GetCount(kCoin, 3), 1);
    Inventory().Add(kCoin, 1, false, 0);  // the current player
    EXPECT_EQ(Inventory().GetCount(kCoin), 1);
}

}  // namespace
}  // namespace TavoTest
