// Containers: categories and slot limits, empty entries when items can be reordered, the clean-up
// at creation, and moving items between a container and the player with the container Actions.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tavo/actions/library/inventory/ActionContainer.h"
#include "tavo/inventory/Container.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/SettingsManager.h"
#include "tests/tavo/inventory/InventoryTestSupport.h"

namespace TavoTest {
namespace {

// Exercises the containers of the fixture's scene, found by object name, both by direct calls and
// through an action list. The numbers here are item IDs, and contents are compared as the ordered
// list of the entries' item IDs, with -1 for an empty entry. Containers are changed in place, so
// within a test each step starts from what the step before it left. The last test also listens to
// the removal event and checks what the player ends up with.
constexpr int kContainerKey = 0, kContainerCoin = 1, kContainerMatch = 2, kContainerLamp = 3,
              kContainerFootprint = 5;

class ContainerTest : public InventoryFixture {
protected:
    // The object must exist and carry a Container, since both pointers are dereferenced directly.
    // The reference is to the live component, so changes show up on the next lookup.
    Tavo::Container& Named(const std::string& name) {
        return *Engine::World::Instance().FindObject(name)->GetComponent<Tavo::Container>();
    }
    static std::vector<int> LinkedIDs(const Tavo::Container& container) {
        std::vector<int> ids;
        for (const auto& entry : container.items)
            ids.push_back(entry.linkedID);
        return ids;
    }
};

TEST_F(ContainerTest, CategoriesAndTheSlotLimitRefuseItems) {
    Tavo::Container& drawer = Named("Drawer");
    EXPECT_FALSE(drawer.Add(kContainerFootprint, 1));  // Information is not allowed
    EXPECT_FALSE(drawer.Add(99, 1));
    EXPECT_TRUE(drawer.Add(kContainerKey, 1));
    EXPECT_TRUE(drawer.Add(kContainerCoin, 2));
    EXPECT_FALSE(drawer.Add(kContainerLamp, 1));  // both entries are taken
    EXPECT_TRUE(drawer.Add(kContainerCoin, 1));   // a counted item held already only grows
    EXPECT_EQ(LinkedIDs(drawer), (std::vector<int>{kContainerKey, kContainerCoin}));
    EXPECT_EQ(drawer.GetCount(kContainerCoin), 3);
    // Count adds up units, 1 key + 3 coins = 4, while FilledSlots counts entries, of which there
    // are 2.
    EXPECT_EQ(drawer.Count(), 4);
    EXPECT_EQ(drawer.FilledSlots(), 2);
}

TEST_F(ContainerTest, EmptiedEntriesKeepTheirPlaceOnlyWhenItemsCanBeReordered) {
    Tavo::Container& chest = Named("Chest");
    // Reordering is still off here, so the footprint's entry disappears and the key moves up.
    chest.Remove(kContainerFootprint, 1, false);
    EXPECT_EQ(LinkedIDs(chest), (std::vector<int>{kContainerCoin, kContainerKey}));

    Settings().canReorderItems = true;
    // Asking for 5 when the chest has 3 coins takes what is there; the entry stays as -1, so the
    // key keeps its index.
    chest.Remove(kContainerCoin, 5, false);
    EXPECT_EQ(LinkedIDs(chest), (std::vector<int>{-1, kContainerKey}));
    EXPECT_TRUE(chest.Add(kContainerLamp, 1));
    EXPECT_EQ(LinkedIDs(chest), (std::vector<int>{kContainerLamp, kContainerKey}));
    // Placing beyond the end pads with empty entries.
    const Tavo::InvItem* match = Tavo::KickStarter::inventoryManager()->GetItem(kContainerMatch);
    EXPECT_TRUE(chest.InsertAt(*match, 4, 1));
    EXPECT_EQ(LinkedIDs(chest), (std::vector<int>{kContainerLamp, kContainerKey, -1, -1, kContainerMatch}));
    // The last entry goes instead of emptying.
    chest.Remove(kContainerMatch, 1, true);
    // Only the match's entry is dropped: the padding at indexes 2 and 3 remains, so 5 entries
    // become 4.
    EXPECT_EQ(chest.items.size(), 4u);
}

TEST_F(ContainerTest, CreationDropsDisallowedItemsSplitsUnitsAndCutsToTheLimit) {
    const Tavo::Container& shelf = Named("Shelf");
    EXPECT_EQ(LinkedIDs(shelf), (std::vector<int>{kContainerMatch, kContainerMatch, kContainerMatch}));
    std::vector<int> entryIDs;
    // With one unit per entry, the item ID no longer tells the three apart; the entry id does, and
    // that is what SelectItem takes for a container.
    for (const auto& entry : shelf.items) {
        EXPECT_EQ(entry.count, 1);
        entryIDs.push_back(entry.id);
    }
    EXPECT_EQ(entryIDs, (std::vector<int>{0, 1, 2}));
}

TEST_F(ContainerTest, SelectingAnEntryLeavesTheCarriedItemAlone) {
    Inventory().Add(kContainerCoin, 1);
    Tavo::Container& chest = Named("Chest");
    Inventory().SelectItem(chest, chest.items.front().id);
    // The next line dereferences the selected item, so a null has to end the test here. A count of
    // 3 shows that the chest's stack is selected and not the player's single coin.
    ASSERT_NE(Inventory().SelectedItem(), nullptr);
    EXPECT_EQ(Inventory().SelectedItem()->count, 3);
    EXPECT_EQ(Inventory().SelectedContainer(), &chest);
    EXPECT_EQ(Inventory().GetCount(kContainerCoin), 1);
    Inventory().SetNull();
    EXPECT_EQ(Inventory().SelectedContainer(), nullptr);
}

TEST_F(ContainerTest, TakingItemsMovesThemToThePlayerAndRaisesTheEvent) {
    std::vector<std::string> taken;
    const Tavo::SubscriberKey key(this);
    // The callback writes to a local vector, so it has to be unsubscribed, by the same key, before
    // the test returns.
    Tavo::EventManager::OnContainerRemove.Subscribe(
        key, [&taken](Tavo::Container*, Tavo::ContainerItem* entry) {
            taken.push_back(std::to_string(entry->linkedID) + " x" + std::to_string(entry->count));
        });
    auto take = std::make_shared<Tavo::ActionContainerSet>();
    take->containerAction = Tavo::ContainerAction::Remove;
    take->target.container = &Named("Chest");
    take->invID = kContainerCoin;
    take->setAmount = true;
    take->amount = 2;
    take->transferToPlayer = true;
    auto takeRest = std::make_shared<Tavo::ActionContainerSet>();
    takeRest->containerAction = Tavo::ContainerAction::RemoveAll;
    takeRest->target.container = &Named("Chest");
    takeRest->transferToPlayer = true;
    // The order matters: 2 of the 3 coins go first, then RemoveAll takes the last coin, the
    // footprint and the key. That makes four events, and 2 + 1 = 3 coins for the player.
    RunList("Take", {take, takeRest});
    Frame();
    Tavo::EventManager::OnContainerRemove.Unsubscribe(key);

    EXPECT_EQ(Inventory().GetCount(kContainerCoin), 3);
    EXPECT_TRUE(Inventory().IsCarryingItem(kContainerFootprint));
    EXPECT_TRUE(Inventory().IsCarryingItem(kContainerKey));
    EXPECT_TRUE(Named("Chest").items.empty());
    // The event carries the entry as it was before the move.
    EXPECT_EQ(taken, (std::vector<std::string>{"1 x3", "1 x1", "5 x1", "0 x1"}));
}

}  // namespace
}  // namespace TavoTest
