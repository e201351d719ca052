// The checker's report on a broken catalogue and on Actions naming items and objectives that the
// catalogue lacks: every error with its file and JSON pointer.

#include <gtest/gtest.h>

#include "engine/log/ScopedLogCapture.h"
#include "engine/scene/ContentStore.h"
#include "tavo/inventory/InventoryContentCheck.h"
#include "tavo/inventory/InventoryManager.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {
namespace {

// The whole vector is compared, so a missing, extra or reordered error fails the test. The
// expected order is by kind of check, not by position: the duplicate ID at /items/2 comes before
// the property errors at /items/1, then come the recipes and last the Actions of the list.
TEST(InventoryContentCheck, ReportsEveryCatalogueAndActionErrorWithItsPointer) {
    Engine::ContentErrors errors;
    Tavo::CheckInventoryContent("tests/fixtures/inventory/broken", errors);
    std::vector<std::string> found;
    for (const Engine::ContentError& error : errors.All())
        found.push_back(error.ToString());
    const std::string catalogue = "tests/fixtures/inventory/broken/resources/Managers/InventoryManager.json";
    const std::string list = "tests/fixtures/inventory/broken/resources/Lists/Gain.json";
    EXPECT_EQ(
        found,
        (std::vector<std::string>{
            catalogue + ":/items/2/id: duplicate item ID 0 (also at /items/0)",
            catalogue + ":/items/1/vars/0: the property 2 'Objective' does not apply to items of category 0",
            catalogue + ":/items/1/vars/1/id: no item property with ID 7",
            catalogue + ":/recipes/0/ingredients/1/itemID: no item with ID 42",
            list + ":/actions/0/invID: the catalogue has no item with ID 12",
            list + ":/actions/2/objectiveID: the catalogue has no objective with ID 8",
        }));
}

TEST(InventoryContentCheck, TheSampleHasNoInventoryErrors) {
    Engine::ContentErrors errors;
    Tavo::CheckInventoryContent("content/sample", errors);
    // A failure prints the first error only, so curing that one may bring up the next.
    EXPECT_TRUE(errors.Empty()) << (errors.Empty() ? "" : errors.All().front().ToString());
}

class CatalogueLoad : public FrameworkFixture {};

TEST_F(CatalogueLoad, LoadingLogsTheErrorsAndKeepsOnlyTheValuesThatApply) {
    ASSERT_TRUE(OpenContent("inventory/broken"));
    // The capture has to exist before Load, because the errors are logged while the catalogue is
    // loading.
    Engine::ScopedLogCapture log;
    auto* catalogue = GetRuntime().Content()->Load<Tavo::InventoryManager>("Managers/InventoryManager");
    ASSERT_NE(catalogue, nullptr);
    // Four and not six: the two Action errors of Gain.json come from the content check, while
    // loading the catalogue logs just the catalogue's own.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 4);
    EXPECT_TRUE(log.Contains("resources/Managers/InventoryManager.json:/items/2/id: duplicate item ID 0"));
    // The coin keeps only the weight, the one property its category allows.
    const Tavo::InvItem* coin = catalogue->GetItem(1);
    // ASSERT stops the test on a wrong size, so vars[0] below is not read from an empty vector.
    ASSERT_EQ(coin->vars.size(), 1u);
    EXPECT_EQ(coin->vars[0].id, 0);
    EXPECT_EQ(coin->vars[0].type, Tavo::VariableType::Integer);
}

}  // namespace
}  // namespace TavoTest
