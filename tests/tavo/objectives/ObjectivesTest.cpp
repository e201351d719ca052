// Objectives: starting, changing state by ID and by type, the locks, per-player and global
// instances, selection, the events, unknown states, and the objective save text.

#include <gtest/gtest.h>

#include "tavo/kernel/MainData.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/objectives/Objective.h"
#include "tests/tavo/inventory/InventoryTestSupport.h"

namespace TavoTest {
namespace {

// The tests act on two objectives by ID, checking results in three places: the instance returned
// for an ID, the journal of raised events, and the log. State numbers below are IDs within one
// objective, so the same number can mean different things in another. Save text joins the two as
// "ID:state", with "|" between instances, so "1:0" is this objective in its Active state.
constexpr int kFootprints = 1;  // states 0 Active, 1 Complete, 2 Fail
constexpr int kChapterTwo = 2;  // per player; 0 Active, 1 Complete

using ObjectiveEntries = std::vector<std::string>;

class ObjectivesTest : public InventoryFixture {};

TEST_F(ObjectivesTest, StartChangeAndCompleteRaiseUpdatesInTheirNewState) {
    InventoryEventJournal journal;
    EXPECT_EQ(Objectives().GetObjective(kFootprints), nullptr);
    EXPECT_EQ(Objectives().GetObjectiveState(kFootprints), nullptr);
    Objectives().SetObjectiveState(kFootprints, 0, false);
    Objectives().SetObjectiveState(kFootprints, 0, true);  // unchanged: selected, no update
    // Asking by type finds the objective's state of that type, here state 1, which is the ID the
    // journal then shows.
    Objectives().SetObjectiveState(kFootprints, Tavo::ObjectiveStateType::Complete, false);
    // The repeated request for state 0 adds the selection but no second "Objective 1 state 0", so
    // listeners hear of real changes.
    EXPECT_EQ(journal.entries,
              (ObjectiveEntries{"Objective 1 state 0", "ObjectiveSelect 1", "Objective 1 state 1"}));
    EXPECT_EQ(Objectives().GetObjectiveState(kFootprints)->stateType, Tavo::ObjectiveStateType::Complete);
}

TEST_F(ObjectivesTest, CompleteAndFailStatesAreLocked) {
    InventoryLog log;
    // An objective may start directly in a completed state. The lock acts on the next change,
    // which is refused with a warning and leaves state 1 in place.
    Objectives().SetObjectiveState(kFootprints, 1, false);  // started already complete
    Objectives().SetObjectiveState(kFootprints, 0, false);
    EXPECT_TRUE(
        log.Contains("Cannot update the state of completed Objective The footprints as it is locked."));
    EXPECT_EQ(Objectives().GetObjective(kFootprints)->CurrentStateID(), 1);

    Objectives().SetObjectiveState(kChapterTwo, 0, false);
    // The lock is a setting of the objective's definition in the inventory manager, not of the
    // running instance. With it cleared, the move from Complete back to Active goes through.
    Tavo::KickStarter::inventoryManager()->GetObjective(kChapterTwo)->lockStateWhenComplete = false;
    Objectives().SetObjectiveState(kChapterTwo, 1, false);
    Objectives().SetObjectiveState(kChapterTwo, 0, false);
    EXPECT_EQ(Objectives().GetObjective(kChapterTwo)->CurrentStateID(), 0);
}

TEST_F(ObjectivesTest, MissingObjectivesStatesAndTypesChangeNothing) {
    InventoryLog log;
    InventoryEventJournal journal;
    // No state matches the type, so no instance is created. The warnings compared below hold
    // nothing for this call, unlike those for an unknown objective ID or state ID.
    Objectives().SetObjectiveState(kChapterTwo, Tavo::ObjectiveStateType::Fail, false);  // has no Fail state
    EXPECT_EQ(Objectives().GetObjective(kChapterTwo), nullptr);
    Objectives().SetObjectiveState(99, 0, false);
    Objectives().SetObjectiveState(kFootprints, 0, false);
    Objectives().SetObjectiveState(kFootprints, 7, false);
    EXPECT_EQ(log.Warnings(),
              (ObjectiveEntries{"Cannot set the state of objective 99 because that ID does not exist!",
                                "Cannot set the state of objective 1 to 7 because it does not exist!"}));
    // The valid start is the sole event. The refused move to state 7 raises none.
    EXPECT_EQ(journal.entries, ObjectiveEntries{"Objective 1 state 0"});
}

TEST_F(ObjectivesTest, AnUnknownStateCountsAsNeitherActiveNorCompleteAndWarnsOnce) {
    InventoryLog log;
    // Reading "1:9" keeps the instance although objective 1 has no state 9. That is why the
    // objective is found while its state is null.
    Objectives().AssignGlobalObjectives(std::string("1:9"));
    ASSERT_NE(Objectives().GetObjective(kFootprints), nullptr);
    EXPECT_EQ(Objectives().GetObjectiveState(kFootprints), nullptr);
    EXPECT_TRUE(Objectives().GetObjectives(Tavo::ObjectiveStateType::Active).empty());
    EXPECT_TRUE(Objectives().GetObjectives(Tavo::ObjectiveDisplayType::All).empty());
    // Several queries above run into state 9, yet the warning is logged once, so repeated lookups
    // don't flood the log.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "is in state 9"), 1);
    // It can still be moved to a real state.
    Objectives().SetObjectiveState(kFootprints, 2, false);
    EXPECT_EQ(Objectives().GetObjectiveState(kFootprints)->stateType, Tavo::ObjectiveStateType::Fail);
}

TEST_F(ObjectivesTest, PerPlayerObjectivesNeedPlayerSwitching) {
    // Before switching is allowed, even an objective marked per player is held with the global
    // instances.
    Objectives().SetObjectiveState(kChapterTwo, 0, false);
    EXPECT_TRUE(Objectives().PlayerObjectiveInstances().empty());
    EXPECT_EQ(Objectives().GlobalObjectiveInstances().size(), 1u);
    // Without this, the global instance of the per-player objective would still be there for the
    // checks that follow.
    Objectives().ClearAll();

    Settings().playerSwitching = Tavo::PlayerSwitching::Allow;
    Saves().currentPlayerID = 0;
    Objectives().SetObjectiveState(kFootprints, 0, false);
    Objectives().SetObjectiveState(kChapterTwo, 0, false);
    // The same two objectives now part ways: the per-player one goes into the player's text and
    // the other into the main data.
    EXPECT_EQ(Objectives().SavePlayerObjectives(), "2:0");
    Tavo::MainData main;
    Objectives().SaveGlobalObjectives(main);
    EXPECT_EQ(main.globalObjectivesData, "1:0");
    // Player ones first.
    const auto all = Objectives().GetObjectives(Tavo::ObjectiveDisplayType::ActiveOnly);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->ObjectiveID(), kChapterTwo);

    // Another player's objectives are their saved text.
    Objectives().SetObjectiveStateForPlayer(kChapterTwo, 1, 4);
    // Player 4 is not the current player, so the change lands in that player's text. The current
    // player's own instance stays in state 0.
    EXPECT_EQ(Objectives().GetOtherPlayerObjectivesData(4), "2:1");
    EXPECT_EQ(Objectives().GetObjectiveState(kChapterTwo, 4)->ID, 1);
    EXPECT_EQ(Objectives().GetObjectiveState(kChapterTwo)->ID, 0);
    // Clears what belongs to the player and keeps the global instances, as the two checks below
    // show.
    Objectives().ClearUniqueToPlayer();
    EXPECT_EQ(Objectives().GetObjective(kChapterTwo), nullptr);
    EXPECT_NE(Objectives().GetObjective(kFootprints), nullptr);
}

TEST_F(ObjectivesTest, CancelForgetsWithoutAnEventAndTheSelectionStaysAlive) {
    InventoryEventJournal journal;
    Objectives().SetObjectiveState(kFootprints, 0, true);
    // Taken before the cancel, because the test needs the selection to remain usable after the
    // objective has left the list.
    const auto selected = Objectives().SelectedObjective();
    Objectives().CancelObjective(kFootprints);
    EXPECT_EQ(Objectives().GetObjective(kFootprints), nullptr);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->ObjectiveID(), kFootprints);
    // When a start also selects, the selection is reported before the state. The cancel adds no
    // entry.
    EXPECT_EQ(journal.entries, (ObjectiveEntries{"ObjectiveSelect 1", "Objective 1 state 0"}));
}

struct ObjectiveTextCase {
    // Becomes the suffix of the test's name, so GoogleTest needs it to be unique and made of
    // letters, digits or underscores.
    std::string name;
    std::string text;
    // The text expected when what was read is saved again, which shows the entries that were kept.
    std::string readsAs;
    int warnings;
};

class ObjectiveSaveText : public InventoryFixture, public testing::WithParamInterface<ObjectiveTextCase> {};

TEST_P(ObjectiveSaveText, ReadsWhatIsSoundAndWarnsAboutTheRest) {
    const ObjectiveTextCase& c = GetParam();
    InventoryLog log;
    InventoryEventJournal journal;
    // Reading and then saving makes the result visible as text, so dropped and corrected entries
    // both show up in one comparison.
    Objectives().AssignGlobalObjectives(c.text);
    Tavo::MainData main;
    Objectives().SaveGlobalObjectives(main);
    EXPECT_EQ(main.globalObjectivesData, c.readsAs);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), c.warnings);
    // Restoring objectives raises no events, even for the entries that were accepted.
    EXPECT_TRUE(journal.entries.empty());
}

// A faulty entry costs itself and not its neighbours: "1:1|x:2|2" keeps "1:1" and warns twice, for
// the ID that is no number and for the entry without a state. "1:1:5" is dropped whole instead of
// being cut to "1:1". An unreadable state is milder: "1:x" keeps the objective in state 0 with one
// warning. Empty text is valid and gives no warning.
INSTANTIATE_TEST_SUITE_P(Objectives, ObjectiveSaveText,
                         testing::Values(ObjectiveTextCase{"TwoInstances", "1:1|2:0", "1:1|2:0", 0},
                                         ObjectiveTextCase{"Empty", "", "", 0},
                                         ObjectiveTextCase{"IDAlone", "1", "", 1},
                                         ObjectiveTextCase{"BadIDAndTruncated", "1:1|x:2|2", "1:1", 2},
                                         ObjectiveTextCase{"ThreeFields", "1:1:5|2:0", "2:0", 1},
                                         ObjectiveTextCase{"UnknownObjective", "9:0|2:1", "2:1", 1},
                                         ObjectiveTextCase{"StateThatDoesNotParse", "1:x", "1:0", 1}),
                         [](const testing::TestParamInfo<ObjectiveTextCase>& param) {
                             return param.param.name;
                         });

}  // namespace
}  // namespace TavoTest
