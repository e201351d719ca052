// ActionHighlight on an inventory item: each highlight kind, run and skipped, and an item the
// player does not carry.

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/ScopedLogCapture.h"
#include "tavo/actions/library/object/VisualEffectActions.h"
#include "tavo/inventory/InvItem.h"
#include "tavo/inventory/InventoryManager.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {
namespace {

class HighlightItemTest : public ActionsFixture {
protected:
    // The item is defined in the catalogue first, because Add refers to it by its ID alone. A
    // failed ASSERT here makes GoogleTest skip the test body, so the tests can use inventory_
    // without checking it.
    void SetUp() override {
        ActionsFixture::SetUp();
        Tavo::InventoryManager* catalogue = Tavo::KickStarter::inventoryManager();
        inventory_ = Tavo::KickStarter::runtimeInventory();
        ASSERT_NE(catalogue, nullptr);
        ASSERT_NE(inventory_, nullptr);
        Tavo::InvItem lens;
        lens.id = 1;
        lens.label = "Lens";
        catalogue->items.push_back(lens);
        inventory_->Add(1);
        ASSERT_NE(inventory_->GetItem(1), nullptr);
    }
    // Builds a new Action for every call, so nothing is carried over from one highlight to the
    // next. AssignValues comes before Run or Skip, for both paths alike.
    void Highlight(Tavo::HighlightType type, bool instant, bool skip) {
        Tavo::ActionHighlight action;
        action.whatToHighlight = Tavo::WhatToHighlight::InventoryItem;
        action.invID = 1;
        action.highlightType = type;
        action.isInstant = instant;
        action.AssignValues(nullptr);
        // Both arms of a conditional expression must agree on void. Skip returns nothing while Run
        // returns a value, so that value is cast away.
        skip ? action.Skip() : static_cast<void>(action.Run());
    }
    // Borrowed from KickStarter in SetUp; the fixture does not own it.
    Tavo::RuntimeInventory* inventory_ = nullptr;
};

// Skipping an Enable that would fade must end as the instant one does: state None, pulse 1, item
// still highlighted. Skipping a single flash ends as if the flash were over: pulse 0 and no item.
TEST_F(HighlightItemTest, EachKindSetsTheItemsHighlightAndASkipGivesTheInstantForm) {
    using Tavo::HighlightState;
    using Tavo::HighlightType;
    struct Case {
        const char* name;
        HighlightType type;
        bool instant;
        bool skip;
        HighlightState state;
        float pulse;  // checked when the state is None
        bool highlighted;
    };
    const std::vector<Case> cases = {
        {"on, fading", HighlightType::Enable, false, false, HighlightState::Normal, 0, true},
        {"on, instant", HighlightType::Enable, true, false, HighlightState::None, 1, true},
        {"on, skipped", HighlightType::Enable, false, true, HighlightState::None, 1, true},
        {"flash", HighlightType::PulseOnce, false, false, HighlightState::Flash, 0, true},
        {"flash, skipped", HighlightType::PulseOnce, false, true, HighlightState::None, 0, false},
        {"pulse", HighlightType::PulseContinually, false, false, HighlightState::Pulse, 0, true},
        {"off, instant", HighlightType::Disable, true, false, HighlightState::None, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the row before left behind. Without it, the item highlighted by the flash
        // row could still be there when the skipped flash expects none.
        inventory_->HighlightItemOffInstant();
        Highlight(c.type, c.instant, c.skip);
        EXPECT_EQ(inventory_->highlightState, c.state);
        // Rows with another state carry a 0 for the pulse that is not compared.
        if (c.state == HighlightState::None) {
            EXPECT_FLOAT_EQ(inventory_->pulse, c.pulse);
        }
        EXPECT_EQ(inventory_->HighlightedItem() != nullptr, c.highlighted);
    }
}

// Only item 1 was added in SetUp, so 99 cannot be found. The Action has to report it and leave the
// inventory without a highlighted item.
TEST_F(HighlightItemTest, AnItemThePlayerDoesNotCarryIsReportedAndNothingChanges) {
    Engine::ScopedLogCapture log;
    Tavo::ActionHighlight action;
    action.whatToHighlight = Tavo::WhatToHighlight::InventoryItem;
    action.invID = 99;
    action.AssignValues(nullptr);
    action.Run();
    EXPECT_TRUE(log.Contains("Cannot highlight inventory item 99 - the player does not carry it!"));
    EXPECT_EQ(inventory_->HighlightedItem(), nullptr);
}

}  // namespace
}  // namespace TavoTest
