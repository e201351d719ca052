// The registry of enabled components: order, membership, and changes made while it is visited.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnabledRegistry.h"

using namespace Engine;

namespace {

// Checks an ordered set of enabled objects that can change, or lose members to destruction, even
// while it is being visited. Probes carry short names and RegistryNames joins them in visiting
// order, so a single string shows both membership and order.
struct RegistryProbe final : EngineObject {
    explicit RegistryProbe(std::string n) : name(std::move(n)) {}
    std::string name;
};

std::string RegistryNames(const EnabledRegistry<RegistryProbe>& registry) {
    std::string names;
    registry.ForEach([&names](RegistryProbe& probe) { names += probe.name; });
    return names;
}

}  // namespace

TEST(EnabledRegistry, KeepsTheOrderOfEnablingAndEachMemberOnce) {
    RegistryProbe a("a"), b("b"), c("c");
    EnabledRegistry<RegistryProbe> registry;
    registry.Add(b);
    registry.Add(a);
    // Adding a member again changes nothing: b keeps its first place and the count is 3, not 4.
    registry.Add(b);
    registry.Add(c);
    EXPECT_EQ(RegistryNames(registry), "bac");
    EXPECT_EQ(registry.Count(), 3u);
    registry.Remove(a);
    // Removing something that is not a member is allowed and has no effect.
    registry.Remove(a);
    EXPECT_FALSE(registry.Contains(a));
    EXPECT_TRUE(registry.Contains(c));
    registry.Add(a);
    EXPECT_EQ(RegistryNames(registry), "bca") << "enabled again: last";
    // The search runs from the end of the order b, c, a: a is turned down, so c is the answer.
    EXPECT_EQ(registry.LastWhere([](RegistryProbe& p) { return p.name != "a"; }), &c);
    EXPECT_EQ(registry.LastWhere([](RegistryProbe&) { return false; }), nullptr);
}

TEST(EnabledRegistry, ChangesDuringAVisitTakeEffectSafely) {
    RegistryProbe a("a"), b("b"), c("c"), d("d");
    EnabledRegistry<RegistryProbe> registry;
    registry.Add(a);
    registry.Add(b);
    registry.Add(c);
    std::string visited;
    // Visiting a removes a and c and adds d. The visit still reaches b, because removal does not
    // shift the members it has yet to see; the next visit gives b, d.
    registry.ForEach([&](RegistryProbe& probe) {
        visited += probe.name;
        if (&probe == &a) {
            registry.Remove(a);  // itself
            registry.Remove(c);  // one not visited yet: skipped at once
            registry.Add(d);     // joins from the next visit
        }
    });
    EXPECT_EQ(visited, "ab");
    EXPECT_EQ(RegistryNames(registry), "bd");
}

TEST(EnabledRegistry, DestroyedMembersReadAsGoneAndHolesAreSweptInOrder) {
    EnabledRegistry<RegistryProbe> registry;
    std::vector<std::unique_ptr<RegistryProbe>> probes;
    for (int i = 0; i < 100; ++i) {
        // Names repeat from 0 to 9, so the members left at the end, 90 to 99, spell "0123456789"
        // if their order survived the sweep.
        probes.push_back(std::make_unique<RegistryProbe>(std::to_string(i % 10)));
        registry.Add(*probes.back());
    }
    probes[0].reset();  // destroyed without leaving: never visited, never dangling
    for (int i = 1; i < 90; ++i) {
        registry.Remove(*probes[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(RegistryNames(registry), "0123456789");
    // A new object that takes a freed slot is not a member.
    const RegistryProbe reused("x");
    EXPECT_FALSE(registry.Contains(reused));
    // Probe 95 is still a member, so this must not add it twice, even after many holes were swept
    // out: the size stays 10.
    registry.Add(*probes[95]);
    EXPECT_EQ(registry.Members().size(), 10u);
    registry.Remove(*probes[99]);
    EXPECT_EQ(RegistryNames(registry), "012345678");
}
