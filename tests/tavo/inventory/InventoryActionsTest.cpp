// The inventory, container and objective Actions: one table of what each does when its item,
// container, objective, variable or output is missing, then the main paths of the Actions the game
// relies on.

#include <gtest/gtest.h>

#include <functional>

#include "tavo/actions/ActionListManager.h"
#include "tavo/actions/library/actionList/ActionComment.h"
#include "tavo/actions/library/inventory/ActionContainer.h"
#include "tavo/actions/library/inventory/ActionInvProperty.h"
#include "tavo/actions/library/inventory/ActionInventoryCheck.h"
#include "tavo/actions/library/inventory/ActionInventoryCheckAdd.h"
#include "tavo/actions/library/inventory/ActionInventorySelect.h"
#include "tavo/actions/library/inventory/ActionInventorySet.h"
#include "tavo/actions/library/objective/ActionObjective.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/variables/GlobalVariables.h"
#include "tests/tavo/inventory/InventoryTestSupport.h"

namespace TavoTest {
namespace {

// Runs inventory, container and objective Actions inside action lists and judges them by what they
// leave behind: log text, raised events, carried items and variables. In the table of failures
// each action is followed by a comment action that logs a known text, so finding that text shows
// that the list went on, and its absence that the list stopped. The later tests chain several
// actions, where a failed check likewise keeps the closing comment from being reached. The small
// builders make the actions and their outputs, and the objective checks depend on the order of
// those outputs.
constexpr int kNoSuchItem = 99;
constexpr int kActionKey = 0, kActionCoin = 1, kActionFootprint = 5, kActionLetter = 6;
const std::string kInvActionAfterText = "the list went on";
// Warnings are compared as whole strings, and the ID is written out in them, so a change to
// kNoSuchItem has to be made in these texts as well.
const std::string kInvActionNoItem99 =
    "Cannot add inventory with ID=99, because it cannot be found in the Inventory Manager.";
const std::string kInvActionCheckNoItem99 =
    "Cannot check the inventory for the item with ID=99, because it cannot be found in the Inventory "
    "Manager.";
const std::string kInvActionNoContainer = "Cannot find the Container to use.";

std::shared_ptr<Tavo::Action> InvActionAfter() {
    auto comment = std::make_shared<Tavo::ActionComment>();
    comment->commentText = kInvActionAfterText;
    return comment;
}

// The caller has to name A, because it cannot be deduced from a lambda passed for the
// std::function. The lambda's auto& then becomes A&, which gives access to the fields of the
// concrete action.
template <class A>
std::shared_ptr<A> MakeInvAction(const std::function<void(A&)>& set = {}) {
    auto action = std::make_shared<A>();
    // The default argument is an empty std::function, which throws when called.
    if (set)
        set(*action);
    return action;
}

// A default ActionEnd lets the list go on to the next action, so following one of these outputs
// leads to the marker comment.
std::vector<Tavo::ActionEnd> InvActionContinuing(int count) {
    return std::vector<Tavo::ActionEnd>(static_cast<std::size_t>(count), Tavo::ActionEnd());
}

// In the lists here the check stands at position 0, so index 1 names the action right after it,
// index 2 the one after that.
Tavo::ActionEnd InvActionSkipTo(int index) {
    Tavo::ActionEnd end;
    end.resultAction = Tavo::ResultAction::Skip;
    end.skipAction = index;
    return end;
}

// make is a factory rather than a finished action: GoogleTest evaluates the table while it
// registers tests, before a fixture exists, and the action is to be built inside the test that
// runs it. name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
struct ActionMissingCase {
    std::string name;
    std::function<std::shared_ptr<Tavo::Action>()> make;
    std::string warning;  // "" for none
    bool stops;
};

// WithParamInterface only adds GetParam; InventoryFixture already brings the testing::Test base
// that a parameterised test needs.
class InventoryActionMissingSubject : public InventoryFixture,
                                      public testing::WithParamInterface<ActionMissingCase> {};

TEST_P(InventoryActionMissingSubject, WarnsAndStopsOrGoesOn) {
    const ActionMissingCase& c = GetParam();
    InventoryLog log;
    RunList("Missing", {c.make(), InvActionAfter()});
    RunFrames(3);
    EXPECT_EQ(log.Contains(kInvActionAfterText), !c.stops);
    // The complete list of warnings is compared, so an extra warning fails the case as much as a
    // missing one.
    EXPECT_EQ(log.Warnings(),
              c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
}

// The pattern behind the last column: checks for an item, a selected item, a container or an
// objective's state end the list when they have no answer. Actions that add, replace, select, open
// or set go on, with a warning or silently, and so does the combined check and add.
INSTANTIATE_TEST_SUITE_P(
    Actions, InventoryActionMissingSubject,
    testing::Values(
        ActionMissingCase{
            "SetAddMissingItem",
            [] { return MakeInvAction<Tavo::ActionInventorySet>([](auto& a) { a.invID = kNoSuchItem; }); },
            kInvActionNoItem99, false},
        ActionMissingCase{"SetRemoveItemNotCarried",
                          [] {
                              // An ID that is not carried leaves nothing to remove, so unlike
                              // adding, this gives no warning even though the item does not exist.
                              return MakeInvAction<Tavo::ActionInventorySet>([](auto& a) {
                                  a.invAction = Tavo::InvAction::Remove;
                                  a.invID = kNoSuchItem;
                              });
                          },
                          "", false},
        ActionMissingCase{"SetReplaceWithMissingItem",
                          [] {
                              // invID is the item to gain and invIDReplace the one given up, so it
                              // is the gained item that is missing here.
                              return MakeInvAction<Tavo::ActionInventorySet>([](auto& a) {
                                  a.invAction = Tavo::InvAction::Replace;
                                  a.invID = kNoSuchItem;
                                  a.invIDReplace = kActionLetter;
                              });
                          },
                          kInvActionNoItem99, false},
        ActionMissingCase{
            "CheckMissingItem",
            [] { return MakeInvAction<Tavo::ActionInventoryCheck>([](auto& a) { a.invID = kNoSuchItem; }); },
            kInvActionCheckNoItem99, true},
        ActionMissingCase{"CheckSelectedMissingItem",
                          [] {
                              return MakeInvAction<Tavo::ActionInventoryCheckSelected>(
                                  [](auto& a) { a.invID = kNoSuchItem; });
                          },
                          kInvActionCheckNoItem99, true},
        ActionMissingCase{
            "SelectItemNotCarried",
            [] { return MakeInvAction<Tavo::ActionInventorySelect>([](auto& a) { a.invID = kNoSuchItem; }); },
            "Want to select inventory item 99 but player is not carrying it.", false},
        ActionMissingCase{"CraftingWithoutARecipe",
                          [] {
                              return MakeInvAction<Tavo::ActionInventoryCrafting>(
                                  [](auto& a) { a.craftingMethod = Tavo::CraftingMethod::CreateRecipe; });
                          },
                          "", false},
        ActionMissingCase{"CheckAndAddMissingItem",
                          [] {
                              return MakeInvAction<Tavo::ActionInventoryCheckAdd>(
                                  [](auto& a) { a.invID = kNoSuchItem; });
                          },
                          kInvActionNoItem99, false},
        ActionMissingCase{"MenuWaitMissingMenu",
                          [] {
                              // A menu that does not exist must not hold the list: the wait has to
                              // end within the three frames the test runs, or the marker would be
                              // missing.
                              return MakeInvAction<Tavo::ActionInventoryMenuWait>(
                                  [](auto& a) { a.stringValue = "NoSuchMenu"; });
                          },
                          "", false},
        ActionMissingCase{
            "PropertyOfMissingItem",
            [] { return MakeInvAction<Tavo::ActionInvProperty>([](auto& a) { a.invID = kNoSuchItem; }); },
            "Cannot find property with ID 0 on Inventory item ID 99", false},
        ActionMissingCase{"LivePropertyOfItemNotCarried",
                          [] {
                              // The key exists as an item but is not carried at the start. Live
                              // values are read from the carried item, so the lookup fails even
                              // though the authored property is there.
                              return MakeInvAction<Tavo::ActionInvProperty>([](auto& a) {
                                  a.invID = kActionKey;
                                  a.useLiveValues = true;
                              });
                          },
                          "Cannot find Inventory item with ID 0 in the Player's inventory", false},
        ActionMissingCase{"PropertyToMissingVariable",
                          [] {
                              // Item and property stay at their defaults, which resolve, so the
                              // warning is about the variable alone.
                              return MakeInvAction<Tavo::ActionInvProperty>(
                                  [](auto& a) { a.variableID = kNoSuchItem; });
                          },
                          "Cannot find Global Variable with an ID of 99", false},
        ActionMissingCase{
            "PropertyToVariableOfAnotherType",
            [] { return MakeInvAction<Tavo::ActionInvProperty>([](auto& a) { a.variableID = 2; }); },
            "Cannot assign Global Variable Flag's value from 'Weight' property because their types do "
            "not match.",
            false},
        ActionMissingCase{"ContainerSetWithoutContainer",
                          [] { return MakeInvAction<Tavo::ActionContainerSet>(); }, kInvActionNoContainer,
                          false},
        ActionMissingCase{"ContainerCheckWithoutContainer",
                          [] { return MakeInvAction<Tavo::ActionContainerCheck>(); }, kInvActionNoContainer,
                          true},
        ActionMissingCase{"ContainerOpenWithoutContainer",
                          [] {
                              // Asking for the active container when there is none ends the same
                              // way as having no container assigned.
                              return MakeInvAction<Tavo::ActionContainerOpen>(
                                  [](auto& a) { a.target.useActive = true; });
                          },
                          kInvActionNoContainer, false},
        ActionMissingCase{"ObjectiveSetMissingObjective",
                          [] {
                              return MakeInvAction<Tavo::ActionObjectiveSet>(
                                  [](auto& a) { a.objectiveID = kNoSuchItem; });
                          },
                          "Cannot set the state of objective 99 because that ID does not exist!", false},
        ActionMissingCase{"ObjectiveCheckMissingObjective",
                          [] {
                              return MakeInvAction<Tavo::ActionObjectiveCheck>([](auto& a) {
                                  a.objectiveID = kNoSuchItem;
                                  // Three outputs are supplied so that the missing objective is
                                  // the only thing wrong; too few outputs have a warning of their
                                  // own, as the next case shows.
                                  a.SetOutputs(InvActionContinuing(3));
                              });
                          },
                          "Cannot check the state of objective 99 because that ID does not exist!", true},
        ActionMissingCase{"ObjectiveCheckWithOneOutput",
                          [] {
                              return MakeInvAction<Tavo::ActionObjectiveCheck>([](auto& a) {
                                  a.objectiveID = 1;
                                  a.SetOutputs(InvActionContinuing(1));
                              });
                          },
                          "Cannot check the state of objective 1 with fewer than two outputs.", true},
        // Not started and missing objectives both follow output 0.
        ActionMissingCase{"ObjectiveCheckTypeMissingObjective",
                          [] {
                              return MakeInvAction<Tavo::ActionObjectiveCheckType>([](auto& a) {
                                  a.objectiveID = kNoSuchItem;
                                  // Output 0 is a default ActionEnd, so following it reaches the
                                  // marker; that is why a missing objective does not stop the list
                                  // here, unlike in the check of the state itself.
                                  a.SetOutputs(InvActionContinuing(4));
                              });
                          },
                          "", false},
        ActionMissingCase{
            "ObjectiveCheckTypeWithoutThatOutput",
            [] { return MakeInvAction<Tavo::ActionObjectiveCheckType>([](auto& a) { a.objectiveID = 1; }); },
            "Attempting to follow socket 0, but it doesn't exist! (Objective: Check state type)", true}),
    [](const testing::TestParamInfo<ActionMissingCase>& param) { return param.param.name; });

class InventoryActionsTest : public InventoryFixture {};

TEST_F(InventoryActionsTest, CheckAndAddGainsTheInformationStartsItsObjectiveAndWaitsForTheItemGetScreen) {
    InventoryEventJournal journal;
    Menus().itemGet.on = true;
    auto checkAdd = MakeInvAction<Tavo::ActionInventoryCheckAdd>([](auto& a) {
        a.invID = kActionFootprint;
        a.willWait = true;
    });
    Tavo::ActionList& list = RunList("Gain", {checkAdd, InvActionAfter()});
    // No frame has been run by the test yet, so RunList itself carries out the first action: the
    // item is gained first, then its objective enters state 0.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Add 5 x1", "Objective 1 state 0"}));
    RunFrames(30);  // 0.5 s: the first pause is over, the screen is still on
    EXPECT_TRUE(Tavo::KickStarter::actionListManager()->IsListRunning(list));
    Menus().itemGet.on = false;
    RunFrames(2);
    EXPECT_FALSE(Tavo::KickStarter::actionListManager()->IsListRunning(list));

    // Held already: nothing is added and the objective keeps its state, but it still waits.
    Objectives().SetObjectiveState(1, 1, false);
    journal.entries.clear();
    Menus().itemGet.on = true;
    Tavo::ActionList& again = RunList("Again", {checkAdd});
    RunFrames(30);
    EXPECT_TRUE(Tavo::KickStarter::actionListManager()->IsListRunning(again));
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_EQ(Inventory().GetCount(kActionFootprint), 1);
    EXPECT_EQ(Objectives().GetObjective(1)->CurrentStateID(), 1);
}

TEST_F(InventoryActionsTest, AddCheckSelectAndReplaceOnAList) {
    InventoryLog log;
    auto addCoins = MakeInvAction<Tavo::ActionInventorySet>([](auto& a) {
        a.invID = kActionCoin;
        a.setAmount = true;
        a.amount = 3;
    });
    // With 3 coins added, 3 > 2 holds and the list goes on. The checks in this list act as gates,
    // so the closing text appears only if all three of them pass.
    auto moreThanTwo = MakeInvAction<Tavo::ActionInventoryCheck>([](auto& a) {
        a.invID = kActionCoin;
        a.doCount = true;
        a.intCondition = Tavo::IntCondition::MoreThan;
        a.intValue = 2;
    });
    auto select = MakeInvAction<Tavo::ActionInventorySelect>([](auto& a) { a.invID = kActionCoin; });
    auto coinSelected =
        MakeInvAction<Tavo::ActionInventoryCheckSelected>([](auto& a) { a.invID = kActionCoin; });
    // The whole stack of coins goes, not one unit, and a key comes in. Together with the letter
    // carried from the start, that makes the two items the last check counts.
    auto replace = MakeInvAction<Tavo::ActionInventorySet>([](auto& a) {
        a.invAction = Tavo::InvAction::Replace;
        a.invID = kActionKey;
        a.invIDReplace = kActionCoin;
    });
    auto twoSlots = MakeInvAction<Tavo::ActionInventoryCheck>([](auto& a) {
        a.invCheckType = Tavo::InvCheckType::NumberOfItemsCarrying;
        a.doCount = true;
        a.intValue = 2;
    });
    RunList("Shop", {addCoins, moreThanTwo, select, coinSelected, replace, twoSlots, InvActionAfter()});
    Frame();
    EXPECT_TRUE(log.Contains(kInvActionAfterText));
    EXPECT_EQ(SlotIDs(), (std::vector<int>{kActionLetter, kActionKey}));
    EXPECT_EQ(Inventory().SelectedItem(), nullptr);  // the replaced coin was deselected
}

TEST_F(InventoryActionsTest, PropertyToVariableMultipliesByTheCarriedCount) {
    // Live values need the coin to be carried, so it is added before the list runs. The coin's
    // value of 1 times 4 carried gives 4 in variable 0.
    Inventory().Add(kActionCoin, 4);
    auto toInteger = MakeInvAction<Tavo::ActionInvProperty>([](auto& a) {
        a.invID = kActionCoin;
        a.useLiveValues = true;
        a.multiplyByItemCount = true;
    });
    // The key is not carried, which works here because live values are not asked for; its number 3
    // is stored as text in variable 1.
    auto toText = MakeInvAction<Tavo::ActionInvProperty>([](auto& a) {
        a.invID = kActionKey;
        a.variableID = 1;
    });
    RunList("Weigh", {toInteger, toText});
    Frame();
    EXPECT_EQ(Tavo::GlobalVariables::GetVariable(0)->IntegerValue(), 4);
    EXPECT_EQ(Tavo::GlobalVariables::GetVariable(1)->TextValue(), "3");
}

TEST_F(InventoryActionsTest, ObjectiveChecksFollowTheStateAndItsType) {
    InventoryLog log;
    // Each label stops the list once it has logged, or the list would run on into the labels after
    // it and log those too.
    auto Labelled = [](const std::string& text) {
        auto comment = std::make_shared<Tavo::ActionComment>();
        comment->commentText = text;
        comment->endAction = Tavo::ResultAction::Stop;
        return comment;
    };
    auto byState = MakeInvAction<Tavo::ActionObjectiveCheck>([](auto& a) {
        a.objectiveID = 1;
        // Output 0 is for an objective that has not started, and state n uses output n + 1. In
        // state 2 that is output 3, which skips to position 4, the label for state 2.
        a.SetOutputs({InvActionSkipTo(1), InvActionSkipTo(2), InvActionSkipTo(3), InvActionSkipTo(4)});
    });
    Tavo::ActionSequence check{byState, Labelled("not started"), Labelled("in state 0"),
                               Labelled("in state 1"), Labelled("in state 2")};
    RunList("Before", check);
    Frame();
    // The check reads the state when it runs, so the same sequence reaches another label after
    // this change.
    Objectives().SetObjectiveState(1, 2, false);
    RunList("After", check);
    Frame();
    EXPECT_TRUE(log.Contains("not started"));
    EXPECT_TRUE(log.Contains("in state 2"));

    auto byType = MakeInvAction<Tavo::ActionObjectiveCheckType>([](auto& a) {
        a.objectiveID = 1;
        // The first three outputs share one label, and only the last, for a failed state, leads to
        // position 2. The objective is still in state 2 from the step above, and that state is of
        // the failed type.
        a.SetOutputs({InvActionSkipTo(1), InvActionSkipTo(1), InvActionSkipTo(1), InvActionSkipTo(2)});
    });
    RunList("Type", {byType, Labelled("other type"), Labelled("failed")});
    Frame();
    EXPECT_TRUE(log.Contains("failed"));
}

}  // namespace
}  // namespace TavoTest
