// Gameplay blocking and the derived game state, lists that run while a pause menu is open, the
// autosave owed after a cutscene and the variable-change hook.

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tests/tavo/actions/ActionsTestSupport.h"
#include "tests/tavo/support/EventRecorder.h"

namespace TavoTest {
namespace {

using Tavo::GameState;

class GameStateTest : public ActionsFixture {
protected:
    // The time scale is global to the engine, so a test that sets it to 0 would otherwise leave
    // time standing still for the tests after it.
    void TearDown() override { Engine::Time::SetTimeScale(1.0); }
};

// The background list leaves the state Normal and raises no event, which is why exactly one call
// is recorded after the frame. The arguments are the state as a number: 1 on entering Cutscene, 0
// on the return to Normal once the 0.5 s wait is over.
TEST_F(GameStateTest, ABlockingListMakesTheStateCutsceneWhileItRuns) {
    EventRecorder events;
    events.Record(Tavo::EventManager::OnEnterGameState);
    auto& background = MakeList("Background", {Wait(0.5f)}, Tavo::ActionListType::RunInBackground);
    background.Interact();
    EXPECT_EQ(State(), GameState::Normal);
    auto& cutscene = MakeList("Cutscene", {Wait(0.5f)});
    cutscene.Interact();
    EXPECT_EQ(State(), GameState::Cutscene);
    Frame();
    EXPECT_EQ(events.Calls().size(), 1u);
    EXPECT_EQ(events.Calls()[0].args, std::vector<std::string>{"1"});
    RunFrames(10, 0.1);
    EXPECT_EQ(State(), GameState::Normal);
    EXPECT_EQ(events.Calls().back().args, std::vector<std::string>{"0"});
}

TEST_F(GameStateTest, SavingIsRefusedWhileABlockingListRunsExceptFromWithinIt) {
    Engine::ScopedLogCapture log;
    auto own = Wait(1.0f);
    auto& cutscene = MakeList("Intro", {own});
    cutscene.Interact();
    // With true as the second argument, the call also logs which list is in the way.
    EXPECT_TRUE(Manager().IsGameplayBlocked(nullptr, true));
    EXPECT_TRUE(log.Contains("Cannot save at this time - the ActionList 'Intro' is blocking gameplay."));
    // Passing an Action leaves the list that holds it out of the question, so a cutscene can save
    // from one of its own Actions.
    EXPECT_FALSE(Manager().IsGameplayBlocked(own.get(), false));
}

// The pause is set directly on the menus, without opening one. The first asset blocks gameplay but
// leaves the state Paused; the second differs only in unfreezePauseMenus, and that alone turns the
// state into Cutscene.
TEST_F(GameStateTest, AnAssetThatUnfreezesPauseMenusKeepsTheStateCutsceneWhilePaused) {
    Menus().pauseMenusOn = true;
    Menus().timeOfLastPause = Engine::Time::RealTime();
    EXPECT_EQ(State(), GameState::Paused);
    auto& frozen = MakeAsset("Frozen", {Wait(1.0f)});
    frozen.unfreezePauseMenus = false;
    Tavo::RunActionListAsset(&frozen, 0, true);
    EXPECT_EQ(State(), GameState::Paused);
    auto& unfrozen = MakeAsset("Unfrozen", {Wait(1.0f)});
    unfrozen.unfreezePauseMenus = true;
    Frame();
    Tavo::RunActionListAsset(&unfrozen, 0, true);
    EXPECT_EQ(State(), GameState::Cutscene);
}

// Both lists have unfreezePauseMenus off, so the difference comes from one being an asset and the
// other a scene list. At time scale 0, twelve frames of 0.1 s give 1.2 s of real time, enough for
// the asset's 1 s wait, while the scene list has not moved.
TEST_F(GameStateTest, WhilePausedABlockingAssetWaitsInRealTimeAndASceneListWaitsForTheGame) {
    Menus().pauseMenusOn = true;
    Engine::Time::SetTimeScale(0.0);
    Frame(0.1);
    auto& asset = MakeAsset("Frozen", {Wait(1.0f), SetGlobal(0, 1)});
    asset.unfreezePauseMenus = false;
    Tavo::RunActionListAsset(&asset, 0, true);
    auto& sceneList = MakeList("Scene", {Wait(1.0f), SetGlobal(1, 1)});
    sceneList.unfreezePauseMenus = false;
    sceneList.Interact();
    RunFrames(12, 0.1);
    EXPECT_EQ(GlobalInt(0), 1);
    EXPECT_EQ(GlobalInt(1), 0);
    Menus().pauseMenusOn = false;
    Engine::Time::SetTimeScale(1.0);
    // The scene list gets its own 1.2 s of game time here; nothing of the paused stretch counted
    // towards its wait.
    RunFrames(12, 0.1);
    EXPECT_EQ(GlobalInt(1), 1);
}

TEST_F(GameStateTest, TheAutosaveIsOwedUntilTheGameIsBackToNormal) {
    auto& longCutscene = MakeList("Long", {Wait(1.0f)});
    auto& saving = MakeList("Saving", {Wait(0.2f)});
    saving.autosaveAfter = true;
    longCutscene.Interact();
    saving.Interact(0, false);  // outside the skip queue, so its record goes when it ends
    // After 0.5 s the 0.2 s list is over but the 1 s cutscene still blocks gameplay, so the save
    // is only noted in saveAfterCutscene. The 0.8 s played further down takes the total to 1.3 s,
    // past the end of the cutscene, and the save is made once.
    RunFrames(5, 0.1);
    EXPECT_FALSE(Manager().IsListRunning(saving));
    EXPECT_TRUE(Manager().saveAfterCutscene);
    EXPECT_EQ(SaveSystem().autosaves, 0);
    RunFrames(8, 0.1);
    EXPECT_EQ(State(), GameState::Normal);
    EXPECT_FALSE(Manager().saveAfterCutscene);
    EXPECT_EQ(SaveSystem().autosaves, 1);
}

// Nothing else blocks gameplay when this list ends, so the save is made in that same frame and no
// debt remains.
TEST_F(GameStateTest, AListThatEndsWithGameplayFreeAutosavesAtOnce) {
    auto& saving = MakeList("Saving", {Probe("0")});
    saving.autosaveAfter = true;
    saving.Interact();
    Frame();
    EXPECT_EQ(SaveSystem().autosaves, 1);
    EXPECT_FALSE(Manager().saveAfterCutscene);
}

// Three lists run, but only the first asks for an autosave. Its request has to survive a refused
// attempt and a whole further cutscene, and then lead to exactly one save.
TEST_F(GameStateTest, WhileSavingIsLockedTheAutosaveStaysOwedForTheNextEntryIntoNormal) {
    Engine::ScopedLogCapture log;
    Menus().lockSave = true;
    auto& saving = MakeList("Saving", {Probe("0")});
    saving.autosaveAfter = true;
    saving.Interact();
    Frame();
    EXPECT_EQ(SaveSystem().autosaves, 0);
    EXPECT_TRUE(Manager().saveAfterCutscene);
    EXPECT_TRUE(log.Contains("Cannot save at this time - saving has been manually locked."));

    // Back to Normal while still locked: still owed.
    MakeList("Still locked", {Wait(0.1f)}).Interact();
    RunFrames(4, 0.1);
    EXPECT_EQ(State(), GameState::Normal);
    EXPECT_EQ(SaveSystem().autosaves, 0);
    EXPECT_TRUE(Manager().saveAfterCutscene);

    Menus().lockSave = false;
    // Another short cutscene takes the state out of Normal and back again, and that return is when
    // the owed save is made.
    MakeList("Unlocked", {Wait(0.1f)}).Interact();
    RunFrames(4, 0.1);
    EXPECT_EQ(SaveSystem().autosaves, 1);
    EXPECT_FALSE(Manager().saveAfterCutscene);
}

TEST_F(GameStateTest, AVariableChangedInACutsceneRunsTheSceneHookOnceTheStateIsNormal) {
    // Runs in the background, so the hook does not itself turn the state back into Cutscene.
    auto& hook = MakeList("OnVarChange", {Probe("hook")}, Tavo::ActionListType::RunInBackground);
    Tavo::KickStarter::sceneSettings()->cutsceneOnVarChange = &hook.GetSceneObject();
    auto& cutscene = MakeList("Cutscene", {SetGlobal(0, 3), Wait(0.3f)});
    cutscene.Interact();
    // The change only raises this flag. The 0.3 s wait keeps the state at Cutscene through the
    // next frame, so the journal is still empty there; the hook runs once after the wait and the
    // flag is cleared.
    EXPECT_TRUE(Manager().playCutsceneOnVarChange);
    Frame();
    EXPECT_TRUE(Journal().empty());
    RunFrames(5, 0.1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"hook"}));
    EXPECT_FALSE(Manager().playCutsceneOnVarChange);
}

}  // namespace
}  // namespace TavoTest
