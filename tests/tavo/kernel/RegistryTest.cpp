// The registries the main loop iterates: no duplicates, registration order, and iteration that is
// stable while objects register and unregister during it.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "tavo/kernel/Registry.h"

namespace {

using Tavo::Registry;

// Adding b, a, b again, null and c stores b, a, c; the repeat and the null return false. Removing
// a then leaves b, c, and a second removal returns false.
TEST(RegistryTest, KeepsOneEntryPerObjectInRegistrationOrder) {
    int a = 0, b = 0, c = 0;
    Registry<int> registry;
    EXPECT_TRUE(registry.Add(&b));
    EXPECT_TRUE(registry.Add(&a));
    EXPECT_FALSE(registry.Add(&b));
    EXPECT_FALSE(registry.Add(nullptr));
    EXPECT_TRUE(registry.Add(&c));
    EXPECT_TRUE(registry.Remove(&a));
    EXPECT_FALSE(registry.Remove(&a));
    EXPECT_EQ(registry.Items(), (std::vector<int*>{&b, &c}));
    EXPECT_EQ(registry.Count(), 2u);
}

TEST(RegistryTest, ObjectsAddedDuringAnIterationJoinTheNextOne) {
    int a = 0, b = 0, added = 0;
    Registry<int> registry;
    registry.Add(&a);
    registry.Add(&b);
    std::vector<int*> visited;
    registry.ForEach([&](int& item) {
        visited.push_back(&item);
        // Runs on both visits, but the second call finds the object already registered, so the
        // next iteration sees it once.
        registry.Add(&added);
    });
    EXPECT_EQ(visited, (std::vector<int*>{&a, &b}));
    visited.clear();
    registry.ForEach([&](int& item) { visited.push_back(&item); });
    EXPECT_EQ(visited, (std::vector<int*>{&a, &b, &added}));
}

// Six items are visited from index 0. At index 1 the callback removes 1, 0, 2 and 4, so the walk
// goes on with 3 and 5. Removing entries already passed must not shift the position and skip item
// 3.
TEST(RegistryTest, ObjectsRemovedDuringAnIterationAreNotVisitedAgain) {
    std::vector<int> items(6);
    Registry<int> registry;
    for (int& item : items)
        registry.Add(&item);
    std::vector<int*> visited;
    registry.ForEach([&](int& item) {
        visited.push_back(&item);
        if (&item == &items[1]) {
            // Removes itself, one already visited, and two still ahead.
            registry.Remove(&items[1]);
            registry.Remove(&items[0]);
            registry.Remove(&items[2]);
            registry.Remove(&items[4]);
        }
    });
    EXPECT_EQ(visited, (std::vector<int*>{&items[0], &items[1], &items[3], &items[5]}));
    EXPECT_EQ(registry.Items(), (std::vector<int*>{&items[3], &items[5]}));
}

// Removing b and adding it back during the visit to a makes it a new arrival, so this pass counts
// one visit. It is then stored once, after a.
TEST(RegistryTest, AnObjectRemovedAndAddedAgainDuringAnIterationIsVisitedOnceNextTime) {
    int a = 0, b = 0;
    Registry<int> registry;
    registry.Add(&a);
    registry.Add(&b);
    int visits = 0;
    registry.ForEach([&](int& item) {
        if (&item == &a) {
            registry.Remove(&b);
            registry.Add(&b);
        }
        ++visits;
    });
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(registry.Items(), (std::vector<int*>{&a, &b}));
}

struct Registered final : Engine::Component {};

// The destroyed component was registered first and the registry is not told about it. The
// iteration must pass over it without calling back.
TEST(RegistryTest, AComponentDestroyedWithoutUnregisteringIsDroppedNotVisited) {
    Engine::World& world = Engine::World::Instance();
    // The world is a single shared instance, so it is emptied before the test and again at its
    // end.
    world.Reset();
    auto* kept = world.CreateObject("Kept")->AddComponent<Registered>();
    auto* gone = world.CreateObject("Gone")->AddComponent<Registered>();
    Registry<Registered> registry;
    registry.Add(gone);
    registry.Add(kept);
    world.DestroyImmediate(&gone->GetSceneObject());

    std::vector<Registered*> visited;
    registry.ForEach([&](Registered& item) { visited.push_back(&item); });
    EXPECT_EQ(visited, (std::vector<Registered*>{kept}));
    // Read after the iteration, when the destroyed entry no longer counts.
    EXPECT_EQ(registry.Count(), 1u);
    world.Reset();
}

}  // namespace
