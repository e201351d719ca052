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

// These must match the item IDs in the fixture's catalogue. The journal and the save texts show
// the bare numbers, so "Add 1 x2" means two coins.
constexpr int kCarriedKey = 0, kCarriedCoin = 1, kCarriedMatch = 2, kCarriedLamp = 3, kCarriedOil = 4,
              kCarriedFootprint = 5, kCarriedLetter = 6;

using CarriedEntries = std::vector<std::string>;

class RuntimeInventoryTest : public InventoryFixture {};

TEST_F(RuntimeInventoryTest, StartsWithTheStartItemsAndTheCataloguePropertyValues) {
    // The letter is there before any Add, which is why it stands first in most of the slot lists
    // below.
    EXPECT_EQ(SlotIDs(), std::vector<int>{kCarriedLetter});
    Inventory().Add(kCarriedKey);
    Inventory().Add(kCarriedFootprint);
    // The key's authored weight; the footprint takes the definition's weight and its objective.
    ASSERT_NE(Inventory().GetItem(kCarriedKey)->GetProperty(0), nullptr);
    EXPECT_EQ(Inventory().GetItem(kCarriedKey)->GetProperty(0)->val, 3);
    // Properties are looked up by ID, not by position; one that the item lacks gives null.
    EXPECT_EQ(Inventory().GetItem(kCarriedKey)->GetProperty(2), nullptr);
    EXPECT_EQ(Inventory().GetItem(kCarriedFootprint)->GetProperty(0)->val, 1);
    EXPECT_EQ(Inventory().GetItem(kCarriedFootprint)->GetProperty(2)->val, 1);
    EXPECT_EQ(Inventory().GetItem(kCarriedFootprint)->GetLabel(0), "Muddy footprint");
    // The sum runs over all carried items: letter 1, key 3 and footprint 1 make 5.
    EXPECT_EQ(Inventory().GetTotalIntProperty(0), 1 + 3 + 1);
    // A carried copy is not the catalogue's entry.
    Inventory().GetItem(kCarriedKey)->GetProperty(0)->val = 9;
    EXPECT_EQ(Tavo::KickStarter::inventoryManager()->GetItem(kCarriedKey)->GetProperty(0)->val, 3);
}

TEST_F(RuntimeInventoryTest, CountedAndSeparateSlotItems) {
    // Coins share one slot, so adding 2 and then 3 leaves a single instance with a count of 5.
    Inventory().Add(kCarriedCoin, 2);
    Inventory().Add(kCarriedCoin, 3);
    EXPECT_EQ(Inventory().GetItems(kCarriedCoin).size(), 1u);
    EXPECT_EQ(Inventory().GetCount(kCarriedCoin), 5);
    Inventory().Add(kCarriedMatch, 3);
    EXPECT_EQ(Inventory().GetItems(kCarriedMatch).size(), 3u);
    EXPECT_EQ(Inventory().GetCount(kCarriedMatch), 3);
    Inventory().Add(kCarriedKey);
    // An item that can be carried only once is not added again, and its count stays at 1.
    Inventory().Add(kCarriedKey);
    EXPECT_EQ(Inventory().GetCount(kCarriedKey), 1);
    // Letter, coin, three matches, key: six slots; with counts the five coins count as five.
    EXPECT_EQ(Inventory().GetNumberOfItemsCarried(false), 6);
    // Counting units gives letter 1, coins 5, matches 3 and key 1, which is 10, against 6 when
    // each slot counts once.
    EXPECT_EQ(Inventory().GetNumberOfItemsCarried(true), 10);
    EXPECT_EQ(Inventory().GetNumberOfItemsCarriedInCategory(0, false), 6);

    Inventory().Remove(kCarriedCoin, 2);
    EXPECT_EQ(Inventory().GetCount(kCarriedCoin), 3);
    Inventory().Remove(kCarriedMatch, 2);
    EXPECT_EQ(Inventory().GetCount(kCarriedMatch), 1);
    // Without an amount, Remove takes all the units, here the three coins that are left.
    Inventory().Remove(kCarriedCoin);
    EXPECT_FALSE(Inventory().IsCarryingItem(kCarriedCoin));
    // Adding zero units and removing an item that is not carried must both leave the slots alone,
    // as the list below shows.
    Inventory().Add(kCarriedCoin, 0);
    Inventory().Remove(kCarriedLamp);
    EXPECT_EQ(SlotIDs(), (std::vector<int>{kCarriedLetter, kCarriedMatch, kCarriedKey}));
}

TEST_F(RuntimeInventoryTest, EventOrderOfAddingAndRemoving) {
    // Created after SetUp, so the letter received at the start leaves no entry.
    InventoryEventJournal journal;
    // The third argument selects the item as it is added, and the Select event comes before the
    // Add event.
    Inventory().Add(kCarriedCoin, 2, true);
    Inventory().Add(kCarriedKey);
    Inventory().Add(kCarriedKey);  // held already: nothing is added, so nothing is announced
    Inventory().Add(kCarriedMatch, 2);
    // The two matches go into separate slots but are announced once, with the full amount.
    EXPECT_EQ(journal.entries, (CarriedEntries{"Select 1", "Add 1 x2", "Add 0 x1", "Add 2 x2"}));

    journal.entries.clear();
    // One of two coins stays, so "Remove 1 x1" comes twice. The two matches give one event each,
    // x2 and then x1, and the key, which is gone afterwards, gives a single one.
    Inventory().Remove(kCarriedCoin, 1);
    Inventory().Remove(kCarriedMatch, 2);
    Inventory().Remove(kCarriedKey);
    // Before each instance, then once more with the instance still carried.
    EXPECT_EQ(journal.entries,
              (CarriedEntries{"Remove 1 x1", "Remove 1 x1", "Remove 2 x2", "Remove 2 x1", "Remove 0 x1"}));
}

TEST_F(RuntimeInventoryTest, AnItemTheCatalogueLacksIsReportedAndChangesNothing) {
    InventoryLog log;
    InventoryEventJournal journal;
    Inventory().Add(99);
    EXPECT_EQ(log.Warnings(),
              CarriedEntries{
                  "Cannot add inventory with ID=99, because it cannot be found in the Inventory Manager."});
    EXPECT_EQ(SlotIDs(), std::vector<int>{kCarriedLetter});
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(RuntimeInventoryTest, GapsStayOnlyWhenItemsCanBeReordered) {
    Inventory().Add(kCarriedKey);
    Inventory().Add(kCarriedLamp);
    // Reordering is off here, so the slot of the key closes and the lamp moves up.
    Inventory().Remove(kCarriedKey);
    EXPECT_EQ(SlotIDs(), (std::vector<int>{kCarriedLetter, kCarriedLamp}));

    // The setting is read on each call, so switching it in the middle of a test affects the calls
    // after it.
    Settings().canReorderItems = true;
    // The last argument puts the key in front of the others, and -1 as the player keeps it in the
    // current player's list.
    Inventory().Add(kCarriedKey, 1, false, -1, true);
    EXPECT_EQ(SlotIDs(), (std::vector<int>{kCarriedKey, kCarriedLetter, kCarriedLamp}));
    Inventory().Remove(kCarriedLetter);
    EXPECT_EQ(SlotIDs(), (std::vector<int>{kCarriedKey, -1, kCarriedLamp}));
    // The middle entry is the gap left by the letter; the key's 0:1:0_3 is item 0, count 1,
    // property 0 with value 3.
    EXPECT_EQ(Inventory().GetInventoryData(), "0:1:0_3|-1:0:_|3:1:0_1");
    // A new item fills the gap instead of going to the end.
    Inventory().Add(kCarriedCoin);
    EXPECT_EQ(SlotIDs(), (std::vector<int>{kCarriedKey, kCarriedCoin, kCarriedLamp}));
    // A gap at the end goes.
    Inventory().Remove(kCarriedLamp);
    EXPECT_EQ(SlotIDs(), (std::vector<int>{kCarriedKey, kCarriedCoin}));
}

TEST_F(RuntimeInventoryTest, ReplaceTakesTheOldSlot) {
    Inventory().Add(kCarriedKey);
    Inventory().Add(kCarriedLamp);
    // The new item comes first in the arguments, then the one it replaces. As the lamp is already
    // carried, the call changes nothing and the key stays.
    Inventory().Replace(kCarriedLamp, kCarriedKey, 1);  // the lamp is carried already
    EXPECT_EQ(SlotIDs(), (std::vector<int>{kCarriedLetter, kCarriedKey, kCarriedLamp}));

    InventoryEventJournal journal;
    // The four coins take over slot 1 from the key, and the removal is announced before the
    // addition.
    Inventory().Replace(kCarriedCoin, kCarriedKey, 4);
    EXPECT_EQ(SlotIDs(), (std::vector<int>{kCarriedLetter, kCarriedCoin, kCarriedLamp}));
    EXPECT_EQ(Inventory().GetCount(kCarriedCoin), 4);
    EXPECT_EQ(journal.entries, (CarriedEntries{"Remove 0 x1", "Add 1 x4"}));
    Inventory().Replace(kCarriedOil, kCarriedKey, 2);  // neither carried: simply added
    EXPECT_EQ(Inventory().GetCount(kCarriedOil), 2);
}

TEST_F(RuntimeInventoryTest, SelectionTogglesWarnsAndIsSaved) {
    InventoryEventJournal journal;
    InventoryLog log;
    Inventory().Add(kCarriedKey);
    journal.entries.clear();
    Inventory().SelectItemByID(kCarriedKey);
    // Selecting the selected item is a toggle, so callers that only want to make sure of a
    // selection must check SelectedItem first.
    Inventory().SelectItem(Inventory().GetItem(kCarriedKey));  // the selected item again deselects
    EXPECT_EQ(journal.entries, (CarriedEntries{"Select 0", "Deselect 0"}));
    EXPECT_EQ(Inventory().SelectedItem(), nullptr);
    // Deselecting clears the current selection but keeps the memory of the last one.
    EXPECT_EQ(Inventory().LastSelectedItem()->id, kCarriedKey);

    Inventory().SelectItemByID(kCarriedLamp);
    EXPECT_EQ(log.Warnings(),
              CarriedEntries{"Want to select inventory item Lamp but player is not carrying it."});
    EXPECT_EQ(Inventory().SelectedItem(), nullptr);
    // With true as the last argument an item can be selected without being carried, and it is not
    // added to the slots.
    Inventory().SelectItemByID(kCarriedLamp, Tavo::SelectItemMode::Use, true);
    ASSERT_NE(Inventory().SelectedItem(), nullptr);
    EXPECT_FALSE(Inventory().IsCarryingItem(kCarriedLamp));

    Inventory().SelectItemByID(kCarriedKey);
    Tavo::MainData saved;
    // The selection is saved as an item ID, not as a pointer.
    Inventory().SaveMainData(saved);
    EXPECT_EQ(saved.selectedInventoryID, kCarriedKey);
    // Cleared first, so that the selection found after loading can only come from the saved data.
    Inventory().SetNull();
    Inventory().LoadMainData(saved);
    // Compares pointers: loading must select the carried instance itself, not a fresh copy of the
    // same item.
    EXPECT_EQ(Inventory().SelectedItem(), Inventory().GetItem(kCarriedKey));
    Inventory().SetNull();
    Inventory().SaveMainData(saved);
    // No selection is saved as -1, because 0 is a real item here, the key.
    EXPECT_EQ(saved.selectedInventoryID, -1);
}

TEST_F(RuntimeInventoryTest, ARemovedSelectedItemStaysAliveForItsHolders) {
    Inventory().Add(kCarriedMatch, 2);
    // The two matches are separate instances; this shared pointer holds the first of them.
    const std::shared_ptr<Tavo::InvItem> held = Inventory().GetItem(kCarriedMatch);
    Inventory().SelectItem(held);
    // Passing the instance removes that very object and clears the selection. The pointer held
    // here keeps it alive, and the other match stays in its slot.
    Inventory().Remove(held, 1);
    EXPECT_EQ(Inventory().SelectedItem(), nullptr);
    EXPECT_EQ(held->id, kCarriedMatch);  // still a whole object
    EXPECT_EQ(Inventory().GetCount(kCarriedMatch), 1);
    EXPECT_NE(Inventory().GetItem(kCarriedMatch), held);
}

TEST_F(RuntimeInventoryTest, CombiningRaisesTheCombineEventThenRunsTheList) {
    InventoryLog log;
    Inventory().Add(kCarriedKey);
    InventoryEventJournal journal;
    Inventory().SelectItem(Inventory().GetItem(kCarriedKey));
    Inventory().Combine(Inventory().GetItem(kCarriedKey), Inventory().GetItem(kCarriedLetter));
    // Combining starts an action list, which gets two frames to log its line. The item is
    // deselected only after the combine event.
    RunFrames(2);
    EXPECT_EQ(journal.entries, (CarriedEntries{"Select 0", "Combine 0+6", "Deselect 0"}));
    EXPECT_TRUE(log.Contains("The key opens the letter box."));
}

TEST_F(RuntimeInventoryTest, CraftingWithAndWithoutAMatchingRecipe) {
    Inventory().Add(kCarriedMatch, 2);
    Inventory().Add(kCarriedOil, 3);
    // Moves one of the two matches, as each is an instance of its own; the other stays with the
    // player.
    Inventory().TransferLocalToCrafting(Inventory().GetItem(kCarriedMatch), 0);
    EXPECT_EQ(Inventory().CalculateRecipe(), nullptr);  // the oil is missing
    Inventory().TransferLocalToCrafting(Inventory().GetItem(kCarriedOil), 1);
    // The oil is one instance with a count of 3, so all of it moves to the crafting slot.
    EXPECT_EQ(Inventory().GetCount(kCarriedOil), 0);
    const Tavo::Recipe* recipe = Inventory().CalculateRecipe();
    // The recipe is dereferenced next, so a null must end the test here.
    ASSERT_NE(recipe, nullptr);
    Inventory().PerformCrafting(*recipe, false);
    EXPECT_TRUE(Inventory().IsCarryingItem(kCarriedLamp));
    // One oil was left over in its slot; clearing returns it.
    Inventory().RemoveRecipes();
    // Three units of oil went in and one comes back, so the recipe uses two.
    EXPECT_EQ(Inventory().GetCount(kCarriedOil), 1);
    // This is the match that never left the player's slots; the other was used up.
    EXPECT_EQ(Inventory().GetCount(kCarriedMatch), 1);
    EXPECT_TRUE(Inventory().craftingItems.empty());

    // A key is no ingredient of the recipe, so nothing matches.
    Inventory().Add(kCarriedKey);
    Inventory().TransferLocalToCrafting(Inventory().GetItem(kCarriedMatch), 0);
    Inventory().TransferLocalToCrafting(Inventory().GetItem(kCarriedKey), 1);
    EXPECT_EQ(Inventory().CalculateRecipe(), nullptr);
}

TEST_F(RuntimeInventoryTest, AnotherPlayersListIsItsSavedText) {
    // The test sets both the switching mode and the current player first, since the player number
    // passed to Add is compared with the current one.
    Settings().playerSwitching = Tavo::PlayerSwitching::Allow;
    Saves().currentPlayerID = 0;
    // The fourth argument names the player. Player 3 is not the current one, so the coins go into
    // that player's saved text and not into the live slots.
    Inventory().Add(kCarriedCoin, 2, false, 3);
    Inventory().Add(kCarriedCoin, 1, false, 3);
    EXPECT_FALSE(Inventory().IsCarryingItem(kCarriedCoin));
    // The second Add is merged into the stored entry: 2 and 1 make item 1 with a count of 3, still
    // with its weight of 1.
    EXPECT_EQ(Inventory().GetOtherPlayerInventoryData(3), "1:3:0_1");
    EXPECT_EQ(Inventory().GetCount(kCarriedCoin, 3), 3);
    Inventory().RemoveFromOtherPlayer(kCarriedCoin, 2, true, 3);
    EXPECT_EQ(Inventory().GetCount(kCarriedCoin, 3), 1);
    // Naming the current player's own number must reach the live slots, so the count without a
    // player goes to 1.
    Inventory().Add(kCarriedCoin, 1, false, 0);  // the current player
    EXPECT_EQ(Inventory().GetCount(kCarriedCoin), 1);
}

}  // namespace
}  // namespace TavoTest
