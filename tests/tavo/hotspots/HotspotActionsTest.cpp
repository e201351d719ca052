// The hotspot Actions on the fixture's hotspots: turning on and off with children, changing an
// interaction, checking one, and indexes past the lists.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tavo/actions/library/hotspot/ActionHotspotEnable.h"
#include "tavo/actions/library/hotspot/ActionInteraction.h"
#include "tavo/actions/library/hotspot/ActionInteractionCheck.h"
#include "tavo/hotspots/Hotspot.h"
#include "tests/tavo/hotspots/HotspotTestSupport.h"

namespace TavoTest {
namespace {

// Runs the hotspot Actions directly, without an action list around them, and reads the result from
// the hotspots' own fields and the captured log. Each test points an Action at a hotspot found by
// scene path, calls AssignValues and then Run or CheckCondition. The Actions keep their settings
// between runs, so a test changes one field and runs the same object again. What one Action writes
// is seen by the next, as when a check turns false after a change.
class HotspotActionsTest : public HotspotFixture {
protected:
    static Tavo::Hotspot* Named(const char* path) {
        Engine::SceneObject* object = Engine::World::Instance().FindByPath(path);
        return object ? object->GetComponent<Tavo::Hotspot>() : nullptr;
    }
};

TEST_F(HotspotActionsTest, EnableOrDisableTurnsTheHotspotAndItsChildrenOff) {
    Tavo::Hotspot* drawer = Named("Drawer");
    Tavo::Hotspot* knob = Named("Drawer/Knob");
    // Named gives null both for a missing object and for an object without a Hotspot, so this
    // stops the test before either pointer is used.
    ASSERT_TRUE(drawer && knob);
    Tavo::ActionHotspotEnable action;
    action.target.hotspot = drawer;
    action.changeType = Tavo::HotspotChangeType::Disable;
    action.AssignValues(nullptr);
    action.Run();
    EXPECT_FALSE(drawer->IsOn());
    EXPECT_TRUE(knob->IsOn());
    // The drawer is already off here. Running Disable again still has to reach the knob, which the
    // first run left on.
    action.affectChildren = true;
    action.Run();
    EXPECT_FALSE(knob->IsOn());
    action.changeType = Tavo::HotspotChangeType::Enable;
    action.Run();
    EXPECT_TRUE(drawer->IsOn());
    EXPECT_TRUE(knob->IsOn());
}

TEST_F(HotspotActionsTest, ChangeInteractionDisablesAButtonAndTheCheckSeesIt) {
    Tavo::Hotspot* table = Named("Table");
    ASSERT_NE(table, nullptr);
    Tavo::ActionInteractionCheck check;
    check.target.hotspot = table;
    check.AssignValues(nullptr);
    // With interactionType and number left at their defaults the check looks at the first use
    // button, the one the change below disables.
    EXPECT_TRUE(check.CheckCondition());

    Tavo::ActionInteraction change;
    change.target.hotspot = table;
    change.changeType = Tavo::HotspotChangeType::Disable;
    change.AssignValues(nullptr);
    change.Run();
    EXPECT_TRUE(table->useButtons[0].isDisabled);
    EXPECT_FALSE(check.CheckCondition());

    // Examine has a single button, lookButton, rather than a list.
    change.interactionType = Tavo::InteractionType::Examine;
    change.Run();
    EXPECT_TRUE(table->lookButton.isDisabled);
}

TEST_F(HotspotActionsTest, AnIndexPastTheListWarnsAndChangesNothing) {
    Tavo::Hotspot* table = Named("Table");
    ASSERT_NE(table, nullptr);
    Tavo::ActionInteraction change;
    change.target.hotspot = table;
    // The size is the first index past the end. The table has one use button, so this is 1, and
    // the warning prints that zero-based number unchanged.
    change.number = static_cast<int>(table->useButtons.size());
    change.changeType = Tavo::HotspotChangeType::Disable;
    change.AssignValues(nullptr);
    change.Run();
    EXPECT_TRUE(log.Contains("Cannot change Hotspot Table's Use button 1 because it doesn't exist!"));
    EXPECT_FALSE(table->useButtons[0].isDisabled);

    Tavo::ActionInteractionCheck check;
    check.target.hotspot = table;
    check.interactionType = Tavo::InteractionType::Inventory;
    check.number = 4;
    check.AssignValues(nullptr);
    EXPECT_FALSE(check.CheckCondition());
    EXPECT_TRUE(log.Contains("Cannot check Hotspot Table's Inventory button 4 because it doesn't exist!"));

    // Without a target the condition is simply false.
    Tavo::ActionInteractionCheck none;  // no hotspot at all
    none.AssignValues(nullptr);
    EXPECT_FALSE(none.CheckCondition());
}

}  // namespace
}  // namespace TavoTest
